#include "hypercasual/records/KhcRecords.h"

#include "config/prefs/KovEnumExt.h"
#include "runtime/core/Log.h"

namespace Kovenza::HyperCasual::Engine {
namespace {

namespace KovEnumExt = Kovenza::Engine::Data::Extensions::KovEnumExt;
using Runtime::Mark;

template <class Record>
std::optional<Record> Read(KhcEnginePrefKeys key) {
  try {
    return KovEnumExt::GetObject<Record>(key);
  } catch (const Runtime::JsonError& error) {
    Runtime::Log::Error("The {} record '{}' is damaged: {}", Runtime::EnumToText(key),
                        KovEnumExt::GetString(key), error.what());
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
