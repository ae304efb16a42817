/*
 * Tests the saving and loading of configuration assets by running a small game against real files.
 * A typical test starts the app, changes a value or a file, often restarts or loads a scene, and
 * then checks the cache files, the values in memory and the logged errors. The first and last
 * tests do without the fixture and check the record format and a sprite's JSON.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "config/ConfigModule.h"
#include "config/assets/KovSerializableSprite.h"
#include "config/assets/KovSwitchConfigs.h"
#include "config/services/KovCustomAssetConfigLocator.h"
#include "config/services/KovCustomAssetConfigSaveService.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Files.h"
#include "runtime/core/Random.h"
#include "runtime/graphics/Texture.h"
#include "runtime/reflection/Json.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace Kovenza::Engine::Data::Configuration::CustomAsset;
using namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model;
using namespace Runtime;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Purse : KovCustomAssetConfigBase {
  static void Describe(TypeBuilder<Purse>& type) { Saved(type, "Coins", &Purse::Coins); }
  void Reset() override { Coins.Set(0); }

  Reactive<int> Coins;
};

// Coins is inherited and Rate is its own, so the tests cover both kinds of field. Reset stays that
// of Purse and leaves Rate alone.
struct Wallet : Purse {
  static void Describe(TypeBuilder<Wallet>& type) {
    type.Base<Purse>();
    Saved(type, "Rate", &Wallet::Rate);
  }

  Reactive<float> Rate;
};

std::string Wrap(std::string_view text) { return KovBinaryFormatter().Serialize(text); }

/// A game that ships a wallet, a sound switch and a template, with its services in the boot scene.
class Configuration : public testing::Test {
 protected:
  void Start(Testing::ContentFiles files = {}, bool hasServices = true) {
    const std::string services = R"({"components": {
        "KovCustomAssetConfigLoadService": {"isAutoInitialized": true},
        "KovCustomAssetConfigSaveService": {}}})";
    // The asset named Default is not initialized, being a template, while default in lower case is
    // an ordinary configuration.
    files.insert(
        files.end(),
        {{"Boot.scene.json", R"({"objects": [)" + (hasServices ? services : "") + "]}"},
         {"Level.scene.json", R"({"objects": []})"},
         {"Data/Configuration/A.asset.json",
          R"({"type": "Wallet", "id": 42, "Coins": 5, "Rate": 2})"},
         {"Data/Configuration/Default.asset.json", R"({"type": "Wallet", "id": 1})"},
         {"Data/Configuration/More/default.asset.json", R"({"type": "KovAudioConfig", "id": 7})"}});
    app.emplace(Testing::TestSetup{.registerTypes = Register, .files = std::move(files)});
  }

  static void Register(TypeRegistry& registry) {
    Kovenza::RegisterConfig(registry);
    registry.AddModule("Test")->Add<Wallet>();
  }

  template <class T = Wallet>
  static Ref<T> Locate() {
    return KovCustomAssetConfigLocator::GetInstance()->Get<T>();
  }

  // A file is named after the asset's name and id, so asset A with id 42 has A_42_.cache.
  fs::path File(std::string_view name = "A_42_.cache") const {
    return app->GetDataFolder() / "Data/Configuration" / name;
  }
  std::string Stored(std::string_view name = "A_42_.cache") const {
    return KovBinaryFormatter().Deserialize(Files::Read(File(name)));
  }
  std::vector<std::string> ListFiles() const {
    // Some tests list files after Quit, when there is no context left to sync.
    if (Context::Exists()) Files::SyncWritten();
    std::vector<std::string> names;
    if (!fs::exists(File(""))) return names;
    for (const auto& file : fs::directory_iterator(File("")))
      names.push_back(file.path().filename());
    std::ranges::sort(names);
    return names;
  }
  void RestartWith(std::string_view bytes) {
    // The game is stopped while the bytes go in, so that the next start is what reads them.
    app->Quit();
    Files::Replace(File(), bytes);
    app->Start();
  }

  std::optional<Testing::TestApp> app;
};

TEST(BinaryFormatter, WritesOneStringRecord) {
  const std::string head = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
  // The length is stored seven bits to a byte, lowest first, with the high bit set while more
  // follow: 200 is 72 + 1 * 128, hence C8 01.
  const std::pair<std::size_t, std::string> lengths[] = {
      {2, "\x02"}, {127, "\x7F"}, {128, "\x80\x01"}, {200, "\xC8\x01"}, {20000, "\xA0\x9C\x01"}};
  for (const auto& [length, prefix] : lengths) {
    const std::string text(length, 'x');
    EXPECT_EQ(Wrap(text), head + prefix + text + "\x0B");
    EXPECT_EQ(KovBinaryFormatter().Deserialize(Wrap(text)), text);
  }
  // The tails are a length of 2147483647 with only a few bytes behind it, a record without its
  // last byte, one with a byte too many, and nothing at all.
  for (const std::string& tail : {"\xFF\xFF\xFF\xFF\x07{}\x0B"s, "\x02{}"s, "\x02{}\x0Bx"s, ""s}) {
    EXPECT_THROW(KovBinaryFormatter().Deserialize(head + tail), Error);
  }
}

TEST_F(Configuration, WritesTheShippedValuesOnFirstStartAndEveryChangeAtOnce) {
  Start();
  EXPECT_THAT(ListFiles(), ElementsAre("A_42_.cache", "default_7_.cache"));
  EXPECT_FALSE(Resources::Load<Wallet>("Data/Configuration/Default")->IsInitialized());
  EXPECT_EQ(Stored(), R"({"<Rate>k__BackingField":{"Value":2.0,"HasValue":true},)"
                      R"("<Coins>k__BackingField":{"Value":5,"HasValue":true},)"
                      R"("name":"A","hideFlags":"None"})");

  Locate()->Rate.Set(4.6f);
  EXPECT_THAT(Stored(), HasSubstr(R"({"Value":4.6,)"));
  Locate()->Coins.Set(90);
  EXPECT_THAT(Stored(), HasSubstr(R"({"Value":90,)"));
  Locate<KovAudioConfig>()->IsEnabled.Set(false);

  // The content still ships 5 and 2, so the changed values must come from the files.
  app->Restart();
  EXPECT_EQ(Locate()->Rate.Get(), 4.6f);
  EXPECT_EQ(Locate()->Coins.Get(), 90);
  EXPECT_FALSE(Locate<KovAudioConfig>()->IsEnabled.Get());
  EXPECT_FALSE(Locate<KovVibrationConfig>());
}

TEST_F(Configuration, SavesOnceForAChangeHoweverOftenItWasInitialized) {
  Start();
  Locate()->Initialize();
  Files::SyncWritten();
  fs::remove(File());
  fs::create_directory(File());  // Every attempt to save now leaves an error in the log.
  int seen = 0;
  Locate()->Coins.Subscribe([&](int coins) { seen = coins; });

  // One change after two initializations, then the same value again: a second subscription, or a
  // save without a change, would each add an error.
  Locate()->Coins.Set(6);
  Locate()->Coins.Set(6);
  Files::SyncWritten();
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("A_42_.cache")));
  EXPECT_EQ(seen, 6);
}

TEST_F(Configuration, StopsSavingOnceTheAssetIsDisabled) {
  Start();
  const std::string before = Stored();
  Wallet& wallet = *Locate();  // Good until the end of the frame.
  DestroyImmediately(Locate());
  wallet.Coins.Set(70);
  EXPECT_EQ(wallet.Coins.Get(), 70);
  EXPECT_EQ(Stored(), before);
}

TEST_F(Configuration, TakesFromAFileOnlyWhatItCanUse) {
  Start();
  // The name in the file must not rename the asset, because the file name depends on it. A null
  // leaves Rate at its shipped 2, unknown keys are passed over, and Coins takes its 8 although
  // HasValue is false.
  RestartWith(Wrap(R"({"name":"../Default","Name":"Default","other":1,)"
                   R"("<Rate>k__BackingField":null,)"
                   R"("<Coins>k__BackingField":{"Value":8,"HasValue":false}})"));
  EXPECT_EQ(Locate()->Coins.Get(), 8);
  EXPECT_EQ(Locate()->Rate.Get(), 2);
  EXPECT_THAT(Stored(), HasSubstr(R"("name":"A")"));
  EXPECT_THAT(ListFiles(), ElementsAre("A_42_.cache", "default_7_.cache"));
}

TEST_F(Configuration, KeepsEveryDamagedFileAndGoesOn) {
  Start();
  const std::string eightCoins = R"({"<Coins>k__BackingField":{"Value":8},)";
  // Each number is the coins expected afterwards: 5, as shipped, when nothing could be read, and 8
  // when the value came before the damage and was therefore kept.
  const std::pair<std::string, int> cases[] = {
      {"", 5},
      {"foreign", 5},
      {Wrap(""), 5},
      {Wrap("[1]"), 5},
      {Wrap(eightCoins + R"("<Rate>k__Back)"), 8},
      {Wrap(eightCoins + R"("<Rate>k__BackingField":{"Value":"much"}})"), 8}};
  for (int number = 0; const auto& [bytes, coins] : cases) {
    RestartWith(bytes);
    EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr(File().string())));
    // Copies are numbered from the second on: .damaged, .damaged.1, .damaged.2. After the
    // increment, number - 1 is the index of the current case.
    const std::string copy = number++ == 0 ? ".damaged" : fmt::format(".damaged.{}", number - 1);
    EXPECT_EQ(Files::Read(File("A_42_.cache" + copy)), bytes);
    EXPECT_EQ(Locate()->Coins.Get(), coins);
    EXPECT_THAT(Stored(), HasSubstr(R"("name":"A")"));
    EXPECT_TRUE(Locate<KovAudioConfig>()->IsInitialized());
  }
}

TEST_F(Configuration, LoadsTheOtherAssetsAfterAFileSystemErrorAndLeavesThatFileAlone) {
  Start();
  app->Quit();
  fs::remove(File());
  // A link to itself makes each attempt to open it fail, which is an error of the file system and
  // not damaged content.
  fs::create_symlink(File(), File());
  app->Start();
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("A_42_.cache")));
  EXPECT_TRUE(Locate<KovAudioConfig>()->IsInitialized());
  // This change must not be written, since saving would replace the link that could not be read.
  Locate()->Coins.Set(11);
  app->Quit();
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_THAT(ListFiles(), ElementsAre("A_42_.cache", "default_7_.cache"));
}

TEST_F(Configuration, SurvivesEveryTruncationAndRandomMutations) {
  Start();
  const std::string good = Files::Read(File());
  const KovCustomAssetConfigLoadServiceConfigJsonConverter converter{
      KovCustomAssetConfigLoadService::GetInstance()->GetConfig()};
  const auto wallet = CreateAsset<Wallet>("Scratch");
  const auto countErrors = [&](std::string_view bytes) {
    Files::Replace(File(), bytes);
    converter.PopulateObjectAtPath(File(), *wallet);
    return app->TakeErrors().size();
  };

  // The record has a closing byte, so each shorter piece is damaged and must log exactly one
  // error.
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_EQ(countErrors(good.substr(0, size)), 1) << size;
  }
  Random random;
  for (int round = 0; round < 1000; ++round) {
    std::string bytes = good;
    // Changes one to three bytes. The result can still be valid, as when a byte is replaced by
    // itself or a digit by another, so no error is fine too.
    for (int i = 0; i <= round % 3; ++i) random.Pick(bytes) = static_cast<char>(random.NextBits());
    EXPECT_LE(countErrors(bytes), 1);
  }
  EXPECT_EQ(wallet->GetAssetName(), "Scratch");
}

TEST_F(Configuration, StaysReadableWhenTheProcessIsKilledWhileSaving) {
  Start();
  const Ref<Wallet> wallet = Locate();
  for (int round = 0; round < 20; ++round) {
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
      // The alarm's default action ends the process, after 500 microseconds in the first round and
      // 3103 in the last, so that saves are cut off at different points.
      ualarm(500 + 137 * round, 0);
      // The child loops until then and never returns to the test runner. Its changes stay in its
      // own memory, so the parent's wallet keeps its value.
      for (;;) wallet->Coins.Set(wallet->Coins.Get() + 1);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGALRM);
    EXPECT_THAT(Stored(), testing::EndsWith(R"("hideFlags":"None"})"));
  }
}

TEST_F(Configuration, TakesInNewAssetsWithAnotherSceneAndReadsNoneTwice) {
  Start();
  const auto late = CreateAsset<Wallet>("Late");
  // Asset A has been read already, so the 1 in its file must not replace its 5. Late, with id 0,
  // gets the same bytes and is still to be read.
  Files::Replace(File(), Wrap(R"({"<Coins>k__BackingField":{"Value":1}})"));
  Files::Replace(File("Late_0_.cache"), Files::Read(File()));

  Scenes::Current().Load("Boot");
  app->Step();
  EXPECT_FALSE(late->IsInitialized());

  Scenes::Current().Load("Level");
  app->Step();
  EXPECT_EQ(late->Coins.Get(), 1);
  EXPECT_EQ(Locate()->Coins.Get(), 5);
  EXPECT_THAT(KovCustomAssetConfigLocator::GetInstance()->GetAll<Purse>().ToVector(),
              ElementsAre(Locate(), late));
}

TEST_F(Configuration, RefusesAnAssetThatWouldShareTheFileOfAnother) {
  Start();
  Files::Replace(File("Late_0_.cache"), Wrap(R"({"<Coins>k__BackingField":{"Value":1}})"));
  // Both have the name Late and id 0, so both would use Late_0_.cache. The first keeps it, and the
  // refusal of the second does not stop Other from loading.
  const auto late = CreateAsset<Wallet>("Late");
  const auto twin = CreateAsset<Wallet>("Late");
  const auto other = CreateAsset<Wallet>("Other");
  Scenes::Current().Load("Level");
  app->Step();
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("Late_0_.cache")));
  EXPECT_EQ(late->Coins.Get(), 1);
  EXPECT_FALSE(twin->IsInitialized());
  EXPECT_TRUE(other->IsInitialized());
  EXPECT_THAT(KovCustomAssetConfigLocator::GetInstance()->GetAll<Wallet>().ToVector(),
              ElementsAre(Locate(), late, other));

  const std::string stored = Stored("Late_0_.cache");
  // Initializing the twin by hand gives it no claim to the file: neither its change nor the bulk
  // save may alter what is stored.
  twin->Initialize();
  twin->Coins.Set(70);
  EXPECT_THAT(app->TakeErrors(), testing::Contains(HasSubstr("Late_0_.cache")));
  KovCustomAssetConfigSaveService::GetInstance()->SaveAll();
  EXPECT_EQ(Stored("Late_0_.cache"), stored);
  Scenes::Current().Load("Boot");
  app->Step();
  EXPECT_THAT(app->TakeErrors(), testing::IsEmpty());
}

TEST_F(Configuration, ReadsEveryFormOfAFloatAndWritesADecimalPlace) {
  Start();
  for (const std::string_view rate : {"1e-05", "1.0e-05", "0.00001"}) {
    RestartWith(Wrap(R"({"<Rate>k__BackingField":{"Value":)" + std::string(rate) + "}}"));
    EXPECT_EQ(Locate()->Rate.Get(), 1e-05f) << rate;
    EXPECT_THAT(Stored(), HasSubstr(R"({"Value":1.0e-05,)"));
  }
}

TEST_F(Configuration, WorksWithoutServicesInTheSceneAndCoversEveryAssetInBulk) {
  Start({}, false);
  EXPECT_EQ(Locate()->Coins.Get(), 5);
  const auto saves = KovCustomAssetConfigSaveService::GetInstance();

  saves->DeleteAllSave();
  EXPECT_THAT(ListFiles(), testing::IsEmpty());
  saves->SaveAll();
  EXPECT_EQ(ListFiles().size(), 2);
  saves->HardReset();
  EXPECT_EQ(Locate()->Coins.Get(), 0);
  // The wallet's file is there because its coins went from 5 to 0; the sound switch has none after
  // the reset.
  EXPECT_THAT(ListFiles(), ElementsAre("A_42_.cache"));
}

TEST_F(Configuration, FollowsTheShippedStorageSettings) {
  Start({{"Data/Configuration/KovCustomAssetConfigServiceConfig.asset.json",
          R"({"type": "KovCustomAssetConfigLoadServiceConfig", "isBinary": false,
              "jsonSerializerType": "Engine", "directoryNames": ["x", "y"],
              "fileExtension": ".json"})"}});
  const fs::path file = app->GetDataFolder() / "x/y/default_7_.json";
  EXPECT_EQ(Files::Read(file), R"({"IsEnabled":{"Value":true,"HasValue":true}})");

  const std::string utf8 = R"({"IsEnabled":{"Value":false}})";
  std::string utf16 = "\xFF\xFE";
  // Plain ASCII becomes little-endian UTF-16 when a zero byte follows each character; the mark
  // before it tells the reader so.
  for (const char letter : utf8) utf16 += {letter, '\0'};
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, utf16}) {
    Files::Replace(file, bytes);
    app->Restart();
    EXPECT_FALSE(Locate<KovAudioConfig>()->IsEnabled.Get());
  }
}

TEST(SerializableSprite, ComesBackFromJson) {
  using Kovenza::Engine::Data::Configuration::Model::KovSerializableSprite;
  const Testing::TestApp app;
  constexpr Pixel Orange{255, 128, 0, 255};
  KovSerializableSprite source;
  EXPECT_FALSE(source.GetSprite());
  // The rect covers part of the texture and the pivot is a corner, so that a value lost on the way
  // would show.
  source.SetSprite(Sprite::Create(Texture::Create({4, 2, Orange}), {1, 0, 3, 2}, {0, 1}, 50));

  KovSerializableSprite copy;
  Json::Read(Json::Write(source), copy);
  const Ref<Sprite> sprite = copy.GetSprite();
  EXPECT_EQ(sprite->texture->GetPicture().GetPixel(3, 1), Orange);
  EXPECT_EQ(sprite->rect, (Rect{1, 0, 3, 2}));
  EXPECT_EQ(sprite->pivot, Vec2(0, 1));
  EXPECT_EQ(sprite->pixelsPerUnit, 50);
  // A second call returns the same sprite and does not build another.
  EXPECT_EQ(copy.GetSprite(), sprite);
}

}  // namespace
