#include "game/kit/saving/SaveManager.h"

#include "game/kit/saving/Saveables.h"
#include "runtime/Application.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace Stackyard::DataAssets {

using namespace Runtime;

namespace {

std::filesystem::path GetSavePath() {
  return Application::Current().GetDataFolder() / "gamedata.json";
}

/// A file that cannot be used counts as missing, and is kept aside. One that cannot be read is
/// left as it is: the file layer holds it, so no save of this run replaces it.
std::optional<SaveData> ReadSave() {
  const std::filesystem::path path = GetSavePath();
  std::optional<std::string> bytes;
  try {
    bytes = Files::ReadIfPresent(path);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
  if (!bytes) return std::nullopt;
  try {
    return SaveData::FromJson(*bytes);
  } catch (const Error& error) {
    Files::KeepDamaged(path, *bytes, error.what());
    return std::nullopt;
  }
}

}  // namespace

void SaveManager::Describe(TypeBuilder<SaveManager>& type) {
  type.Field("_itemListToSave", &SaveManager::_itemListToSave);
}

void SaveManager::OnPause(bool isPaused) {
  if (isPaused) SaveAll();
}

void SaveManager::RestoreAll() {
  const std::optional<SaveData> saved = ReadSave();
  for (const Ref<SaveableSO>& saveable : _itemListToSave->GetSaveables()) {
    if (!saveable) continue;
    const std::optional<int> value =
        saved ? saved->Find(saveable->GetGuid()) : saveable->GetDefaultValue();
    if (value) saveable->RestoreState(*value);
  }
  _isRestored = true;
}

void SaveManager::SaveAll() {
  // Until then the variables hold no progress, and would overwrite the file that does.
  if (!_isRestored) return;
  for (const Ref<SaveableSO>& saveable : _itemListToSave->GetSaveables()) {
    if (saveable) _saveData.Set(saveable->GetGuid(), saveable->CaptureState());
  }
  Files::Save(GetSavePath(), _saveData.ToJson());
}

}  // namespace Stackyard::DataAssets
