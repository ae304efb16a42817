#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {

/// Text that is not JSON, or JSON that does not fit its target. The message gives the place.
class JsonError : public Error {
 public:
  using Error::Error;
};

/// A member as it appears in JSON.
struct JsonProperty {
  std::string key;
  const Member* member;
  bool isWritten = true;
  bool isRead = true;
};

/// Decides which members of a type are stored, under which keys and in which order. This one takes
/// the editable members, bases first, under their own names.
class JsonContract {
 public:
  virtual ~JsonContract() = default;

  virtual std::vector<JsonProperty> GetProperties(const TypeInfo& type) const;

  /// Whether a `Ref` to this type is stored as the members of its target rather than as null.
  virtual bool Embeds(const TypeInfo& /*type*/) const { return false; }

  /// Makes the target for an embedded `Ref` that is being read.
  virtual Ref<Object> CreateObject(const TypeInfo& /*type*/) const { return {}; }
};

enum class JsonLayout { Compact, Indented };

/// JSON for stored and received data. (Content has its own, stricter reader.) Safe on any thread.
///
/// Floats take their shortest form with a decimal point, enumerations their names, vectors and
/// colours an object of their parts, and a reactive value `{"Value":1,"HasValue":true}`.
namespace Json {

std::string WriteValue(const ValueType& type, const void* value, const JsonContract& contract,
                       JsonLayout layout = JsonLayout::Compact);
void ReadValue(std::string_view text, const ValueType& type, void* value,
               const JsonContract& contract);

/// For the object at the address `object`, whose class is only known at run time.
std::string WriteRecord(const TypeInfo& type, const void* object, const JsonContract& contract,
                        JsonLayout layout = JsonLayout::Compact);
void ReadRecord(std::string_view text, const TypeInfo& type, void* object,
                const JsonContract& contract);

/// An `Object` is written as its exact class.
template <class T>
std::string Write(const T& value, const JsonContract& contract = {},
                  JsonLayout layout = JsonLayout::Compact) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return WriteRecord(value.GetTypeInfo(), value.GetTypeInfo().Cast(value), contract, layout);
  } else {
    return WriteValue(ValueTypeOf<T>(), &value, contract, layout);
  }
}

/// Sets what the text names and leaves the rest. Keys match exactly, else ignoring case; unknown
/// keys are skipped; lists and maps are replaced; a null member empties an optional and leaves
/// anything else. On a `JsonError` the members before the fault have been set.
template <class T>
void Read(std::string_view text, T& value, const JsonContract& contract = {}) {
  if constexpr (std::is_base_of_v<Object, T>) {
    ReadRecord(text, value.GetTypeInfo(), value.GetTypeInfo().Cast(value), contract);
  } else {
    ReadValue(text, ValueTypeOf<T>(), &value, contract);
  }
}

}  // namespace Json
}  // namespace Runtime
