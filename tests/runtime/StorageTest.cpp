/*
 * Checks that stored data comes back intact and that bad input or a failing disk does limited
 * damage, for JSON records, the key-value store, files and the log. Most of the file tests run a
 * `TestApp` and inspect its data folder. A save or log line may reach the disk later than its
 * call, so tests step, sync, flush, restart or quit before they look. A `FailingDisk` makes chosen
 * steps on chosen files fail while it is in scope.
 */
#include <cmath>
#include <cstring>
#include <map>

#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/core/KeyValueStore.h"
#include "runtime/core/Logger.h"
#include "runtime/reflection/Json.h"
#include "support/FailingDisk.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Powers of two, so values combine as flags: "Left, Top" is 1 | 4 = 5, which has no name of its
// own.
enum class Side { None = 0, Left = 1, Right = 2, Top = 4 };

struct Record {
  static void Describe(TypeBuilder<Record>& type) {
    type.Field("count", &Record::count).Field("speeds", &Record::speeds).Field("at", &Record::at);
    type.Field("side", &Record::side).Field("note", &Record::note).Field("cells", &Record::cells);
  }
  // Starts at 3 rather than 0, so a test can tell a value left alone from one that was reset.
  Reactive<int> count{3};
  std::vector<float> speeds;
  Vec2 at;
  Side side = Side::None;
  std::optional<std::string> note;
  std::map<int, std::vector<bool>> cells;
};

TEST(Json, WritesEveryShapeAndReadsItBack) {
  // Compared character for character with what is written back, so the keys stand in the order in
  // which `Describe` lists them. JSON has no number for infinity and no integer keys, so both
  // travel as strings.
  const std::string text =
      R"({"count":{"Value":-9,"HasValue":true},"speeds":[4.6,2.0,1.0e+30,"Infinity"],)"
      R"("at":{"x":0.1,"y":0.0},"side":"Left, Top","note":"é\"\n","cells":{"2":[true],"5":[]}})";
  Record record;
  Json::Read(text, record);
  EXPECT_EQ(record.speeds[0], 4.6f);
  EXPECT_EQ(Json::Write(record), text);

  // Reads over the filled record: names match in either case, null leaves `count` at -9 but
  // empties the optional `note`, and an unknown name is skipped.
  Json::Read(R"({"COUNT": null, "Note": null, "unknown": [1]})", record);
  EXPECT_EQ(record.count.Get(), -9);
  EXPECT_EQ(record.note, std::nullopt);
}

TEST(Json, RefusesWhatDoesNotFitAndKeepsWhatCameBefore) {
  // Each fault follows a valid side. 2147483648 is one more than a 32-bit int holds, 1e99 is too
  // large for a float, and the 100,000 open brackets must end in an error, not in a stack
  // overflow.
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
    // Holds even for the fault that is cut off after a readable 12: a value from an unfinished
    // object is not taken over.
    EXPECT_EQ(record.count.Get(), 3);
  }
}

TEST(KeyValueStore, IsOnDiskAfterTheFrameAndSurvivesARestart) {
  TestApp app;
  KeyValueStore::Current().SetInt("level", -4);
  KeyValueStore::Current().SetFloat("best", INFINITY);
  app.Step();
  EXPECT_THAT(Files::Read(app.GetDataFolder() / "preferences.json"), HasSubstr("level"));
  // No step follows, so the restart itself has to see to it that this entry is written.
  KeyValueStore::Current().SetString("name", "Zoë");
  app.Restart();

  const KeyValueStore& store = KeyValueStore::Current();
  EXPECT_EQ(store.GetInt("level"), -4);
  EXPECT_EQ(store.GetFloat("best"), INFINITY);
  EXPECT_EQ(store.GetString("name"), "Zoë");
  // The entry holds a string, so asking for an int gives the default.
  EXPECT_EQ(store.GetInt("name", 8), 8);
}

TEST(KeyValueStore, RefusesWhatIsNotUtf8WhereItIsStored) {
  TestApp app;
  KeyValueStore& store = KeyValueStore::Current();
  store.SetString("name", "Zoë");
  // 0xEB opens a three-byte sequence, but nothing follows it.
  EXPECT_THROW(store.SetString("name", "Zo\xEB"), ArgumentError);
  EXPECT_THROW(store.SetString("name", "\xED\xA0\x80"), ArgumentError);  // A lone surrogate.
  // This is an overlong form of the zero character. Keys are held to the same rule as values.
  EXPECT_THROW(store.SetInt("\xC0\x80", 1), ArgumentError);
  app.Restart();
  EXPECT_EQ(KeyValueStore::Current().GetString("name"), "Zoë");
  EXPECT_FALSE(KeyValueStore::Current().HasKey("\xC0\x80"));
}

TEST(KeyValueStore, SetsADamagedFileAsideSaysWhereAndStartsEmpty) {
  const struct {
    std::string damage, reason;
  } cases[] = {
      {"", "unexpected end of input"},
      {"[1]", "expected an object of entries, found array"},
      {R"({"a": {"int": 1}, "b": {"int": 1e3}})", R"('b': expected an entry {"int": 1}, )"},
      {R"({"a": {"int": 1}, "b": {"float": "1.5x"}})", R"('b': expected)"},
      {R"({"a": {"long": 1}})", R"('a': expected)"},
      {R"({"a": )" + std::string(100'000, '['), "preferences.json"},
  };
  for (const auto& [damage, reason] : cases) {
    TestApp app;
    // Quits first, so the running app can't write its own file over the damaged one.
    app.Quit();
    Files::Replace(app.GetDataFolder() / "preferences.json", damage);
    app.Start();
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("preferences.json"), HasSubstr(reason),
                                  Not(HasSubstr("json.exception")))));
    EXPECT_EQ(Files::Read(app.GetDataFolder() / "preferences.json.damaged"), damage);
    // Not even the valid entry `a` of a partly damaged file is kept.
    EXPECT_FALSE(KeyValueStore::Current().HasKey("a"));
  }
}

TEST(Files, TriesAFailingReadAgainAndLeavesAFileItCannotReadAlone) {
  // Two failures are outlasted by trying again, while 1000 are more than the reader puts up with.
  const struct {
    Files::Step step;
    int code, times;
  } cases[] = {{Files::Step::Open, EMFILE, 2},
               {Files::Step::Read, EIO, 2},
               {Files::Step::Open, EMFILE, 1000},
               {Files::Step::Read, EIO, 1000}};
  for (const auto& [step, code, times] : cases) {
    SCOPED_TRACE(std::strerror(code));
    TestApp app;
    const auto file = app.GetDataFolder() / "save";
    Files::Replace(file, "old");
    {
      const FailingDisk disk({step, code, times}, {"save"});
      if (times < 3) {
        EXPECT_EQ(Files::Read(file), "old");
        continue;
      }
      EXPECT_THAT([&] { Files::Read(file); },
                  testing::ThrowsMessage<FileError>(
                      AllOf(HasSubstr(file.string()), HasSubstr(std::strerror(code)))));
    }
    // The disk works again here, but the old content could not be read, so it must not be
    // overwritten in this run. The two refused saves bring one warning.
    Files::Save(file, "new");
    Files::Save(file, "newer");
    app.Quit();
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(app.TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("save is not saved")));
  }
}

TEST(Files, AFailingSaveIsToldOncePerReasonKeepsTheLastCopyAndHoldsTheLog) {
  TestApp app;
  const auto file = app.GetDataFolder() / "money";
  const auto log = app.GetDataFolder() / "game.log";
  int money = 0;
  const auto save = [&] {
    Files::Save(file, std::to_string(++money));
    Log::Info("{:>100}", money);
    app.Step();
    return money;
  };
  save();
  // Puts "1" on disk before the failures begin; this is the copy that must survive them.
  Files::SyncWritten();
  std::optional<std::uintmax_t> logBytes;
  for (const int code : {ENOSPC, EROFS}) {
    const FailingDisk disk({Files::Step::Write, code}, {"money"});
    for (int change = 0; change < 30; ++change) {
      save();
      Files::SyncWritten();
      Context::Current().GetLogger().Flush();
      // Taken after the first failed save. The 59 changes that follow must not make the log grow.
      if (!logBytes) logBytes = std::filesystem::file_size(log);
    }
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(std::strerror(code)))));
    EXPECT_EQ(Files::Read(file), "1");
  }
  EXPECT_EQ(std::filesystem::file_size(log), logBytes);

  const int last = save();
  // The value is 62: one first save, 2 * 30 failed ones and this one.
  EXPECT_EQ(Files::Read(file), std::to_string(last));
  EXPECT_THAT(app.TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("money is saved again")));
  app.Quit();
  EXPECT_THAT(Files::Read(log), HasSubstr("lines were left out of the log while a save failed"));
}

TEST(Files, KeepsEveryDamagedCopyUpToTen) {
  const TemporaryFolder folder;
  const auto file = folder.GetPath() / "save";
  // Copy 0 gets the plain name and copies 1 to 9 a number. With all ten names taken, copies 10 and
  // 11 replace the last one, which ends up as "11".
  for (int copy = 0; copy < 12; ++copy) Files::KeepDamaged(file, std::to_string(copy), "bad");
  EXPECT_EQ(Files::Read(folder.GetPath() / "save.damaged"), "0");
  EXPECT_EQ(Files::Read(folder.GetPath() / "save.damaged.8"), "8");
  EXPECT_EQ(Files::Read(folder.GetPath() / "save.damaged.9"), "11");
  EXPECT_FALSE(std::filesystem::exists(folder.GetPath() / "save.damaged.10"));
}

TEST(Files, AFullDiskLeavesTheOldContent) {
  const TemporaryFolder folder;
  const auto file = folder.GetPath() / "Saves/money";
  Files::Replace(file, "old");
  // `Replace` writes to a neighbour ending in .tmp first. Linking that name to /dev/full, a Linux
  // device, makes the write fail for lack of space before the real file is touched.
  std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
  EXPECT_THROW(Files::Replace(file, "new"), FileError);
  EXPECT_EQ(Files::Read(file), "old");
}

TEST(Log, FoldsRepeatsAndStaysBounded) {
  TestApp app;
  // About 5 MB of lines that all differ, so folding can't shrink them and some have to go.
  for (int i = 0; i < 5000; ++i) Log::Info("{:>1000}", i);
  for (int i = 0; i < 1000; ++i) Log::Commentary("PAUSE");
  app.Quit();
  EXPECT_THAT(Files::Read(app.GetDataFolder() / "game.log"), HasSubstr("repeated 999 more times"));
  // Sums up the whole folder, so a log split over several files is bounded as one.
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(app.GetDataFolder()))
    bytes += file.file_size();
  EXPECT_LE(bytes, 1024 * 1024);
}

}  // namespace
}  // namespace Testing
