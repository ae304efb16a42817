/*
 * Pins the text that preferences are stored as, and the way app configurations are saved and
 * loaded. The first group writes through typed setters, then reads the same key both as text and
 * as its own type, and also feeds in malformed text. The second group boots a scene with a
 * configuration loader and a source of defaults, changes the instances, pauses the application to
 * have them stored, and restarts it to read them back.
 */
#include "config/ConfigModule.h"
#include "config/app/KovAppConfigLoader.h"
#include "config/prefs/KovEnumExt.h"
#include "support/TestApp.h"

namespace Settings {

using Kovenza::Engine::Data::Configuration::AppConfig::Model::KovAppConfigBaseOf;

// Handing T on to the base gives Sound and Light an instance each, although both use the Level
// declared here.
template <class T>
struct Numbered : KovAppConfigBaseOf<T> {
  static void Describe(Runtime::TypeBuilder<Numbered>& type) {
    type.Field("Level", &Numbered::Level, Runtime::Mark::Public);
  }

  int Level = 0;
};

struct Sound : Numbered<Sound> {};
struct Light : Numbered<Light> {};

}  // namespace Settings

namespace {

using namespace Kovenza::Engine::Data::Configuration::AppConfig;
using namespace Kovenza::Engine::Data::Configuration::Prefs;
using namespace Kovenza::Engine::Data::Extensions::KovEnumExt;
using namespace Settings;
using namespace std::chrono;
using Runtime::Ref;

enum class Keys { Score, Record };
// The values are separate bits, so 3 combines Left and Right, while 8 matches no name.
enum class Sides { Left = 1, Right = 2, Top = 4 };

struct Record {
  static void Describe(Runtime::TypeBuilder<Record>& type) { type.Field("laps", &Record::laps); }

  int laps = 0;
};

class Preferences : public testing::Test {
 protected:
  Testing::TestApp app;
};

TEST_F(Preferences, UseTheTextOfAnyKey) {
  // An enumerator is stored under its name and a number under its digits, so both can be read
  // through plain strings. A bool is kept as the integer 1, and a nonzero integer such as 5 reads
  // as true.
  SetBool(Keys::Score, true);
  SetInt(12, 5);
  app.Restart();
  EXPECT_EQ(GetInt("Score"), 1);
  EXPECT_TRUE(GetBool("12", false));
  DeleteKey(Keys::Score);
  EXPECT_FALSE(HasKey("Score"));
  EXPECT_TRUE(GetBool(Keys::Score, true));
}

TEST_F(Preferences, StoreDatesExactlyWithTheirKind) {
  const auto time = local_days(2024y / May / 1) + 10h + 20min + 30s;
  // The suffix carries the kind: Z for Utc, the offset for Local (-210 minutes become -03:30) and
  // nothing when no kind is given. One tick is 100 ns, hence seven decimals.
  const std::pair<KovDateTime, std::string> cases[] = {
      {{time, KovDateTimeKind::Utc}, "2024-05-01T10:20:30.0000000Z"},
      {{time + KovTimeSpan(9'999'999)}, "2024-05-01T10:20:30.9999999"},
      {{time, KovDateTimeKind::Local, -210min}, "2024-05-01T10:20:30.0000000-03:30"},
      {{local_days(1y / January / 1)}, "0001-01-01T00:00:00.0000000"}};
  for (const auto& [value, text] : cases) {
    SetDateTime("t", value);
    EXPECT_EQ(GetString("t"), text);
    EXPECT_EQ(GetDateTime("t", {}), value) << text;
  }
  // Text that isn't wholly a valid date throws instead of giving the fallback: a word, a day that
  // February lacks, a character too many. Only the empty text further down counts as no value.
  for (const char* text : {"soon", "2024-02-30T10:20:30", "2024-05-01T10:20:30Z!"}) {
    SetString("t", text);
    EXPECT_THROW(GetDateTime("t", {}), Runtime::Error) << text;
  }
  SetString("t", "");
  EXPECT_EQ(GetDateTime("t", cases[0].first), cases[0].first);
}

TEST_F(Preferences, StoreDurationsExactly) {
  // Days appear only when needed: 26 hours become 1.02. The minimum is -2^63 ticks, which has no
  // positive counterpart in 64 bits, so formatting can't simply negate it.
  const std::pair<KovTimeSpan, std::string> cases[] = {
      {26h + 3min + 4500ms, "1.02:03:04.5000000"},
      {-90s, "-00:01:30"},
      {KovTimeSpan(1), "00:00:00.0000001"},
      {KovTimeSpan::min(), "-10675199.02:48:05.4775808"}};
  for (const auto& [value, text] : cases) {
    SetTimeSpan("t", value);
    EXPECT_EQ(GetString("t"), text);
    EXPECT_EQ(GetTimeSpan("t", {}).count(), value.count());
  }
  // Hours must stay below 24 and minutes below 60. The last text is one tick more than the
  // maximum.
  for (const char* text : {"long", "25:00:00", "00:61:00", "10675199.02:48:05.4775808"}) {
    SetString("t", text);
    EXPECT_THROW(GetTimeSpan("t", {}), Runtime::Error) << text;
  }
}

TEST_F(Preferences, StoreEnumerationsByName) {
  EXPECT_EQ(GetEnum("e", Sides::Right), Sides::Right);
  for (const auto& [value, text] : {std::pair(2, "Right"), {3, "Left, Right"}, {8, "8"}}) {
    SetEnum("e", static_cast<Sides>(value));
    EXPECT_EQ(GetString("e"), text);
    EXPECT_EQ(GetEnum("e", Sides::Left), static_cast<Sides>(value));
  }
  // Names are matched by case, and an unknown one throws rather than giving the fallback.
  SetString("e", "right");
  EXPECT_THROW(GetEnum("e", Sides::Left), Runtime::Error);
}

TEST_F(Preferences, StoreRecordsAsJson) {
  EXPECT_FALSE(GetObject<Record>(Keys::Record));
  SetObject(Keys::Record, Record{3});
  EXPECT_EQ(GetString("Record"), R"({"laps":3})");
  EXPECT_EQ(GetObject<Record>(Keys::Record).value().laps, 3);
  const auto untyped = GetObject(Keys::Record, Runtime::TypeOf<Record>());
  EXPECT_EQ(std::static_pointer_cast<Record>(untyped)->laps, 3);

  SetString(Keys::Record, R"({"laps":"many"})");
  EXPECT_THROW(GetObject<Record>(Keys::Record), Runtime::JsonError);
}

struct DefaultsLoader : Runtime::Component, IKovConfigLoader {
  Ref<Model::KovAppConfigBase> GetConfig() const override { return config; }
  void SetConfig(Ref<Model::KovAppConfigBase> value) override { config = std::move(value); }
  void LoadDefaults() override {
    // Only a Sound gets a default, so a Light keeps 0. The configuration has to be set before this
    // is called.
    if (const auto sound = config.As<Sound>()) sound->Level = 4;
  }

  Ref<Model::KovAppConfigBase> config;
};

Testing::TestSetup WithAppConfigLoader() {
  return {
      .registerTypes =
          [](Runtime::TypeRegistry& registry) {
            Kovenza::RegisterConfig(registry);
            registry.AddModule("Test")->Add<DefaultsLoader, Numbered<Sound>, Sound, Light>();
          },
      .files = {
          {"Boot.scene.json",
           R"({"objects": [{"components": {"KovAppConfigLoader": {}, "DefaultsLoader": {}}}]})"}}};
}

TEST(AppConfigs, StartWithDefaultsAreStoredOnPauseAndStayApart) {
  Testing::TestApp app(WithAppConfigLoader());
  EXPECT_EQ(Sound::GetInstance()->Level, 4);
  // Defaults alone are not written. The entry appears once the application is paused.
  EXPECT_FALSE(HasKey(KovAppPrefs::AppConfig));

  Sound::GetInstance()->Level = 9;
  Light::GetInstance()->Level = 2;
  app.GetApplication().SetPaused(true);
  EXPECT_EQ(GetString("AppConfig"), R"({"Level":9})");

  app.Restart();
  EXPECT_EQ(Sound::GetInstance()->Level, 9);
  EXPECT_EQ(Light::GetInstance()->Level, 2);
}

TEST(AppConfigs, ADamagedEntryStartsAnewAndTheOthersStillLoad) {
  Testing::TestApp app(WithAppConfigLoader());
  Light::GetInstance()->Level = 2;
  app.GetApplication().SetPaused(true);
  // This has to follow the pause, which would otherwise overwrite the damaged text. Light's entry
  // stays intact.
  SetString(KovAppPrefs::AppConfig, R"({"Level":"loud"})");
  app.Restart();

  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr(R"('{"Level":"loud"}')")));
  EXPECT_EQ(Sound::GetInstance()->Level, 4);
  EXPECT_EQ(Light::GetInstance()->Level, 2);
}

}  // namespace
