/*
 * Reads the stored records and describes their fields by name. Both `ReadStored` methods share
 * `Read`, which turns a damaged record into an empty result, so callers treat it like a missing
 * one and may store a new record.
 */
#include "hypercasual/records/KhcRecords.h"

#include "config/prefs/KovEnumExt.h"
#include "runtime/core/Log.h"

namespace Kovenza::HyperCasual::Engine {
namespace {

namespace KovEnumExt = Kovenza::Engine::Data::Extensions::KovEnumExt;
using Runtime::Mark;

/// A damaged record is copied under this key before anything can write over it.
std::string GetDamagedKey(KhcEnginePrefKeys key) {
  return std::string(Runtime::EnumToText(key)) + ".damaged";
}

template <class Record>
std::optional<Record> Read(KhcEnginePrefKeys key) {
  try {
    // Only JSON errors are handled here; any other exception reaches the caller.
    return KovEnumExt::GetObject<Record>(key);
  } catch (const Runtime::JsonError& error) {
    // The raw text is fetched again as a string, since parsing it gave no object. It must be
    // copied now, because the info services store a new record under the same key as soon as they
    // get an empty result. A later damaged record replaces the earlier copy.
    const std::string text = KovEnumExt::GetString(key);
    KovEnumExt::SetString(GetDamagedKey(key), text);
    Runtime::Log::Error("The {} record '{}' is damaged ({}); it is kept as {}",
                        Runtime::EnumToText(key), text, error.what(), GetDamagedKey(key));
    return std::nullopt;
  }
}

}  // namespace

void KhcLevelInfoEntity::Describe(Runtime::TypeBuilder<KhcLevelInfoEntity>& type) {
  type.Field("CurrentLevelIndex", &KhcLevelInfoEntity::CurrentLevelIndex, Mark::Public)
      .Field("FakeLevelIndex", &KhcLevelInfoEntity::FakeLevelIndex, Mark::Public);
}

std::optional<KhcLevelInfoEntity> KhcLevelInfoEntity::ReadStored() {
  return Read<KhcLevelInfoEntity>(KhcEnginePrefKeys::LevelInfo);
}

void KhcUserInfoEntity::Describe(Runtime::TypeBuilder<KhcUserInfoEntity>& type) {
  type.Field("UserName", &KhcUserInfoEntity::UserName, Mark::Public);
}

std::optional<KhcUserInfoEntity> KhcUserInfoEntity::ReadStored() {
  return Read<KhcUserInfoEntity>(KhcEnginePrefKeys::UserInfo);
}

}  // namespace Kovenza::HyperCasual::Engine
