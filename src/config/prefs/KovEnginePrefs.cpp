/*
 * Reads and writes typed preferences through three kinds of store entry: integers, floats and
 * text. Flags travel as integers, and times as text in the forms of `KovTimeText`. The current
 * store is asked for on every call, so no value or store is cached here.
 */
#include "config/prefs/KovEnginePrefs.h"

#include "runtime/core/KeyValueStore.h"

namespace Kovenza::Engine::Data::Configuration::Prefs::KovEnginePrefs {
namespace {

Runtime::KeyValueStore& Store() { return Runtime::KeyValueStore::Current(); }

}  // namespace

bool HasKey(const Key& key) { return Store().HasKey(key.text); }

void DeleteKey(const Key& key) { Store().DeleteKey(key.text); }

int GetInt(const Key& key, int defaultValue) { return Store().GetInt(key.text, defaultValue); }

void SetInt(const Key& key, int value) { Store().SetInt(key.text, value); }

float GetFloat(const Key& key, float defaultValue) {
  return Store().GetFloat(key.text, defaultValue);
}

void SetFloat(const Key& key, float value) { Store().SetFloat(key.text, value); }

std::string GetString(const Key& key, std::string_view defaultValue) {
  return Store().GetString(key.text, defaultValue);
}

void SetString(const Key& key, std::string_view value) { Store().SetString(key.text, value); }

// Any stored integer but 0 reads as true, so a 2 written by `SetInt` under the same key does too.
bool GetBool(const Key& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) != 0; }

void SetBool(const Key& key, bool value) { SetInt(key, value ? 1 : 0); }

KovDateTime GetDateTime(const Key& key, const KovDateTime& defaultValue) {
  // `GetString` gets no default here, so an absent entry arrives as empty text and is caught
  // before the parser, which would throw on it.
  const std::string text = GetString(key);
  return text.empty() ? defaultValue : KovTimeText::ParseDateTime(text);
}

void SetDateTime(const Key& key, const KovDateTime& value) {
  SetString(key, KovTimeText::Format(value));
}

KovTimeSpan GetTimeSpan(const Key& key, KovTimeSpan defaultValue) {
  const std::string text = GetString(key);
  return text.empty() ? defaultValue : KovTimeText::ParseTimeSpan(text);
}

void SetTimeSpan(const Key& key, KovTimeSpan value) { SetString(key, KovTimeText::Format(value)); }

}  // namespace Kovenza::Engine::Data::Configuration::Prefs::KovEnginePrefs
