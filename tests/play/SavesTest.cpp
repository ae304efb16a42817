/*
 * Checks that saved progress survives failing reads, failing writes and values out of range. The
 * tests play the shop, let a simulated disk error or an edited file get in the way, and start the
 * shop again on the same data folder. The outcome is read from the files themselves, from the
 * loaded configs and from the logged errors and warnings. The order matters: files are compared or
 * edited after the shop has quit or its writes have been synced.
 */
#include <cstring>
#include <map>
#include <set>

#include "config/store/KovBinaryFormatter.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Files.h"
#include "support/FailingDisk.h"
#include "support/shop/ShopBot.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;
using Kovenza::Engine::Data::Configuration::CustomAsset::KovBinaryFormatter;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view MoneyFile = "PresentationConfig_1001_.cache";
const std::vector<std::string> SavedFiles = {std::string(MoneyFile), "preferences.json",
                                             "gamedata.json"};

// Files ending in .cache lie in Data/Configuration, the others directly in the data folder.
std::filesystem::path PathOf(const TestApp& app, std::string_view file) {
  const std::filesystem::path& data = app.GetDataFolder();
  return file.ends_with(".cache") ? data / "Data/Configuration" / file : data / file;
}

std::map<std::string, std::string> ReadSaves(const TestApp& app) {
  std::map<std::string, std::string> saves;
  for (const std::string& file : SavedFiles) saves[file] = Files::Read(PathOf(app, file));
  return saves;
}

// Looks the config up at every call, so a test that restarts the app calls this again instead of
// keeping the reference.
Reactive<int>& Money() {
  return Resources::Load<PresentationConfig>(ConfigPaths::Presentation)->TotalMoney;
}

TEST(Saves, AStartWhoseReadsFailLeavesMoneyPreferencesAndGameDataAsTheyAre) {
  TestApp app(ShopSetup());
  WaitForLevel(app);
  Money().Set(5000);
  app.Quit();
  const auto saved = ReadSaves(app);

  for (const auto& [step, code] :
       {std::pair{Files::Step::Open, EMFILE}, {Files::Step::Read, EIO}}) {
    SCOPED_TRACE(std::strerror(code));
    {
      // The failure lasts from the start to the end of the run and concerns just the saved files.
      // The block ends before ReadSaves below, which has to read those same files.
      const FailingDisk disk({step, code}, SavedFiles);
      app.Start();
      WaitForLevel(app);
      // Gives the run a new value to save after its reads have failed. If it were written, the
      // 5000 on disk would be lost.
      Money().Set(1);
      app.RunFor(2);
      app.Quit();
    }
    const auto errors = app.TakeErrors();
    for (const std::string& file : SavedFiles) {
      EXPECT_THAT(errors, Contains(AllOf(HasSubstr(file), HasSubstr(std::strerror(code)))));
    }
    EXPECT_EQ(ReadSaves(app), saved);
    app.TakeLog(LogLevel::Warning);
  }
  app.Start();
  WaitForLevel(app);
  EXPECT_EQ(Money().Get(), 5000);
}

TEST(Saves, PlayGoesOnOnAFullOrReadOnlyDiskAndTheLastGoodSavesStay) {
  for (const int code : {ENOSPC, EROFS}) {
    SCOPED_TRACE(std::strerror(code));
    TestApp app(ShopSetup());
    ShopBot bot(app);
    Money().Set(100);
    // Pending writes are finished first, so that lastGood is the settled file and not one about to
    // change.
    Files::SyncWritten();
    const std::string lastGood = Files::Read(PathOf(app, MoneyFile));
    {
      const FailingDisk disk({Files::Step::Write, code});
      // Until the takings have come in a few times.
      while (Money().Get() < 130 && bot.GetTime() < 5 * 60) bot.WorkOneRound();
      // The loop also ends after five minutes of the bot's time, so the takings are checked here.
      EXPECT_GE(Money().Get(), 130);
      Files::SyncWritten();
      const auto errors = app.TakeErrors();
      // A set drops duplicates, so equal sizes mean that no message was logged twice, however many
      // saves failed. Three errors with two alike would give 2 against 3.
      EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size());
      EXPECT_THAT(errors, Contains(AllOf(HasSubstr(MoneyFile), HasSubstr(std::strerror(code)))));
      EXPECT_EQ(Files::Read(PathOf(app, MoneyFile)), lastGood);
    }
    // The disk works again from here, and the next save must go through: the restart has to bring
    // back 7, not the 100 in lastGood.
    Money().Set(7);
    app.Restart();
    WaitForLevel(app);
    EXPECT_EQ(Money().Get(), 7);
    app.TakeLog(LogLevel::Warning);
  }
}

/// Sets saved values in a configuration file of the shop.
void EditSave(const TestApp& app, std::string_view file,
              const std::map<std::string, std::string>& values) {
  // Each name must be in the file with a comma after its value, since the text from the end of the
  // key up to the next comma is replaced. With SpeedIndex and -3, "Value":0, becomes "Value":-3,
  // and the rest stays as it was.
  const std::filesystem::path path = PathOf(app, file);
  std::string text = KovBinaryFormatter().Deserialize(Files::Read(path));
  for (const auto& [name, value] : values) {
    const std::string key = fmt::format(R"("<{}>k__BackingField":{{"Value":)", name);
    const std::size_t start = text.find(key) + key.size();
    text.replace(start, text.find(',', start) - start, value);
  }
  Files::Replace(path, KovBinaryFormatter().Serialize(text));
}

TEST(Saves, CountsAndLevelsOutOfRangeAreBroughtBackWithAWarning) {
  TestApp app(ShopSetup());
  WaitForLevel(app);
  // The first run leaves the files to edit. It has to be over by then, or a later save of its own
  // could replace the edited values.
  app.Quit();
  EditSave(
      app, "WorkerConfig_2002_.cache",
      {{"WorkerIndex", "2147483647"}, {"SpeedIndex", "-3"}, {"EntityStackCapacityIndex", "99"}});
  EditSave(app, "CustomerConfig_2003_.cache",
           {{"IncreaseIncomeIndex", "-1"}, {"EntityStackCapacity", "-5"}});
  app.Start();
  WaitForLevel(app);
  app.Step();

  const auto& workers = *Resources::Load<WorkerConfig>(ConfigPaths::Worker);
  const auto& customers = *Resources::Load<CustomerConfig>(ConfigPaths::Customer);
  const auto& workerCosts = *Resources::Load<CostConfig>("Data/Costs/WorkerCost");
  EXPECT_EQ(workers.WorkerIndex.Get(), MaxWorkers);
  EXPECT_EQ(FindAll<Stackyard::Employees::EmployeeMover>().size(), std::size_t{MaxWorkers});
  EXPECT_EQ(workers.SpeedIndex.Get(), 0);
  // The upper bound is the number of entries, not the last position: with 4 entries, 99 is brought
  // back to 4.
  EXPECT_EQ(workers.EntityStackCapacityIndex.Get(), std::ssize(workerCosts.Capacity));
  EXPECT_EQ(customers.IncreaseIncomeIndex.Get(), 0);
  EXPECT_EQ(customers.EntityStackCapacity.Get(), 0);

  const auto warnings = app.TakeLog(LogLevel::Warning);
  // A warning has to name both the file and the value as it was saved, before it was brought into
  // range.
  for (const std::string_view value :
       {"WorkerIndex 2147483647", "SpeedIndex -3", "EntityStackCapacityIndex 99"}) {
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("WorkerConfig_2002_.cache"), HasSubstr(value))));
  }
  for (const std::string_view value : {"IncreaseIncomeIndex -1", "EntityStackCapacity -5"}) {
    EXPECT_THAT(warnings,
                Contains(AllOf(HasSubstr("CustomerConfig_2003_.cache"), HasSubstr(value))));
  }
}

}  // namespace
}  // namespace Testing
