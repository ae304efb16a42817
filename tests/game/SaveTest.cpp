/*
 * Writes a list of variables to one JSON file when the app quits and reads them back when it
 * starts. The tests change variables or swap the file between two runs, then compare values and
 * file text exactly.
 */
#include "StoreContent.h"
#include "game/kit/saving/Saveables.h"
#include "runtime/core/Files.h"

namespace Testing {
namespace {

using namespace Runtime;
using Stackyard::DataAssets::SaveableRuntimeIntVariable;

constexpr auto Scene = R"({"objects": [{"name": "Services", "components": {
    "SaveManager": {"enabled": ENABLED, "_itemListToSave": "@Data/Saves/List"}}}]})";

// The empty entry between the two variables is deliberate: saving and loading must step over it.
const ContentFiles Saveables{
    {"Data/Saves/Coins.asset.json",
     R"({"type": "SaveableRuntimeIntVariable", "_guid": "coins", "_initialValue": 7})"},
    {"Data/Saves/Gems.asset.json",
     R"({"type": "SaveableRuntimeIntVariable", "_guid": "gems", "_initialValue": 3})"},
    {"Data/Saves/List.asset.json",
     R"({"type": "SaveablesList", "_saveables": ["@Data/Saves/Coins", null, "@Data/Saves/Gems"]})"}};

// Loads the variable on every call, so that a test asks the running app for it and does not hold a
// reference from before a restart.
SaveableRuntimeIntVariable& Variable(std::string_view name) {
  return *Resources::Load<SaveableRuntimeIntVariable>(fmt::format("Data/Saves/{}", name));
}

class SaveFile : public testing::Test {
 protected:
  void Start(bool enabled = true) {
    std::string scene = Scene;
    scene.replace(scene.find("ENABLED"), 7, enabled ? "true" : "false");
    app.emplace(StoreSetup(scene, Saveables));
  }
  std::filesystem::path File() const { return app->GetDataFolder() / "gamedata.json"; }
  void Write(std::string_view text) {
    // Quitting saves, so the app has to stop before the file is replaced, or its own save would
    // overwrite the text.
    app->Quit();
    Files::Replace(File(), text);
    app->Start();
  }

  std::optional<TestApp> app;
};

TEST_F(SaveFile, KeepsTheListedValuesAcrossARestartAndSkipsEmptyEntries) {
  Start();
  EXPECT_EQ(Variable("Coins").GetRuntimeValue(), 7);
  Variable("Coins").SetRuntimeValue(12);
  app->Restart();
  EXPECT_EQ(Files::Read(File()), R"({"keys":["coins","gems"],"values":[12,3]})");
  EXPECT_EQ(Variable("Coins").GetRuntimeValue(), 12);
  EXPECT_EQ(Variable("Gems").GetRuntimeValue(), 3);

  // A file that lacks a value, or holds keys of another list, restores what it has; the rest keep
  // the value they have, not their default.
  Write(R"({"keys":["gems","coins","old"],"values":[5]})");
  EXPECT_EQ(Variable("Coins").GetRuntimeValue(), 0);
  EXPECT_EQ(Variable("Gems").GetRuntimeValue(), 5);
  app->Quit();
  EXPECT_EQ(Files::Read(File()), R"({"keys":["coins","gems"],"values":[0,5]})");
}

TEST_F(SaveFile, KeepsADamagedFileAsideAndStartsFromTheDefaults) {
  Start();
  // One text breaks off in the middle, the other is valid JSON that names a key twice; both count
  // as damaged. The cases share one data folder, so the second copy gets a number instead of
  // replacing the first.
  const struct {
    const char* damage;
    const char* copy;
  } cases[] = {{"{\"keys\":[\"coins\"", "gamedata.json.damaged"},
               {R"({"keys":["coins","coins"],"values":[1,2]})", "gamedata.json.damaged.1"}};
  for (const auto& [damage, copy] : cases) {
    SCOPED_TRACE(damage);
    Write(damage);
    EXPECT_EQ(Variable("Coins").GetRuntimeValue(), 7);
    EXPECT_EQ(Files::Read(app->GetDataFolder() / copy), damage);
    app->TakeErrors();
    app->TakeLog(LogLevel::Warning);
  }
}

TEST_F(SaveFile, IsNotWrittenBeforeItWasRead) {
  // The manager is disabled and never loads the file. Saving on quit would then put unloaded
  // values in place of 40 and 50, so the text must come through unchanged.
  Start(false);
  const std::string progress = R"({"keys":["coins","gems"],"values":[40,50]})";
  Write(progress);
  app->Quit();
  EXPECT_EQ(Files::Read(File()), progress);
}

}  // namespace
}  // namespace Testing
