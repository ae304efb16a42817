#pragma once

#include <memory>

#include "config/prefs/KovEnginePrefs.h"
#include "foundation/json/KovJson.h"

/// Preferences under the name of an enumeration member: everything `KovEnginePrefs` offers, and
/// whole records as JSON.
namespace Kovenza::Engine::Data::Extensions::KovEnumExt {

using namespace Configuration::Prefs::KovEnginePrefs;

template <class T>
void SetObject(const Key& member, const T& object) {
  SetString(member, Json::KovJson::SerializeObject(object));
}

/// Nothing when the entry is absent or empty. JSON that does not fit is a `JsonError`.
template <class T>
Json::KovJson::Result<T> GetObject(const Key& member) {
  return Json::KovJson::DeserializeObject<T>(GetString(member));
}

/// The same for a plain class that is only known at run time; null for nothing.
std::shared_ptr<void> GetObject(const Key& member, const Runtime::TypeInfo& type);

}  // namespace Kovenza::Engine::Data::Extensions::KovEnumExt
