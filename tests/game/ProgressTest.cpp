/*
 * Saves the store's configuration as it changes and loads it again at the next start. The scene
 * holds just the two services that do this; tests set values, read the stored files as text, and
 * restart the app.
 */
#include "StoreContent.h"
#include "config/store/KovBinaryFormatter.h"
#include "runtime/core/Files.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;
using Kovenza::Engine::Data::Configuration::CustomAsset::KovBinaryFormatter;

constexpr auto Boot = R"({"objects": [{"components": {
    "KovCustomAssetConfigLoadService": {"isAutoInitialized": true},
    "KovCustomAssetConfigSaveService": {"isAutoInitialized": true}}}]})";

class Progress : public testing::Test {
 protected:
  Progress() : app(StoreSetup(Boot, {{"Level.scene.json", R"({"objects": []})"}})) {}

  std::string Stored(std::string_view name) const {
    return KovBinaryFormatter().Deserialize(
        Files::Read(app.GetDataFolder() / "Data/Configuration" / name));
  }

  TestApp app;
};

TEST_F(Progress, IsSavedUnderItsFieldNamesOnEveryChangeAndRestored) {
  Purse().TotalMoney.Set(25);
  Purse().IncomeRate.Set(11.5f);
  WorkerConfig& workers = Configuration<WorkerConfig>(ConfigPaths::Worker);
  workers.WorkerIndex.Set(2);
  // No frame runs between the changes and this read, so saving has to happen within Set itself.
  EXPECT_THAT(Stored("PresentationConfig_1_.cache"),
              testing::HasSubstr(R"("<TotalMoney>k__BackingField":{"Value":25,"HasValue":true},)"
                                 R"("<IncomeRate>k__BackingField":{"Value":11.5,)"));
  const std::string saved = Stored("WorkerConfig_3_.cache");
  std::size_t last = 0;
  // The fields must appear in the file in this order. Each search starts from the beginning and
  // its position is compared with the last one; the angle brackets keep Speed from matching inside
  // PickSpeed.
  for (const char* name : {"EntityStackCapacity", "EntityStackCapacityIndex", "SpawnCapacity",
                           "SpawnCapacityIndex", "IncreaseIncomeIndex", "Speed", "PickSpeed",
                           "PickSpeedIndex", "SpeedIndex", "WorkerIndex", "OnCashier"}) {
    const std::size_t at = saved.find(fmt::format(R"("<{}>k__BackingField")", name));
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GE(at, last) << name;
    last = at;
  }

  app.Restart();
  // These values can only come from the files, since nothing sets them after the restart.
  EXPECT_EQ(Purse().TotalMoney.Get(), 25);
  EXPECT_EQ(Purse().IncomeRate.Get(), 11.5f);
  EXPECT_EQ(Configuration<WorkerConfig>(ConfigPaths::Worker).WorkerIndex.Get(), 2);
}

}  // namespace
}  // namespace Testing
