/*
 * Plays a whole game of levels: starting, winning, failing, restarting, storing progress and
 * choosing a level from a menu. A fixture builds a boot scene with the services and a set of
 * identical level scenes, which differ in name alone. Tests then drive the app by taps, by
 * messages on the bus or by calls to the load service, and read back scenes, screens, stored text
 * and logged messages. Screens fade and appear after delays, so the waits between steps are part
 * of what is tested.
 */
#include "foundation/events/KovMessageBus.h"
#include "hypercasual/HyperCasualModule.h"
#include "hypercasual/levels/KhcLevelEvents.h"
#include "hypercasual/levels/KhcLevelLoadService.h"
#include "hypercasual/views/KhcBaseView.h"
#include "hypercasual/views/KhcLevelsView.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/ScrollSnap.h"
#include "runtime/core/KeyValueStore.h"
#include "support/Gestures.h"

namespace {

using namespace Kovenza::HyperCasual::Engine::Level;
using namespace Kovenza::HyperCasual::Engine::Views;
using namespace Runtime;
using namespace Testing;
using Kovenza::Reactive::Engine::KovMessageBus;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

// SETTINGS is a gap for Fill. Text put there needs a trailing comma, because another setting
// follows it.
constexpr auto BootScene = R"({"objects": [{"name": "Services", "components": {
    "KhcLevelLoadService": {SETTINGS "isAutoInitialized": true},
    "KhcLevelEndEventsListener": {}, "KhcAutoSaveService": {}}}]})";

// START is a gap for the start screen's components. Play sits in the middle and the other two
// buttons 200 above and below it, so a tap on one does not hit another.
constexpr auto LevelScene = R"({"objects": [
  {"name": "Stage", "components": {"KovEffectsPlayer": {"effects": "Confetti"}}},
  {"name": "Confetti", "active": false},
  {"components": {"Canvas": {}}, "children": [
    {"name": "Hud", "components": {"CanvasGroup": {}, "KhcFadeOnLevelEvents": {}}},
    {"name": "Title", "components": {"CanvasRect": {}, "Label": {},
      "KhcFakeLevelIndexTextView": {"FakeLevelIndexText": ".", "DurationToHide": 3}}},
    {"name": "Start", "components": {START}, "children": [
      {"name": "Play", "components": {"CanvasRect": {"size": 80}, "Button": {}}}]},
    {"name": "Won", "components": {"KhcSuccessLevelView": {"NextButton": "Next"}}, "children": [
      {"name": "Next", "components": {"CanvasRect": {"size": 80, "position": [0, 200]},
                                      "Button": {}}}]},
    {"name": "Lost", "components": {"KhcFailLevelView": {"RestartButton": "Retry"}}, "children": [
      {"name": "Retry", "components": {"CanvasRect": {"size": 80, "position": [0, -200]},
                                       "Button": {}}}]}]}]})";

// Replaces the first occurrence only and respects case, so "Start" is no match for "START". A gap
// that is not in the text makes replace throw.
std::string Fill(std::string text, std::string_view gap, std::string_view value) {
  return text.replace(text.find(gap), gap.size(), value);
}

/// A boot scene with the kit's services, and levels that each bring all the kit's screens.
class LevelFlow : public testing::Test {
 protected:
  // The boot scene comes first, so the scene at position i of the list has build index i + 1. A
  // second call in the same test destroys the old app before it builds the new one.
  void Boot(const Names& scenes, std::string_view settings = "",
            std::string_view startView = R"("KhcStartLevelView": {})") {
    ContentFiles files{{"Boot.scene.json", Fill(BootScene, "SETTINGS", settings)}};
    for (const std::string& name : scenes) {
      files.emplace_back(name + ".scene.json", Fill(LevelScene, "START", startView));
    }
    app.emplace(TestSetup{.registerTypes = Kovenza::RegisterHyperCasual, .files = files});
    app->Step();
  }

  /// Restarts with this text as the stored progress. Quitting would write over it.
  void RestartWithProgress(std::string_view text) {
    DestroyImmediately(app->Get("Services"));
    KeyValueStore::Current().SetString("LevelInfo", text);
    app->Restart();
    app->Step();
  }

  // Leaves the level that is already open out of the result. The step after each call lets the
  // scene change happen before the name is read.
  Names Advance(int times) {
    Names played;
    for (int i = 0; i < times; ++i) {
      KhcLevelLoadService::GetInstance()->LoadNextLevel();
      app->Step();
      played.push_back(Current());
    }
    return played;
  }

  static std::string Current() { return Scenes::Current().GetActive().name; }
  static std::string Stored(std::string_view key) {
    return KeyValueStore::Current().GetString(key);
  }
  float Alpha(std::string_view name) { return app->Get<CanvasGroup>(name).GetAlpha(); }

  // Declared before the app and so destroyed after it, which keeps the list alive for handlers
  // that write to it while the app shuts down.
  Names events;
  std::optional<TestApp> app;
};

TEST_F(LevelFlow, IsPlayedByTouchAroundTheListAndPastTheTutorial) {
  Boot({"TutorialLevel0", "Level1", "Level2"});
  int shownNumber = 0;
  // After the last level the list begins again, but the tutorial is passed over, so the fourth
  // scene is Level1. The number shown goes on counting and reads "Level 4" there.
  for (const char* scene : {"TutorialLevel0", "Level1", "Level2", "Level1"}) {
    app->RunFor(0.5);
    ASSERT_EQ(Current(), scene);
    EXPECT_EQ(app->Get<Label>("Title").text, "Level " + std::to_string(++shownNumber));
    EXPECT_EQ(Alpha("Hud"), 0);

    // An empty spot on the screen: this start screen takes a touch anywhere.
    Tap(*app, Vec2(20, 20));
    app->RunFor(0.3);
    EXPECT_FALSE(app->Get("Start").IsActive());
    EXPECT_EQ(Alpha("Hud"), 1);

    KovMessageBus::Publish(KhcLevelEvents::OnSuccess{.EffectsPlayerPosition = Vec3(1, 2, 3)});
    EXPECT_TRUE(app->Get("Confetti").IsActive());
    EXPECT_THAT(app->Get("Confetti").GetTransform().GetPosition(), IsNear({1, 2, 3}));
    app->RunFor(0.7);
    // At 0.7 s the HUD has gone and the success screen is still waiting. By 1.1 s it is fully
    // visible.
    EXPECT_FALSE(app->Get("Hud").IsActive());
    EXPECT_FALSE(app->Get("Won").IsActive());
    app->RunFor(0.4);
    EXPECT_EQ(Alpha("Won"), 1);
    Tap(*app, "Next");
  }
  // Four wins have moved the counter from 0 to 4, while the position in the list is 2, that is
  // Level2. Both count from 0.
  EXPECT_EQ(Stored("LevelInfo"), R"({"CurrentLevelIndex":2,"FakeLevelIndex":4})");

  app->Restart();
  app->Step();
  EXPECT_EQ(Current(), "Level2");
}

TEST_F(LevelFlow, RestartsAfterAFailureAndAnnouncesTheScenes) {
  Boot({"Level0", "Level1"}, "", R"("KhcStartLevelButtonView": {"Button": "Play"})");
  // These subscriptions come after Boot, so the loading of the first level is not among the
  // recorded events.
  KovMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe(
      [&] { events.emplace_back("start"); });
  KovMessageBus::OnEvent<KhcLevelEvents::OnLoad>().Subscribe(
      [&](const auto& event) { events.push_back("load " + event.LevelScene.Name); });
  KovMessageBus::OnEvent<KhcLevelEvents::OnUnLoad>().Subscribe(
      [&](const auto& event) { events.push_back("unload " + event.LevelScene.Name); });
  app->RunFor(0.5);
  // With the button variant a touch beside the button must not start the level. The single "start"
  // in the list at the end proves it.
  Tap(*app, Vec2(20, 20));
  Tap(*app, "Play");

  KhcLevelEvents::OnFail failure;
  failure.ShowViewDelaySeconds = std::chrono::seconds(2);
  KovMessageBus::Publish(failure);
  app->RunFor(1.9);
  EXPECT_FALSE(app->Get("Lost").IsActive());
  // The title hides 3 seconds after it appears. About 2.4 have passed here and 3.4 at the next
  // check, where it has faded out but its object is still active.
  EXPECT_EQ(Alpha("Title"), 1);
  app->RunFor(1);
  EXPECT_EQ(Alpha("Title"), 0);
  EXPECT_TRUE(app->Get("Title").IsActive());

  Tap(*app, "Retry");
  app->Step();
  // Leaving for the boot scene announces the unloading of the level but no load, since Boot is not
  // a level.
  Scenes::Current().Load("Boot");
  app->Step(3);
  EXPECT_THAT(events, ElementsAre("start", "unload Level0", "load Level0", "unload Level0"));
}

TEST_F(LevelFlow, CanDelayTheFirstLevelAndSkipTheStartScreen) {
  Boot({"Level0"}, R"("InitialStartLevelDelaySeconds": 2,)",
       R"("KhcStartLevelView": {"IsAutoSkipEnabled": true})");
  app->RunFor(1.9);
  EXPECT_EQ(Current(), "Boot");
  // The delay of 2 s ends within this wait, and the level starts without a touch because the start
  // screen is skipped.
  app->RunFor(0.5);
  EXPECT_EQ(Alpha("Hud"), 1);
  // A further load message must not bring the skipped start screen back.
  KovMessageBus::Publish(KhcLevelEvents::OnLoad{});
  EXPECT_FALSE(app->Get("Start").IsActive());
}

TEST_F(LevelFlow, FindsLevelsByTheEndOfTheirNames) {
  Boot({"TutorialLevel0", "Level", "Level2a", "BonusLevel007"});
  Names found;
  // "Level" has no number and "Level2a" does not end in one, so both are left out but still take
  // up build indices 2 and 3. That puts "BonusLevel007" at build index 4, with 007 read as 7.
  for (const KhcLevelScene& scene : app->Get<KhcLevelLoadService>("Services").GetLevelScenes()) {
    found.push_back(fmt::format("{} {} {}", scene.BuildIndex, scene.LevelIndex, scene.IsTutorial));
  }
  EXPECT_THAT(found, ElementsAre("1 0 true", "4 7 false"));

  // Asking for a level number that is not in the list logs an error instead of throwing.
  KhcLevelLoadService::GetInstance()->LoadLevel(3);
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("index '3' because of not found in level")));
  Boot({});
  Advance(1);
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("build settings"), HasSubstr("index '0'")));
}

TEST_F(LevelFlow, SkipsTutorialsOnlyWhenItMayAndAlwaysComesToAnEnd) {
  const Names tutorials{"TutorialLevel0", "TutorialLevel1"};
  Boot(tutorials, R"("WillSkipTutorialLevelsTheNextTime": false,)");
  // With skipping turned off the tutorials simply alternate. In the next setup the first advance
  // still reaches the second tutorial, but the one after it finds nothing except tutorials to skip
  // and throws rather than searching for ever.
  EXPECT_THAT(Advance(3), ElementsAre(tutorials[1], tutorials[0], tutorials[1]));

  Boot(tutorials);
  Advance(1);
  EXPECT_THAT([&] { Advance(1); },
              testing::ThrowsMessage<Error>("All levels is tutorial and you're trying to skip."));

  Boot({"Level1", "TutorialLevel2"});
  // Numbering that starts at 1 logs a warning, which is taken out here because this test is about
  // something else.
  app->TakeLog(LogLevel::Warning);
  EXPECT_THAT(Advance(3), ElementsAre("TutorialLevel2", "Level1", "Level1"));
}

TEST_F(LevelFlow, PlaysEveryLevelInBuildOrderWhateverItsNumberAndSaysWhatIsAmiss) {
  const struct {
    Names scenes, played;
    std::vector<std::string> warnings;
  } cases[] = {
      {{"Level1", "Level2", "Level3"},
       {"Level1", "Level2", "Level3", "Level1"},
       {"numbered 0 to 2 in build order, and are Level1 (1), Level2 (2), Level3 (3): no level "
        "scene has the number 0. They are played in build order, from 'Level1'"}},
      {{"Level0", "Level2", "Level1"},
       {"Level0", "Level2", "Level1", "Level0"},
       {"are Level0 (0), Level2 (2), Level1 (1). They are played"}},
      {{"Level0", "TutorialLevel1", "Level1"},
       {"Level0", "TutorialLevel1", "Level0", "Level0"},
       {"'Level1' is left out: 'TutorialLevel1' has its number 1"}},
      {{"TutorialLevel0", "Level1"}, {"TutorialLevel0", "Level1", "Level1", "Level1"}, {}},
  };
  // Position in the build list decides the order, not the number in the name: Level0, Level2,
  // Level1 is played just so. When two scenes share a number the first keeps it and the later one
  // is left out, so the third case wraps from TutorialLevel1 to Level0 and then stays there.
  for (const auto& [scenes, played, warnings] : cases) {
    Boot(scenes);
    app->Step();
    // The level open after booting comes first, and three advances complete the four names
    // expected.
    Names seen{Current()};
    for (const std::string& scene : Advance(3)) seen.push_back(scene);
    EXPECT_EQ(seen, played);
    const std::vector<std::string> logged = app->TakeLog(LogLevel::Warning);
    // Ends the test on a mismatch, so the loop below cannot read past the end of the log.
    ASSERT_EQ(logged.size(), warnings.size()) << scenes[0];
    for (std::size_t i = 0; i < warnings.size(); ++i)
      EXPECT_THAT(logged[i], HasSubstr(warnings[i]));
  }
}

TEST_F(LevelFlow, StartsOverFromProgressThatIsDamagedOrBeyondTheList) {
  Boot({"Level0", "Level1"});
  EXPECT_EQ(Stored("LevelInfo"), R"({"CurrentLevelIndex":0,"FakeLevelIndex":0})");
  EXPECT_EQ(Stored("UserInfo"), R"({"UserName":"You"})");

  // Index 9 is beyond a list of two, so play starts at the first level. The counter is at the
  // largest int and has to stay there on the next advance instead of overflowing.
  RestartWithProgress(R"({"CurrentLevelIndex":9,"FakeLevelIndex":2147483647})");
  EXPECT_EQ(Current(), "Level0");
  Advance(1);
  EXPECT_EQ(Stored("LevelInfo"), R"({"CurrentLevelIndex":1,"FakeLevelIndex":2147483647})");

  // The text breaks off in the middle of a key and cannot be parsed, so an error is logged and the
  // position in it is not used.
  RestartWithProgress(R"({"CurrentLevelIndex":1,"Fake)");
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("LevelInfo")));
  EXPECT_EQ(Current(), "Level0");
}

TEST_F(LevelFlow, KeepsADamagedRecordBesideTheNewOne) {
  const struct {
    std::string_view key, damaged, renewed;
  } cases[] = {
      {"LevelInfo", "1.5", R"({"CurrentLevelIndex":0,"FakeLevelIndex":0})"},
      {"LevelInfo", "[]", R"({"CurrentLevelIndex":0,"FakeLevelIndex":0})"},
      {"UserInfo", R"({"UserName":7})", R"({"UserName":"You"})"},
  };
  // The damaged texts are all valid JSON of the wrong shape: a number, an array and a name that is
  // not a string. Each is replaced by a fresh record, while the old text is kept under the same
  // key with ".damaged" added.
  for (const auto& [key, damaged, renewed] : cases) {
    Boot({"Level0"});
    // Removes the services before the restart, which would otherwise save their own records over
    // the damaged text.
    DestroyImmediately(app->Get("Services"));
    KeyValueStore::Current().SetString(key, damaged);
    app->Restart();
    app->Step(2);
    EXPECT_EQ(Stored(key), renewed);
    EXPECT_EQ(Stored(std::string(key) + ".damaged"), damaged);
    EXPECT_THAT(app->TakeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("{} record '{}' is damaged", key, damaged)),
                                  HasSubstr(fmt::format("kept as {}.damaged", key)))));
  }
}

TEST(LevelViews, EndAsTheLastCallAsksEvenInTheMiddleOfAFade) {
  using Call = void (KhcBaseView::*)();
  const struct {
    Call first, second;
    bool isShown;
  } cases[] = {{&KhcBaseView::Hide, &KhcBaseView::Show, true},
               {&KhcBaseView::Show, &KhcBaseView::Hide, false}};
  for (const auto& [first, second, isShown] : cases) {
    TestApp app({.registerTypes = Kovenza::RegisterHyperCasual});
    KhcBaseView& view = *app.Add<KhcGameView>("View");
    (view.*first)();
    // Short enough that the first call's fade is still running when the second call comes.
    app.RunFor(0.1);
    (view.*second)();
    app.RunFor(0.5);
    const CanvasGroup& group = view.GetCanvasGroup();
    EXPECT_EQ(view.GetSceneObject().IsActive(), isShown);
    EXPECT_EQ(group.GetAlpha(), isShown ? 1 : 0);
    // A hidden view must also stop taking input, or it would catch touches meant for what lies
    // behind it.
    EXPECT_EQ(group.isInteractable, isShown);
    EXPECT_EQ(group.blocksRaycasts, isShown);
  }
}

TEST_F(LevelFlow, ShowsTheEndScreenAndTheHudHoweverSoonTheyAreAskedFor) {
  int restarts = 0;
  // Both delays are shorter than the fade-out that starts when the level opens, so the failure
  // screen is asked for while it is still being hidden.
  for (const double delay : {0.0, 0.1}) {
    restarts = 0;
    Boot({"Level0"});
    app->Step();  // The level opens, and its end screens begin to fade out.
    KhcLevelEvents::OnFail failure;
    failure.ShowViewDelaySeconds = std::chrono::duration<double>(delay);
    KovMessageBus::Publish(failure);
    app->RunFor(0.5);
    ASSERT_TRUE(app->Get("Lost").IsActive()) << delay;
    EXPECT_EQ(Alpha("Lost"), 1);
    KovMessageBus::OnEvent<KhcLevelEvents::OnRestart>().Subscribe([&] { ++restarts; });
    Tap(*app, "Retry");
    // The tap arriving shows that the screen is usable and not merely visible.
    EXPECT_EQ(restarts, 1);
  }

  // The HUD's fade-out after a quick end does not switch off the HUD of a level started since.
  app->RunFor(0.5);
  KovMessageBus::Publish(KhcLevelEvents::OnEnd{});
  app->RunFor(0.1);
  KovMessageBus::Publish(KhcLevelEvents::OnStart{});
  app->RunFor(0.5);
  EXPECT_TRUE(app->Get("Hud").IsActive());
  EXPECT_EQ(Alpha("Hud"), 1);
}

TEST(Records, AreSavedOnQuitUnlessTheyWereNeverRead) {
  using namespace Kovenza::HyperCasual::Engine;
  TestApp app;
  KeyValueStore::Current().SetString("LevelInfo", "kept");
  // Called for its effect: getting the instance brings the service into being, and it then saves
  // on quit.
  KhcAutoSaveService::GetInstance();
  app.Step(2);
  // Changed in memory only. Reading "Ada" back after the restart shows that quitting wrote it,
  // while the level record, which nothing has read, keeps its text.
  KhcUserInfoService::GetInstance()->GetUserInfo().value().UserName = "Ada";

  app.Restart();
  EXPECT_EQ(KeyValueStore::Current().GetString("LevelInfo"), "kept");
  EXPECT_EQ(KhcUserInfoEntity::ReadStored().value().UserName, "Ada");
}

TEST(LevelSelection, OpensUnlockedPanelsAndWhicheverIsCentred) {
  TestApp app({.registerTypes = Kovenza::RegisterHyperCasual,
               .files = {{"Panel.template.json", R"({"components": {
                             "CanvasRect": {"size": 150}, "Label": {}, "Button": {},
                             "KhcLevelView": {"text": ".", "button": "."}}})"},
                         {"Menu.scene.json", R"({"objects": [{"name": "Menu", "components": {
                             "Canvas": {}, "KhcLevelsView": {"levelViewTemplate": "@Panel",
                                "scrollSnap": "Row", "btnOpenLevel": "Open"}}, "children": [
                           {"name": "Row", "components": {
                             "CanvasRect": {"size": [540, 200]}, "ScrollSnap": {}}},
                           {"name": "Open", "components": {
                             "CanvasRect": {"size": 80, "position": [0, -300]},
                             "Button": {}}}]}]})"}}});
  auto& view = app.Get<KhcLevelsView>("Menu");
  std::vector<int> opened;
  // Five panels with level 2 as the current one: panels 0 to 2 are unlocked, and the callback gets
  // the index counted from 0. The labels count from 1, so panel 4 reads "5".
  view.Initialize(2, 5, [&](int level) { opened.push_back(level); });
  ASSERT_EQ(view.Levels.size(), 5);
  EXPECT_EQ(view.Levels[4]->GetComponent<Label>()->text, "5");
  app.RunFor(0.45);
  // The row rests on the first panel for a moment before it scrolls, and the taps have to wait
  // until the scrolling is over.
  EXPECT_EQ(app.Get<ScrollSnap>("Row").GetCenteredPanel(), 0);
  app.RunFor(1.5);

  // The tap on panel 3 opens nothing, because that panel is still locked.
  for (const int level : {1, 2, 3}) Tap(app, view.Levels[level]->GetSceneObject());
  EXPECT_THAT(opened, ElementsAre(1, 2));

  // Dragging the row to the left brings panel 3 to the centre. The Open button and a direct call
  // to Open take no notice of the lock, so 3 and 4 are opened as well.
  Drag(app, {370, 480}, {170, 480}, 120);
  app.RunFor(1);
  Tap(app, "Open");
  view.Levels[4]->Open();
  EXPECT_THAT(opened, ElementsAre(1, 2, 3, 4));
}

}  // namespace
