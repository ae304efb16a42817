#pragma once

#include "game/kit/saving/SaveData.h"
#include "runtime/scene/Component.h"

namespace Stackyard::DataAssets {

class SaveablesList;

/// Restores the listed variables from gamedata.json when the level starts, and writes them back on
/// pause and on quit. Money, areas and upgrades are not among them: those save themselves.
class SaveManager : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<SaveManager>& type);

 protected:
  void OnStart() override { RestoreAll(); }
  void OnPause(bool isPaused) override;
  void OnQuit() override { SaveAll(); }

 private:
  void RestoreAll();
  void SaveAll();

  Runtime::Ref<SaveablesList> _itemListToSave;
  SaveData _saveData;
  bool _isRestored = false;
};

}  // namespace Stackyard::DataAssets
