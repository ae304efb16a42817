#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "config/prefs/KovTimeText.h"
#include "runtime/core/Error.h"
#include "runtime/reflection/Enums.h"

/// Typed values in the runtime's key-value store (docs/saves/preferences.md). An absent entry reads
/// as the default, as does an empty text for a time or an enumeration. A text that does not parse
/// is an error and is left as it is.
namespace Kovenza::Engine::Data::Configuration::Prefs::KovEnginePrefs {

/// A key is the text of any value; for a member of an enumeration, its name.
struct Key {
  template <class T>
  Key(const T& key) {
    if constexpr (std::is_enum_v<T>) {
      text = Runtime::EnumToText(key);
    } else {
      text = fmt::format("{}", key);
    }
  }

  std::string text;
};

bool HasKey(const Key& key);
void DeleteKey(const Key& key);

int GetInt(const Key& key, int defaultValue = 0);
void SetInt(const Key& key, int value);

float GetFloat(const Key& key, float defaultValue = 0);
void SetFloat(const Key& key, float value);

std::string GetString(const Key& key, std::string_view defaultValue = {});
void SetString(const Key& key, std::string_view value);

bool GetBool(const Key& key, bool defaultValue);
void SetBool(const Key& key, bool value);

KovDateTime GetDateTime(const Key& key, const KovDateTime& defaultValue);
void SetDateTime(const Key& key, const KovDateTime& value);

KovTimeSpan GetTimeSpan(const Key& key, KovTimeSpan defaultValue);
void SetTimeSpan(const Key& key, KovTimeSpan value);

template <class E>
E GetEnum(const Key& key, E defaultValue) {
  const std::string text = GetString(key);
  if (text.empty()) return defaultValue;
  if (const auto value = Runtime::EnumFromText<E>(text)) return *value;
  throw Runtime::Error("'{}', stored as {}, is not a member of its enumeration", text, key.text);
}

template <class E>
void SetEnum(const Key& key, E value) {
  SetString(key, Runtime::EnumToText(value));
}

}  // namespace Kovenza::Engine::Data::Configuration::Prefs::KovEnginePrefs
