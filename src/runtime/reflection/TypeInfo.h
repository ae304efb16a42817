#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/reflection/ValueType.h"

namespace Runtime {

/// What a declared member is open to. The runtime itself only asks `Member::IsEditable`; the rest
/// is for the member rules of a `JsonContract`.
enum class Mark : unsigned {
  /// Private, and otherwise unmarked.
  None = 0,
  /// Content sets it and template copies carry it, whatever its access.
  Editable = 1 << 0,
  /// A public field is editable too; a public property is not.
  Public = 1 << 1,
  Protected = 1 << 2,
  /// A field that is set only by its class, or a property whose setter is not public.
  ReadOnly = 1 << 3,
  JsonMember = 1 << 4,
  JsonIgnore = 1 << 5,
  /// Never stored anywhere.
  Transient = 1 << 6,
  /// The field is the storage of a property of the same name.
  Backing = 1 << 7,
};

constexpr Mark operator|(Mark a, Mark b) {
  return static_cast<Mark>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// How a member is reached from the address of the class that declares it.
class MemberAccess {
 public:
  virtual ~MemberAccess() = default;
  virtual void Read(const void* owner, ValueReading read) const = 0;
  virtual void Edit(void* owner, ValueEditing edit) const = 0;
};

/// One field or property of a type, its own or inherited.
struct Member {
  bool Has(Mark mark) const { return (marks | mark) == marks; }
  /// Whether content sets it and copies carry it.
  bool IsEditable() const;

  /// `object` is the address of an object of the type that lists this member.
  void Read(const void* object, ValueReading read) const;
  void Edit(void* object, ValueEditing edit) const;

  template <class Annotation>
  const Annotation* FindAnnotation() const {
    for (const std::any& annotation : annotations) {
      if (const auto* found = std::any_cast<Annotation>(&annotation)) return found;
    }
    return nullptr;
  }

  std::string name;
  const ValueType* type = nullptr;
  Mark marks = Mark::None;
  bool isProperty = false;
  bool hasSetter = true;
  /// 0 for the type's own members, 1 for those of its base, and so on.
  int depth = 0;
  std::vector<std::any> annotations;
  std::shared_ptr<const MemberAccess> access;
  std::vector<void* (*)(void*)> upcasts;
};

/// The annotation behind `TypeBuilder::Range`.
struct NumberRange {
  float min, max;
};

/// An operation that content can bind to a control by name.
struct NamedAction {
  std::string name;
  std::function<void(Object&)> invoke;
};

/// Everything the runtime knows about a class. `TypeOf<T>()` gives the one instance per class, so
/// types compare by address.
class TypeInfo {
 public:
  TypeInfo();
  TypeInfo(TypeInfo&&) noexcept;
  ~TypeInfo();

  /// True for the type itself, its base classes and its interfaces. Not for use in every frame.
  bool IsAssignableTo(const TypeInfo& other) const;

  /// The address of `object` as this type, or null when it is none.
  void* Cast(const Object& object) const { return _cast(const_cast<Object*>(&object)); }

  /// A bare instance of a component or asset class. Game code uses `AddComponent` or `CreateAsset`.
  std::unique_ptr<Object> Construct() const;
  /// A new instance of a class that is no `Object`.
  std::shared_ptr<void> ConstructPlain() const;

  const NamedAction* FindAction(std::string_view actionName) const;

  bool operator==(const TypeInfo& other) const { return this == &other; }

  std::string name;       ///< "BoxCollider"
  std::string fullName;   ///< "Runtime.BoxCollider"
  std::string nameSpace;  ///< "Runtime"
  /// Has pure operations, is an interface, or is an object class without a public constructor.
  bool isAbstract = false;
  /// A polymorphic class that is no `Object` and is named like "IThing".
  bool isInterface = false;
  /// An instance of a class template.
  bool isGeneric = false;
  /// The class whose members this one inherits.
  const TypeInfo* base = nullptr;
  /// The type's own members in declaration order, then those of each base, nearest first.
  std::vector<Member> members;
  std::vector<NamedAction> actions;
  /// Run on an instance once content has set its fields; they throw what is wrong with it.
  std::vector<std::function<void(const void*)>> checks;
  /// For a component class: which callbacks it overrides.
  unsigned callbacks = 0;

 private:
  template <class T>
  friend class TypeBuilder;

  void Identify(const std::type_info& id, bool mayBeInterface);
  Member& AddMember(const char* memberName, const ValueType& type, Mark marks,
                    std::unique_ptr<const MemberAccess> access);
  void Inherit(const TypeInfo& from, void* (*upcast)(void*));

  void* (*_cast)(Object*) = nullptr;
  std::unique_ptr<Object> (*_construct)() = nullptr;
  std::shared_ptr<void> (*_constructPlain)() = nullptr;
  void (*_throwPointer)() = nullptr;
  bool (*_catchesPointer)(void (*thrower)()) = nullptr;
};

/// Copies the editable members of one object to another of the same type. Every reference passes
/// through `redirect`.
void CopyMembers(const TypeInfo& type, const void* from, void* to,
                 FunctionRef<Object*(Object*)> redirect);

}  // namespace Runtime
