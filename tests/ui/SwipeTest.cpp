/*
 * Feeds simulated touches to two separate swipe detectors. The first reports a direction, either
 * during the drag or once on release; the second reports where a touch began and, on release, the
 * way back and the time taken.
 */
#include "support/Gestures.h"
#include "ui/UIModule.h"
#include "ui/swipe/KovDirectionalSwipeDetector.h"
#include "ui/swipe/KovSwipeDetector.h"

namespace Kovenza::Engine {
namespace {

using namespace Testing;
using enum Input::KovSwipeDirection;
using Runtime::Vec2;

constexpr Vec2 Start{100, 100};

TEST(DirectionalSwipes, AreToldApartByTheLongerAxis) {
  const struct {
    bool onlyAfterRelease;
    Vec2 movement;
    int frames;
    // A swipe needs more than 20 units along one axis: {20, 20} gives none although it is 28 long,
    // and 20.5 gives one. On a tie such as {30, 30} the horizontal axis wins. Dragging 100 in 4
    // frames moves 25 a frame, hence four swipes, or one when waiting for release.
    std::vector<Input::KovSwipeDirection> swipes;
  } cases[] = {{false, {20, 20}, 1, {}},      {false, {0, 20.5f}, 1, {Up}},
               {false, {30, 30}, 1, {Right}}, {false, {-30, 30}, 1, {Left}},
               {false, {0, -25}, 1, {Down}},  {false, {100, 0}, 4, {Right, Right, Right, Right}},
               {true, {100, 0}, 4, {Right}}};
  for (const auto& [onlyAfterRelease, movement, frames, swipes] : cases) {
    // The full type name tells this detector from the other class called KovSwipeDetector.
    TestApp app(
        {.registerTypes = RegisterUI,
         .files = {CanvasScene(fmt::format(
             R"({{"name": "Detector", "components": {{"Kovenza.Engine.Input.KovSwipeDetector":
                         {{"detectSwipeOnlyAfterRelease": {}}}}}}})",
             onlyAfterRelease))}});
    std::vector<Input::KovSwipeDirection> seen;
    Vec2 anchor = Start;
    app.Get<Input::KovSwipeDetector>("Detector")
        .OnSwipe.Subscribe([&](const Input::KovSwipeData& swipe) {
          seen.push_back(swipe.Direction);
          // EndPosition is where the swipe began and StartPosition the newest point, so
          // consecutive swipes link up: 100 to 125, then 125 to 150.
          EXPECT_EQ(swipe.EndPosition, std::exchange(anchor, swipe.StartPosition));
        });
    Drag(app, Start, Start + movement, frames);
    EXPECT_EQ(seen, swipes);
  }
}

TEST(TimedSwipes, ReportTheFirstFingerUnlessItBeganOnTheCanvas) {
  TestApp app(
      {.files = {CanvasScene(
           R"({"name": "Ok", "components": {"CanvasRect": {"size": 80}, "Button": {}}})")}});
  const auto detector = app.Add<KovSwipeDetector>();
  std::vector<Vec2> reports;
  detector->OnSwipeStarted.Subscribe([&](Vec2 position) { reports.push_back(position); });
  detector->OnSwipe.Subscribe([&](Vec2 back, float seconds) {
    reports.push_back(back);
    EXPECT_NEAR(seconds, 3 * FrameSeconds, 1e-4f);
  });

  // Starts on the button, so it must add nothing to the reports.
  Drag(app, GetScreenCenter(app.Get("Ok")), Start);
  Press(app, Start);
  Press(app, {5, 5}, 1);
  Release(app, {50, 5}, 1);
  // Three frames after the first press. The vector points from the release back to the start, so
  // moving by (30, 40) reports (-30, -40); the second finger is ignored.
  Release(app, Start + Vec2(30, 40));
  EXPECT_THAT(reports, testing::ElementsAre(Start, Vec2(-30, -40)));
}

}  // namespace
}  // namespace Kovenza::Engine
