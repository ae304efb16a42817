#include "foundation/events/KovMessageBus.h"
#include "game/RunnerGame.h"
#include "gameplay/guide/KovPointPathDrawer.h"
#include "hypercasual/levels/KhcLevelEvents.h"
#include "hypercasual/views/KhcLevelsView.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/canvas/controls/ScrollSnap.h"
#include "runtime/content/Scenes.h"
#include "runtime/web/Web.h"
#include "support/Gestures.h"
#include "support/Process.h"
#include "ui/menu/settings/KovGameSettingsMenuItemButtonView.h"

namespace Testing {
namespace {

using namespace Runtime;
using Kovenza::Engine::KovPointPathDrawer;
using Kovenza::Engine::Presentation::View::Menu::Game::Settings::KovGameSettingsMenuItemButtonView;
using Kovenza::HyperCasual::Engine::Level::KhcLevelEvents;
using Kovenza::HyperCasual::Engine::Views::KhcLevelsView;
using Kovenza::Reactive::Engine::KovMessageBus;

/// Plays the runner example as a person would, by touch alone: it reads the scene only to see
/// where things are, as a player sees the screen.
class RunnerBot {
 public:
  RunnerBot() {
    app.Step();
    KovMessageBus::OnEvent<KhcLevelEvents::OnEnd>().Subscribe([this] { hasEnded = true; });
  }

  static std::string Level() { return Scenes::Current().GetActive().name; }
  Transform& Place(std::string_view name) { return app.Get(name).GetTransform(); }
  std::string Text(std::string_view name) { return app.Get<Label>(name).text; }
  bool IsShown(std::string_view name) {
    const SceneObject& view = app.Get(name);
    return view.IsActive() && view.GetComponent<CanvasGroup>()->GetAlpha() == 1;
  }
  /// Whether the tutorial's text panel, wherever the step has moved it, leaves its title whole.
  bool IsTutorialTitleClear() {
    const Rect panel = app.Get<CanvasRect>("Info").GetScreenBounds();
    const Rect title =
        Place("Tutorial").Find("Title")->GetComponent<CanvasRect>()->GetScreenBounds();
    return panel.x + panel.width <= title.x || title.x + title.width <= panel.x ||
           panel.y + panel.height <= title.y || title.y + title.height <= panel.y;
  }
  /// Shown, and done fading in, which is when its buttons take touches.
  bool IsReady(std::string_view name) {
    return IsShown(name) && app.Get(name).GetComponent<CanvasGroup>()->blocksRaycasts;
  }
  /// Whether any of it can be seen at all.
  bool IsSeen(std::string_view name) {
    const SceneObject& view = app.Get(name);
    return view.IsActive() && view.GetComponent<CanvasGroup>()->GetAlpha() > 0;
  }

  /// Waits for the start screen of the level that is loading, with no end card over it.
  void WaitForStartScreen(std::string_view name) {
    bool isLoaded = IsReady("Start") && Level() == name;
    SubscriptionBag subscriptions;
    subscriptions.Add(KovMessageBus::OnEvent<KhcLevelEvents::OnLoad>().Subscribe(
        [&](const KhcLevelEvents::OnLoad& event) { isLoaded = event.LevelScene.Name == name; }));
    bool isCardSeen = false;
    ASSERT_TRUE(app.RunUntil([&] {
      isCardSeen =
          isCardSeen || (isLoaded && (IsSeen("Won") || IsSeen("Lost") || IsSeen("RateUs")));
      return isLoaded && IsReady("Start");
    })) << name
        << " in " << Level();
    EXPECT_FALSE(isCardSeen) << "an end card over the start of " << name;
  }

  /// Taps past the start screen of the level that is loading.
  void StartLevel(std::string_view name) {
    WaitForStartScreen(name);
    hasEnded = false;
    Tap(app, Vec2(270, 700));
    app.RunFor(0.3);
  }

  /// Opens the level list and waits until it has scrolled to the furthest level reached.
  std::vector<Ref<Kovenza::HyperCasual::Engine::Views::KhcLevelView>> OpenLevelList() {
    Tap(app, "LevelsButton");
    app.RunFor(1);
    return FindFirst<KhcLevelsView>()->Levels;
  }

  /// Steers with the stick until the runner is near where `target` says, the level ends or `stop`
  /// holds.
  bool RunTo(
      const std::function<Vec3()>& target,
      const std::function<bool()>& stop = [] { return false; }) {
    const Vec2 stick = GetScreenCenter(app.Get("Stick"));
    Press(app, stick);
    const bool isThere = app.RunUntil([&] {
      const Transform& runner = Place("Runner");
      const Vec3 way = Flattened(target() - runner.GetPosition());
      if (length(way) < 0.5f || hasEnded || stop()) return true;
      const float side = cross(runner.GetForward(), way).y < 0 ? -1 : 1;
      const float turn =
          std::clamp(side * AngleBetween(runner.GetForward(), way) / 30, -1.0f, 1.0f);
      MoveTo(app, stick + Vec2(turn, std::sqrt(1 - turn * turn)) * 0.9f * StickRadius);
      return false;
    });
    Release(app, stick);
    return isThere;
  }

  void RunThrough(std::initializer_list<Vec3> route) {
    for (const Vec3 point : route) {
      ASSERT_TRUE(RunTo([point] { return point; })) << point.x << ", " << point.z;
    }
  }

  /// Stands still until the guard walks off to the right, away from the left side of the road.
  void WaitForTheGuardToTurnAway() {
    ASSERT_TRUE(app.RunUntil(
        [&] {
          const Transform& guard = Place("Guard");
          return guard.GetForward().x > 0.9f && guard.GetPosition().x > -1;
        },
        20));
  }

  /// Runs into the guard's sight, which ends the level.
  void ChaseTheGuard() {
    RunTo([&] {
      const Transform& guard = Place("Guard");
      return guard.GetPosition() + guard.GetForward() * 2.5f;
    });
  }

  void ChooseOnEndScreen(std::string_view screen, std::string_view button) {
    ASSERT_TRUE(app.RunUntil([&] { return IsReady(screen); }, 3)) << screen;
    Tap(app, button);
  }

  bool hasEnded = false;
  TestApp app{{.registerTypes = RunnerExample::Register, .installedContent = "example-runner"}};

 private:
  static constexpr float StickRadius = 120;
};

TEST(RunnerExample, IsPlayedThroughByTouchFromTheTutorialPastBothGuards) {
  RunnerBot bot;
  int failures = 0;
  KovMessageBus::OnEvent<KhcLevelEvents::OnFail>().Subscribe([&] { ++failures; });

  bot.StartLevel("TutorialLevel0");
  EXPECT_EQ(bot.Text("Level"), "Level 1");
  ASSERT_TRUE(bot.app.Get("Tutorial").IsActive());
  EXPECT_TRUE(bot.IsTutorialTitleClear());
  Tap(bot.app, "Ok");
  EXPECT_THAT(bot.Text("TutorialText"), testing::HasSubstr("Hold the stick"));
  EXPECT_TRUE(bot.IsTutorialTitleClear());
  Tap(bot.app, "Stick");
  EXPECT_THAT(bot.Text("TutorialText"), testing::HasSubstr("Coins count"));
  EXPECT_TRUE(bot.IsTutorialTitleClear());
  Tap(bot.app, "Quest");
  EXPECT_EQ(bot.Text("TutorialText"), "That's all! Now run to the flag.");
  EXPECT_TRUE(bot.IsTutorialTitleClear());
  Tap(bot.app, "Ok");
  EXPECT_FALSE(bot.app.Get("Tutorial").IsActive());

  // A line on the road leads to the flag until the level ends.
  ASSERT_TRUE(FindFirst<KovPointPathDrawer>());
  EXPECT_THAT(FindFirst<KovPointPathDrawer>()->To, IsNear({0, 0, 26}));
  bot.RunThrough({{0, 0, 6}, {0, 0, 12}, {1.5f, 0, 16}, {3, 0, 20}, {0, 0, 26}});
  bot.app.Step();
  EXPECT_FALSE(FindFirst<KovPointPathDrawer>());
  EXPECT_EQ(bot.Text("Progress"), "5 / 15");
  bot.ChooseOnEndScreen("Won", "Next");

  // Straight at the guard, once, to see what being caught is like.
  bot.StartLevel("Level1");
  EXPECT_EQ(bot.Text("Level"), "Level 2");
  bot.ChaseTheGuard();
  ASSERT_EQ(failures, 1);
  EXPECT_TRUE(bot.app.RunUntil(
      [&] {
        return distance(bot.Place("Camera").GetPosition(),
                        bot.Place("FollowCamera").GetPosition()) > 0.05f;
      },
      0.5))
      << "the camera shakes";
  EXPECT_TRUE(bot.app.RunUntil([&] { return !bot.app.Get("Play").IsActive(); }, 2));
  bot.ChooseOnEndScreen("Lost", "Retry");

  bot.StartLevel("Level1");
  bot.RunThrough({{0, 0, 5}, {0, 0, 11}});
  // Crates are solid: running into one ends at its face.
  int frames = 0;
  bot.RunTo([] { return Vec3(1.2f, 0, 14); }, [&] { return ++frames > 90; });
  EXPECT_NEAR(bot.Place("Runner").GetPosition().z, 14 - 0.6f - 0.35f, 0.15f);
  bot.RunThrough({{-3.3f, 0, 12}});
  bot.WaitForTheGuardToTurnAway();
  bot.RunThrough({{-3.3f, 0, 18}, {-2, 0, 24}, {-2, 0, 29}, {0, 0, 36}});
  bot.ChooseOnEndScreen("Won", "Next");

  bot.StartLevel("Level2");
  bot.RunThrough({{0, 0, 5}, {-1.5f, 0, 12}, {1.5f, 0, 18}, {-3.3f, 0, 21}});
  bot.WaitForTheGuardToTurnAway();
  bot.RunThrough({{-3.5f, 0, 34}, {-3.5f, 0, 42}, {0, 0, 48}});
  // The last level asks for a rating, over its success screen.
  std::vector<std::string> links;
  Web::SetLinkOpener([&](const std::string& link) { links.push_back(link); });
  ASSERT_TRUE(bot.app.RunUntil([&] { return bot.IsReady("RateUs"); }, 3));
  Tap(bot.app, "Rate");
  EXPECT_TRUE(bot.app.RunUntil([&] { return !bot.app.Get("RateUs").IsActive(); }, 1));
  EXPECT_THAT(links, testing::ElementsAre("market://details?id=com.kovenza.examples.runner"));
  bot.ChooseOnEndScreen("Won", "Next");
  EXPECT_EQ(failures, 1);

  // Past the last level the tutorial is left out, and each level keeps its number.
  bot.WaitForStartScreen("Level1");
  EXPECT_EQ(bot.Text("Level"), "Level 2");

  // The list, opened at the start screen, still offers every level played.
  const auto levels = bot.OpenLevelList();
  ASSERT_EQ(levels.size(), 3);
  EXPECT_TRUE(bot.IsShown("Start")) << "the list's button starts no level";
  for (const auto& level : levels) {
    EXPECT_TRUE(level->GetComponent<Button>()->isInteractable) << level->GetValue();
  }
  Tap(bot.app, levels[2]->GetSceneObject());

  // A picked level is the one played: losing it and trying again plays it again.
  bot.StartLevel("Level2");
  EXPECT_EQ(bot.Text("Level"), "Level 3");
  bot.ChaseTheGuard();
  ASSERT_EQ(failures, 2);
  bot.ChooseOnEndScreen("Lost", "Retry");
  bot.WaitForStartScreen("Level2");
  EXPECT_EQ(bot.Text("Level"), "Level 3");

  // The settings open over the start screen and leave it waiting.
  int starts = 0;
  KovMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe([&] { ++starts; });
  Tap(bot.app, "SettingsButton");
  bot.app.RunFor(1);
  EXPECT_TRUE(bot.app.Get("Sound").IsActive());
  Tap(bot.app, "Close");
  bot.app.RunFor(1);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(bot.IsReady("Start"));
  bot.StartLevel("Level2");
  EXPECT_EQ(starts, 1);

  // While a menu is open the level waits: the guard neither walks nor turns.
  bot.app.RunFor(0.5);
  bot.OpenLevelList();
  const Vec3 guardPlace = bot.Place("Guard").GetPosition();
  const Vec3 guardFacing = bot.Place("Guard").GetForward();
  bot.app.RunFor(3);
  EXPECT_THAT(bot.Place("Guard").GetPosition(), IsNear(guardPlace));
  EXPECT_THAT(bot.Place("Guard").GetForward(), IsNear(guardFacing));
  Tap(bot.app, "CloseLevels");
  EXPECT_TRUE(bot.app.RunUntil(
      [&] { return distance(bot.Place("Guard").GetPosition(), guardPlace) > 0.1f; }, 3));

  // A lost level can be skipped for an ad.
  bot.ChaseTheGuard();
  ASSERT_EQ(failures, 3);
  bot.ChooseOnEndScreen("Lost", "SkipLevel");
  bot.StartLevel("Level1");

  bot.app.Restart();
  bot.app.Step();
  bot.StartLevel("Level1");
  EXPECT_EQ(bot.Text("Progress"), "Quest done!");
}

TEST(RunnerExample, OpensNoLevelThatIsStillLocked) {
  RunnerBot bot;
  bot.WaitForStartScreen("TutorialLevel0");
  const auto levels = bot.OpenLevelList();
  EXPECT_FALSE(bot.app.Get("Tutorial").IsActive())
      << "the tap on the list's button starts no level";
  ASSERT_EQ(levels.size(), 3);
  EXPECT_FALSE(levels[1]->GetComponent<Button>()->isInteractable);

  // Centred on the last level, the list's Play button is locked too.
  const Vec2 second = GetScreenCenter(levels[1]->GetSceneObject());
  Drag(bot.app, second, second - Vec2(320, 0), 60);
  bot.app.RunFor(1);
  ASSERT_EQ(bot.app.Get<ScrollSnap>("Row").GetCenteredPanel(), 2);
  EXPECT_FALSE(bot.app.Get<Button>("OpenLevel").isInteractable);
  Tap(bot.app, "OpenLevel");
  Tap(bot.app, levels[2]->GetSceneObject());
  levels[2]->Open();
  bot.app.RunFor(1);
  EXPECT_EQ(RunnerBot::Level(), "TutorialLevel0");
  EXPECT_TRUE(bot.app.Get("Row").IsActive());
}

TEST(RunnerExample, ItsProgramRunsHeadlessWithoutAWord) {
  const TemporaryFolder data;
  const ProcessResult result = RunCommand(
      fmt::format("example-runner --headless --seconds 5 --data-dir {}", data.GetPath().string()));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, "");
}

TEST(RunnerExample, SettingsAreOpenedAndSwitchedByTouch) {
  RunnerBot bot;
  bot.WaitForStartScreen("TutorialLevel0");
  Tap(bot.app, "SettingsButton");
  bot.app.RunFor(1);
  const auto isOn = [&] {
    return bot.app.Get("Sound").GetComponentInChildren<KovGameSettingsMenuItemButtonView>()->IsOn();
  };
  EXPECT_TRUE(isOn());
  Tap(bot.app, "Sound");
  bot.app.RunFor(1);
  EXPECT_FALSE(isOn());
  Tap(bot.app, "Close");
  bot.app.RunFor(1);
  EXPECT_FALSE(bot.app.Get("Close").IsActive());

  // The level had waited behind them.
  EXPECT_FALSE(bot.app.Get("Tutorial").IsActive());
  bot.StartLevel("TutorialLevel0");
  EXPECT_TRUE(bot.app.Get("Tutorial").IsActive());
}

}  // namespace
}  // namespace Testing
