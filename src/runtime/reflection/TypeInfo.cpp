/*
 * Fills in the descriptions of classes, answers questions about them and copies values by walking
 * them. `CopyMembers` hands each editable member to `CopyValue`, which picks a case by the shape
 * of the value and calls `CopyMembers` again for a nested record, so the two recurse together.
 * Inherited members are reached through a chain of upcasts that `Inherit` builds and that
 * `Member::Read` and `Member::Edit` replay.
 */
#include "runtime/reflection/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "runtime/core/Overloaded.h"

namespace Runtime {
namespace {

using Redirect = FunctionRef<Object*(Object*)>;

// Falls back to the raw `type_info` name when demangling fails.
std::string DottedName(const std::type_info& id) {
  const std::unique_ptr<char, decltype(&std::free)> spelling(
      abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = spelling ? spelling.get() : id.name();
  const auto replace = [&name](std::string_view from, std::string_view to) {
    for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from)) {
      name.replace(at, from.size(), to);
    }
  };
  // This must come before the "::" step, which would rewrite the end of this pattern and keep it
  // from matching. "Runtime::(anonymous namespace)::Foo" becomes "Runtime.Foo".
  replace("(anonymous namespace)::", "");
  replace("::", ".");
  return name;
}

// `to` must hold a live value of the same type and must not be `from`, because collections are
// cleared before the source is walked.
void CopyValue(const ValueType& type, const void* from, void* to, Redirect redirect) {
  const auto copyOf = [&](const ValueType* partType, const void* part) {
    // Copies the pointers and `redirect`, because the closure outlives this call and its
    // parameters.
    return [=](void* copy) { CopyValue(*partType, part, copy, redirect); };
  };
  std::visit(
      Overloaded{
          [&]<class T>(Shapes::Plain<T>) { Detail::ValueAt<T>(to) = Detail::ValueAt<T>(from); },
          [&](const Shapes::Integer& shape) { shape.set(to, shape.get(from)); },
          [&](const Shapes::Enum& shape) { shape.number.set(to, shape.number.get(from)); },
          [&](const Shapes::Floats& shape) {
            std::memcpy(to, from, shape.parts.size() * sizeof(float));
          },
          [&](const Shapes::List& shape) {
            shape.clear(to);
            shape.forEach(from, [&](const void* element) {
              shape.append(to, copyOf(shape.element, element));
            });
          },
          [&](const Shapes::Map& shape) {
            shape.clear(to);
            shape.forEach(from, [&](const void* key, const void* element) {
              shape.insert(to, copyOf(shape.key, key), copyOf(shape.element, element));
            });
          },
          [&](const Shapes::Optional& shape) {
            shape.reset(to);
            // After the reset, `require` has to make a new inner value, so a copied
            // `std::shared_ptr` gets an object of its own rather than writing into a shared one.
            if (const void* inner = shape.get(from)) copyOf(shape.inner, inner)(shape.require(to));
          },
          [&](const Shapes::Reactive& shape) {
            shape.edit(to, copyOf(shape.inner, shape.get(from)));
          },
          [&](const Shapes::Record& shape) { CopyMembers(shape.type(), from, to, redirect); },
          [&](const Shapes::Reference& shape) { shape.set(to, redirect(shape.get(from))); },
      },
      type.shape);
}

}  // namespace

// `Transient` or a missing setter rules a member out whatever else is marked. `Editable` outweighs
// `ReadOnly`, while `Public` alone suffices only for a field that is not `ReadOnly`.
bool Member::IsEditable() const {
  return hasSetter && !Has(Mark::Transient) &&
         (Has(Mark::Editable) || (Has(Mark::Public) && !isProperty && !Has(Mark::ReadOnly)));
}

// Each upcast moves the address one base up, from the listing type to the declaring one, which
// `access` expects.
void Member::Read(const void* object, ValueReading read) const {
  for (const auto upcast : upcasts) object = upcast(const_cast<void*>(object));
  access->Read(object, read);
}

void Member::Edit(void* object, ValueEditing edit) const {
  for (const auto upcast : upcasts) object = upcast(object);
  access->Edit(object, edit);
}

TypeInfo::TypeInfo() = default;
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

// The base chain needs only address compares. The slower throw and catch also finds bases outside
// that chain, such as interfaces.
bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    if (type == &other) return true;
  }
  return other._catchesPointer(_throwPointer);
}

std::unique_ptr<Object> TypeInfo::Construct() const {
  if (!_construct) throw Error("{} cannot be created", name);
  std::unique_ptr<Object> object = _construct();
  object->_type = this;
  return object;
}

std::shared_ptr<void> TypeInfo::ConstructPlain() const {
  if (!_constructPlain) throw Error("{} cannot be created", name);
  return _constructPlain();
}

// The type's own actions precede inherited ones, so its own wins over one of the same name in a
// base.
const NamedAction* TypeInfo::FindAction(std::string_view actionName) const {
  const auto action = std::ranges::find(actions, actionName, &NamedAction::name);
  return action == actions.end() ? nullptr : &*action;
}

void TypeInfo::Identify(const std::type_info& id, bool mayBeInterface) {
  fullName = DottedName(id);
  const std::size_t arguments = fullName.find('<');
  // Searching back from the '<' skips dots inside template arguments: "Runtime.Pool<Runtime.Item>"
  // splits into "Runtime" and "Pool<Runtime.Item>". Without any dot, `dot + 1` wraps to 0 and the
  // whole name is kept.
  const std::size_t dot = fullName.rfind('.', arguments);
  name = fullName.substr(dot + 1);
  if (dot != std::string::npos) nameSpace = fullName.substr(0, dot);
  isGeneric = arguments != std::string::npos;
  isInterface =
      mayBeInterface && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
  isAbstract |= isInterface;
}

// The reference holds only until the next member is added.
Member& TypeInfo::AddMember(const char* memberName, const ValueType& type, Mark marks,
                            std::unique_ptr<const MemberAccess> access) {
  return members.emplace_back(
      Member{.name = memberName, .type = &type, .marks = marks, .access = std::move(access)});
}

// Expects the type's own members to be listed already, so that they stay in front.
void TypeInfo::Inherit(const TypeInfo& from, void* (*upcast)(void*)) {
  base = &from;
  for (Member member : from.members) {
    ++member.depth;
    // The newest step goes first because the address starts out as the derived type. For C
    // deriving from B and B from A, a member of A carries {C to B, B to A} in C.
    member.upcasts.insert(member.upcasts.begin(), upcast);
    members.push_back(std::move(member));
  }
  actions.insert(actions.end(), from.actions.begin(), from.actions.end());
  for (const auto& check : from.checks) {
    checks.emplace_back([=](const void* object) { check(upcast(const_cast<void*>(object))); });
  }
}

void CopyMembers(const TypeInfo& type, const void* from, void* to, Redirect redirect) {
  for (const Member& member : type.members) {
    if (!member.IsEditable()) continue;
    // The edit is nested inside the read because a property's value may be a temporary that lives
    // only during the callback.
    member.Read(from, [&](const void* value) {
      member.Edit(to, [&](void* copy) { CopyValue(*member.type, value, copy, redirect); });
    });
  }
}

}  // namespace Runtime
