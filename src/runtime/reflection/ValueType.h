/*
 * Turns a C++ type into a run-time description of how to read and change its values through
 * untyped pointers. `ShapeOf` chooses a form at compile time, a builder fills it with lambdas that
 * know the real type, and `ValueTypeOf` keeps one result per type. Containers point to the
 * descriptions of their parts, so a nested type forms a tree. Records and references store the
 * function `TypeOf` instead of calling it, so classes that mention each other can be described
 * without re-entering an unfinished static.
 */
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "runtime/core/FunctionRef.h"
#include "runtime/core/Math.h"
#include "runtime/core/Reactive.h"
#include "runtime/core/Ref.h"
#include "runtime/reflection/Enums.h"

namespace Runtime {

// Only declared, because TypeInfo.h includes this header.
class TypeInfo;
struct ValueType;

template <class T>
const TypeInfo& TypeOf();

using ValueReading = FunctionRef<void(const void*)>;
using ValueEditing = FunctionRef<void(void*)>;

/// The forms a declared field can take, each with just the operations that loading, copying and
/// JSON need. The untyped pointers are addresses of the value.
namespace Shapes {

/// `bool`, `float`, `std::string` or `LayerMask`.
template <class T>
struct Plain {};

struct Integer {
  std::int64_t min, max;
  std::int64_t (*get)(const void*);
  // Does not check the limits; a caller with outside input compares against `min` and `max` first.
  void (*set)(void*, std::int64_t);
};

struct Enum {
  std::span<const EnumMember> members;
  // Its limits are those of the underlying type, not of the listed members.
  Integer number;
};

/// Two to four floats in a row: a vector, a colour or a rectangle.
struct Floats {
  // The names of the parts; their count is also the number of floats in the value.
  std::span<const std::string_view> parts;
  bool isColor = false;
};

/// A `std::vector` or a set.
struct List {
  const ValueType* element;
  void (*forEach)(const void*, ValueReading);
  void (*clear)(void*);
  // The callback fills a fresh element before it goes into the collection.
  void (*append)(void*, ValueEditing);
};

/// A map whose keys are texts, integers or enumeration members.
struct Map {
  const ValueType* key;
  const ValueType* element;
  void (*forEach)(const void*, FunctionRef<void(const void* key, const void* element)>);
  void (*clear)(void*);
  void (*insert)(void*, ValueEditing key, ValueEditing element);
};

/// A `std::optional` or a `std::shared_ptr`.
struct Optional {
  const ValueType* inner;
  // Null when there is no inner value.
  const void* (*get)(const void*);
  void (*reset)(void*);
  // Creates the inner value when there is none, so the result is never null.
  void* (*require)(void*);
};

// A value inside a `Reactive`. `edit` changes a copy and hands it to `Set`, so no change bypasses
// the wrapper.
struct Reactive {
  const ValueType* inner;
  const void* (*get)(const void*);
  void (*edit)(void*, ValueEditing);
};

/// A class with a `Describe` of its own.
struct Record {
  const TypeInfo& (*type)();
};

struct Reference {
  const TypeInfo& (*target)();
  Object* (*get)(const void*);
  // An object that is not of the target class is stored as null.
  void (*set)(void*, Object*);
};

}  // namespace Shapes

// A `std::visit` over the shape compiles only if it handles each alternative, so adding a shape
// means extending the visitors in `CopyValue` and `ValueReader::Read`.
struct ValueType {
  std::variant<Shapes::Plain<bool>, Shapes::Plain<float>, Shapes::Plain<std::string>,
               Shapes::Plain<LayerMask>, Shapes::Integer, Shapes::Enum, Shapes::Floats,
               Shapes::List, Shapes::Map, Shapes::Optional, Shapes::Reactive, Shapes::Record,
               Shapes::Reference>
      shape;
};

template <class T>
const ValueType& ValueTypeOf();

namespace Detail {

// Matches only templates whose parameters are all types.
template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T, class... Candidates>
inline constexpr bool IsOneOf = (std::is_same_v<T, Candidates> || ...);

// An unchecked cast: the address must be that of a `T` itself, so a pointer to a derived object
// has to be upcast beforehand.
template <class T>
T& ValueAt(void* address) {
  return *static_cast<T*>(address);
}
template <class T>
const T& ValueAt(const void* address) {
  return *static_cast<const T*>(address);
}

// `T` is the stored type and `Number` supplies the limits. They differ for enumerations, for which
// `std::numeric_limits` has no useful values.
template <class T, class Number = T>
Shapes::Integer IntegerShape() {
  // Values travel as signed 64-bit numbers, which cannot hold the upper half of an unsigned 64-bit
  // type.
  static_assert(std::is_signed_v<Number> || sizeof(Number) < sizeof(std::int64_t));
  return {std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max(),
          [](const void* value) { return static_cast<std::int64_t>(ValueAt<T>(value)); },
          [](void* value, std::int64_t number) { ValueAt<T>(value) = static_cast<T>(number); }};
}

template <class T>
Shapes::Floats FloatsShape() {
  // Static, because the returned span points into these arrays after the call.
  static constexpr std::string_view vector[] = {"x", "y", "z", "w"};
  static constexpr std::string_view color[] = {"r", "g", "b", "a"};
  static constexpr std::string_view rect[] = {"x", "y", "width", "height"};
  if (std::is_same_v<T, Color>) return {color, true};
  // The size sets how many names are used: a type of two floats is 8 bytes and gets "x" and "y".
  // This holds only for types made of nothing but floats.
  return {{std::is_same_v<T, Rect> ? rect : vector, sizeof(T) / sizeof(float)}};
}

template <class T, class Element = typename T::value_type>
Shapes::List ListShape() {
  return {&ValueTypeOf<Element>(),
          [](const void* list, ValueReading read) {
            for (const Element& element : ValueAt<T>(list)) read(&element);
          },
          [](void* list) { ValueAt<T>(list).clear(); },
          [](void* list, ValueEditing fill) {
            Element element{};
            fill(&element);
            // Inserting at the end suits both kinds of collection: a vector appends, while a set
            // takes the position as a hint and drops duplicates.
            ValueAt<T>(list).insert(ValueAt<T>(list).end(), std::move(element));
          }};
}

template <class T, class Key = typename T::key_type>
Shapes::Map MapShape() {
  return {&ValueTypeOf<Key>(), &ValueTypeOf<typename T::mapped_type>(),
          [](const void* map, FunctionRef<void(const void*, const void*)> read) {
            for (const auto& [key, element] : ValueAt<T>(map)) read(&key, &element);
          },
          [](void* map) { ValueAt<T>(map).clear(); },
          [](void* map, ValueEditing fillKey, ValueEditing fillElement) {
            // The key is filled outside the map, since keys inside it are constant and the lookup
            // needs the final one.
            Key key{};
            fillKey(&key);
            // Creates the element when the key is new; a repeated key gets its existing element
            // filled again.
            fillElement(&ValueAt<T>(map)[key]);
          }};
}

// Dereferencing gives the inner type for both `std::optional` and `std::shared_ptr`.
template <class T, class Inner = std::remove_reference_t<decltype(*std::declval<T&>())>>
Shapes::Optional OptionalShape() {
  return {&ValueTypeOf<Inner>(),
          [](const void* value) -> const void* {
            return ValueAt<T>(value) ? &*ValueAt<T>(value) : nullptr;
          },
          [](void* value) { ValueAt<T>(value).reset(); },
          [](void* value) -> void* {
            T& holder = ValueAt<T>(value);
            if constexpr (IsInstanceOf<T, std::shared_ptr>) {
              if (!holder) holder = std::make_shared<Inner>();
            } else {
              if (!holder) holder = Inner();
            }
            return &*holder;
          }};
}

// The pointer parameter is never read; it only lets the compiler deduce `Inner`.
template <class Inner>
Shapes::Reactive ReactiveShape(const Reactive<Inner>*) {
  using T = Reactive<Inner>;
  return {&ValueTypeOf<Inner>(),
          [](const void* value) -> const void* { return &ValueAt<T>(value).Get(); },
          [](void* value, ValueEditing edit) {
            Inner edited = ValueAt<T>(value).Get();
            edit(&edited);
            ValueAt<T>(value).Set(std::move(edited));
          }};
}

template <class Target>
Shapes::Reference ReferenceShape(const Ref<Target>*) {
  using T = Ref<Target>;
  return {&TypeOf<Target>, [](const void* ref) { return ValueAt<T>(ref).GetObject(); },
          [](void* ref, Object* object) { ValueAt<T>(ref) = dynamic_cast<Target*>(object); }};
}

// The order of the tests matters. `bool` is also an integral type, and `std::string`,
// `std::optional` and maps also have a `value_type`, so they must be caught before the integer and
// list cases. A class with a `Describe` counts as a record even if it looks like a container.
template <class T>
auto ShapeOf() {
  if constexpr (IsOneOf<T, bool, float, std::string, LayerMask>) {
    return Shapes::Plain<T>();
  } else if constexpr (std::is_integral_v<T>) {
    return IntegerShape<T>();
  } else if constexpr (std::is_enum_v<T>) {
    return Shapes::Enum{GetEnumMembers<T>(), IntegerShape<T, std::underlying_type_t<T>>()};
  } else if constexpr (IsOneOf<T, Vec2, Vec3, Vec4, Color, Rect>) {
    return FloatsShape<T>();
  } else if constexpr (IsInstanceOf<T, Ref>) {
    return ReferenceShape(static_cast<const T*>(nullptr));
  } else if constexpr (IsInstanceOf<T, Reactive>) {
    return ReactiveShape(static_cast<const T*>(nullptr));
  } else if constexpr (IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr>) {
    return OptionalShape<T>();
  } else if constexpr (requires { &T::Describe; }) {
    return Shapes::Record{&TypeOf<T>};
  } else if constexpr (requires { typename T::mapped_type; }) {
    return MapShape<T>();
  } else {
    static_assert(requires { typename T::value_type; }, "This type cannot be a declared field");
    return ListShape<T>();
  }
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
  // Built on first use and never moved, so members and other shapes can keep its address.
  static const ValueType type{Detail::ShapeOf<T>()};
  return type;
}

}  // namespace Runtime
