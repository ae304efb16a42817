#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/reflection/Json.h"

/// JSON under the application's default member rules, those of `KovEngineTypeContractResolver`.
/// Text that does not fit its target is a `JsonError`. Main thread only.
namespace Kovenza::Json::KovJson {

const Runtime::JsonContract& GetDefaultContract();

/// What reading a `T` gives: a `Ref` for a data asset, else an optional.
template <class T>
using Result =
    std::conditional_t<std::is_base_of_v<Runtime::Object, T>, Runtime::Ref<T>, std::optional<T>>;

template <class T>
std::string SerializeObject(const T& value,
                            Runtime::JsonLayout layout = Runtime::JsonLayout::Compact) {
  return Runtime::Json::Write(value, GetDefaultContract(), layout);
}

/// Sets the members that `text` names and leaves the others.
template <class T>
void PopulateObject(std::string_view text, T& target) {
  Runtime::Json::Read(text, target, GetDefaultContract());
}

/// A new `T`, or nothing for an empty text or null.
template <class T>
Result<T> DeserializeObject(std::string_view text) {
  Result<T> result;
  if (!text.empty()) PopulateObject(text, result);
  return result;
}

}  // namespace Kovenza::Json::KovJson

namespace Kovenza::Json::Engine::Converter::KovEngineConverterInitializer {

/// Installs the framework's member rules as the default. Runs before the first scene is loaded, or
/// earlier if they are needed earlier.
void Init();

}  // namespace Kovenza::Json::Engine::Converter::KovEngineConverterInitializer
