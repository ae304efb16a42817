#include <cmath>
#include <map>

#include "runtime/core/Files.h"
#include "runtime/core/KeyValueStore.h"
#include "runtime/reflection/Json.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Side { None = 0, Left = 1, Right = 2, Top = 4 };

struct Record {
  static void Describe(TypeBuilder<Record>& type) {
    type.Field("count", &Record::count).Field("speeds", &Record::speeds).Field("at", &Record::at);
    type.Field("side", &Record::side).Field("note", &Record::note).Field("cells", &Record::cells);
  }
  Reactive<int> count{3};
  std::vector<float> speeds;
  Vec2 at;
  Side side = Side::None;
  std::optional<std::string> note;
  std::map<int, std::vector<bool>> cells;
};

TEST(Json, WritesEveryShapeAndReadsItBack) {
  const std::string text =
      R"({"count":{"Value":-9,"HasValue":true},"speeds":[4.6,2.0,1.0e+30,"Infinity"],)"
      R"("at":{"x":0.1,"y":0.0},"side":"Left, Top","note":"é\"\n","cells":{"2":[true],"5":[]}})";
  Record record;
  Json::Read(text, record);
  EXPECT_EQ(record.speeds[0], 4.6f);
  EXPECT_EQ(Json::Write(record), text);

  Json::Read(R"({"COUNT": null, "Note": null, "unknown": [1]})", record);
  EXPECT_EQ(record.count.Get(), -9);
  EXPECT_EQ(record.note, std::nullopt);
}

TEST(Json, RefusesWhatDoesNotFitAndKeepsWhatCameBefore) {
  const std::string faults[] = {R"("count": {"Value": 2147483648}})",
                                R"("speeds": [1, "x"]})",
                                R"("cells": {"x": []}})",
                                R"("speeds": [1e99]})",
                                R"("count": {"Value": 12)",
                                R"("x": )" + std::string(100'000, '[')};
  for (const std::string& fault : faults) {
    Record record;
    EXPECT_THROW(Json::Read(R"({"side": "Top", )" + fault, record), JsonError)
        << fault.substr(0, 40);
    EXPECT_EQ(record.side, Side::Top);
    EXPECT_EQ(record.count.Get(), 3);
  }
}

TEST(KeyValueStore, IsOnDiskAfterTheFrameAndSurvivesARestart) {
  TestApp app;
  KeyValueStore::Current().SetInt("level", -4);
  KeyValueStore::Current().SetFloat("best", INFINITY);
  app.Step();
  EXPECT_THAT(Files::Read(app.GetDataFolder() / "preferences.json"), HasSubstr("level"));
  KeyValueStore::Current().SetString("name", "Zoë");
  app.Restart();

  const KeyValueStore& store = KeyValueStore::Current();
  EXPECT_EQ(store.GetInt("level"), -4);
  EXPECT_EQ(store.GetFloat("best"), INFINITY);
  EXPECT_EQ(store.GetString("name"), "Zoë");
  EXPECT_EQ(store.GetInt("name", 8), 8);
}

TEST(KeyValueStore, SetsADamagedFileAsideAndStartsEmpty) {
  for (const std::string damage : {"", "[1]", R"({"a": {"int": 1}, "b": {"int": 1e3}})",
                                   R"({"a": {"int": 1}, "b": {"float": "1.5x"}})"}) {
    TestApp app;
    app.Quit();
    Files::Replace(app.GetDataFolder() / "preferences.json", damage);
    app.Start();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(Files::Read(app.GetDataFolder() / "preferences.json.damaged"), damage);
    EXPECT_FALSE(KeyValueStore::Current().HasKey("a"));
  }
}

TEST(Files, AFullDiskLeavesTheOldContent) {
  const TemporaryFolder folder;
  const auto file = folder.GetPath() / "Saves/money";
  Files::Replace(file, "old");
  std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
  EXPECT_THROW(Files::Replace(file, "new"), FileError);
  EXPECT_EQ(Files::Read(file), "old");
}

TEST(Log, FoldsRepeatsAndStaysBounded) {
  TestApp app;
  for (int i = 0; i < 5000; ++i) Log::Info("{:>1000}", i);
  for (int i = 0; i < 1000; ++i) Log::Commentary("PAUSE");
  app.Quit();
  EXPECT_THAT(Files::Read(app.GetDataFolder() / "game.log"), HasSubstr("repeated 999 more times"));
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(app.GetDataFolder()))
    bytes += file.file_size();
  EXPECT_LE(bytes, 1024 * 1024);
}

}  // namespace
}  // namespace Testing
