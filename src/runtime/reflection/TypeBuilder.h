#pragma once

#include "runtime/reflection/TypeInfo.h"

namespace Runtime {

namespace Detail {

template <class Owner, class Pointer>
class FieldAccess final : public MemberAccess {
 public:
  explicit FieldAccess(Pointer field) : _field(field) {}
  void Read(const void* owner, ValueReading read) const override {
    read(&(ValueAt<Owner>(owner).*_field));
  }
  void Edit(void* owner, ValueEditing edit) const override {
    edit(&(ValueAt<Owner>(owner).*_field));
  }

 private:
  Pointer _field;
};

template <class Owner, class Value, class Getter, class Setter>
class PropertyAccess final : public MemberAccess {
 public:
  PropertyAccess(Getter get, Setter set) : _get(get), _set(set) {}
  void Read(const void* owner, ValueReading read) const override {
    const Value& value = std::invoke(_get, ValueAt<Owner>(owner));
    read(&value);
  }
  void Edit([[maybe_unused]] void* owner, [[maybe_unused]] ValueEditing edit) const override {
    if constexpr (!std::is_null_pointer_v<Setter>) {
      Value value = std::invoke(_get, std::as_const(ValueAt<Owner>(owner)));
      edit(&value);
      std::invoke(_set, ValueAt<Owner>(owner), std::move(value));
    }
  }

 private:
  Getter _get;
  Setter _set;
};

}  // namespace Detail

/// What a class lists its fields with, once, in `static void Describe(TypeBuilder<T>&)`. Content
/// loading, template copies, JSON and type queries all follow from that list.
///
/// A class without a `Describe` of its own has the members of the base whose `Describe` it
/// inherits. Interfaces need none.
template <class T>
class TypeBuilder {
 public:
  /// Inherits the members and actions of `B`. Implied for `Component` and `Asset`.
  template <class B>
  TypeBuilder& Base() {
    _base = &TypeOf<B>();
    _upcast = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    return *this;
  }

  template <class Value, class Owner>
  TypeBuilder& Field(const char* name, Value Owner::* field, Mark marks = Mark::Editable) {
    Add<Detail::FieldAccess<T, Value Owner::*>, Value>(name, marks, field);
    return *this;
  }

  /// A value behind a getter and a setter, which may be null. Either is a member function or a
  /// callable that takes the object first. Content sets it only when it is marked `Editable`.
  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& Property(const char* name, Getter get, Setter set = nullptr,
                        Mark marks = Mark::Public) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    Member& member =
        Add<Detail::PropertyAccess<T, Value, Getter, Setter>, Value>(name, marks, get, set);
    member.isProperty = true;
    member.hasSetter = !std::is_null_pointer_v<Setter>;
    return *this;
  }

  /// Attaches any value to the member declared last; see `Member::FindAnnotation`.
  TypeBuilder& Annotate(std::any annotation) {
    _type.members.back().annotations.push_back(std::move(annotation));
    return *this;
  }

  /// Makes it a content error to set the number declared last outside these limits.
  TypeBuilder& Range(float min, float max) { return Annotate(NumberRange{min, max}); }

  /// Offers an operation to content, which binds it to a control through a `Call`.
  template <class Result, class Owner>
  TypeBuilder& Action(const char* name, Result (Owner::*operation)()) {
    _type.actions.push_back(
        {name, [operation](Object& object) { (dynamic_cast<T&>(object).*operation)(); }});
    return *this;
  }

  /// Runs `check` once content has set the fields. What it throws becomes a content error with the
  /// file and the place. It may look at which references are set, but not at their fields.
  TypeBuilder& Check(void (T::*check)() const) {
    _type.checks.push_back([check](const void* object) { (Detail::ValueAt<T>(object).*check)(); });
    return *this;
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  static TypeInfo Build() {
    TypeBuilder builder;
    builder.DescribeClass();
    if constexpr (requires { typename T::RootType; }) {
      if constexpr (!std::is_same_v<T, typename T::RootType>) {
        builder.template Base<typename T::RootType>();
      }
    }
    if constexpr (requires { &T::Describe; }) builder.DescribeMembers(&T::Describe);
    if (builder._base) builder._type.Inherit(*builder._base, builder._upcast);
    return std::move(builder._type);
  }

  template <class Describer>
  void DescribeMembers([[maybe_unused]] void (*describe)(TypeBuilder<Describer>&)) {
    if constexpr (std::is_same_v<Describer, T>) {
      describe(*this);
    } else {
      Base<Describer>();
    }
  }

  void DescribeClass() {
    constexpr bool isObject = std::is_base_of_v<Object, T>;
    constexpr bool canConstruct = std::is_default_constructible_v<T>;
    _type.isAbstract = std::is_abstract_v<T> || (isObject && !canConstruct);
    _type.Identify(typeid(T), std::is_polymorphic_v<T> && !isObject);
    _type._cast = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    if constexpr (canConstruct && isObject) {
      _type._construct = [] { return std::unique_ptr<Object>(new T()); };
    } else if constexpr (canConstruct) {
      _type._constructPlain = [] { return std::shared_ptr<void>(new T()); };
    }
    if constexpr (canConstruct && requires { T::template FindOverriddenCallbacks<T>(); }) {
      _type.callbacks = T::template FindOverriddenCallbacks<T>();
    }
    // A handler matches a thrown pointer exactly when it converts. That lets the compiler, not a
    // hand-kept list, say how two classes are related, even two that cannot be instantiated.
    _type._throwPointer = [] { throw static_cast<T*>(nullptr); };
    _type._catchesPointer = [](void (*thrower)()) {
      try {
        thrower();
      } catch (T*) {
        return true;
      } catch (...) {
        return false;
      }
      return false;
    };
  }

  template <class Access, class Value, class... Args>
  Member& Add(const char* name, Mark marks, Args... args) {
    return _type.AddMember(name, ValueTypeOf<Value>(), marks,
                           std::unique_ptr<const MemberAccess>(new Access(args...)));
  }

  TypeInfo _type;
  const TypeInfo* _base = nullptr;
  void* (*_upcast)(void*) = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = TypeBuilder<T>::Build();
  return type;
}

}  // namespace Runtime
