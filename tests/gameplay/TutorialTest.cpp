/*
 * Walks a tutorial overlay with simulated touches, from its opening text through its steps to its
 * closing text. The scene is built around a list of step definitions, and a handler on each item
 * sets the step's text, so the info panel shows which step is running. Ok begins the tour and
 * closes it at the end. In between, a tap on the step's target completes it and a tap elsewhere
 * quits, unless the step is not handled automatically.
 */
#include "gameplay/GameplayModule.h"
#include "gameplay/tutorial/KovTutorialController.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/Button.h"
#include "support/Gestures.h"

namespace {

using namespace Kovenza::Engine::Tutorial;
using namespace Runtime;
using namespace Testing;

/// An overlay with these step definitions, over targets to point at.
std::string Screen(const std::string& definitions) {
  // The panel serves as both the info box and its text. The hand starts inactive, so its being
  // shown is the work of a step.
  return R"({"objects": [{"components": {"Canvas": {}}, "children": [
  {"name": "Shop", "components": {"CanvasRect": {"position": [-150, 300], "size": 80},
                                  "KovTutorialItem": {}}},
  {"name": "Bag", "components": {"CanvasRect": {"position": [150, 300], "size": 80},
    "KovTutorialItem": {"target": "."}, "KovTutorialItemIdentifier": {"id": "bag"}}},
  {"name": "Walk", "components": {"KovTutorialItem": {"target": "Shop"}}},
  {"name": "Retired", "components": {"KovTutorialItem": {"isEnabled": false}}},
  {"name": "Low", "components": {"CanvasRect": {"position": [0, -200]}}},
  {"name": "Overlay", "components": {"KovTutorialController": {
      "pnlInfo": "Panel", "btnOk": "Ok", "btnQuit": "Quit", "txtInfo": "Panel", "txtTitle": "Title",
      "indicator": "Hand", "tutorialItemDefinitions": [)" +
         definitions + R"(]}},
   "children": [
    {"name": "Panel", "components": {"CanvasRect": {"size": 200}, "Label": {"text": "Welcome"}}},
    {"name": "Title", "components": {"CanvasRect": {}, "Label": {}}},
    {"name": "Hand", "active": false, "components": {"CanvasRect": {"size": 20}}},
    {"name": "Ok", "components": {"CanvasRect": {"position": [0, -350], "size": 80}, "Button": {}}},
    {"name": "Quit", "components": {"CanvasRect": {"position": 220, "size": 40}, "Button": {}}}]}
]}]})";
}

// The steps that run find their items by target, by name and by reference.
constexpr const char* Tour = R"(
    {"target": "Shop", "pnlInfoPoint": "Low", "indicatorPoint": "Shop"},
    {"tutorialItem": "Walk", "isEnabled": false},
    {"tutorialItem": "Retired"},
    {"id": "bag", "pnlInfoPoint": "Low", "indicatorPoint": "Bag"},
    {"tutorialItem": "Walk", "isAutoHandled": false, "pnlInfoPoint": "Low", "indicatorPoint": "Low"})";

/// Gives its step a text as it starts.
class Narrator : public KovTutorialItemHandlerBase {
 public:
  // Makes the step complete inside its own start, before the call that started it has returned.
  bool isAlreadyDone = false;
  int completions = 0;

 protected:
  void WhenStarted() override {
    GetTutorialItem()->Text = "About " + GetSceneObject().GetName();
    if (isAlreadyDone) GetTutorialItem()->Complete();
  }
  void WhenCompleted() override { ++completions; }
};

class Tutorial : public testing::Test {
 protected:
  Tutorial() {
    // The handlers must be in place before Ok is tapped, or the first step would start without its
    // text.
    for (const char* name : {"Shop", "Bag", "Walk"}) app.Get(name).AddComponent<Narrator>();
    app.Get<KovTutorialController>("Overlay").SetLastInfoText("Done");
    app.Step();
  }

  std::string Info() { return app.Get<Label>("Panel").text; }
  Vec2 At(const char* name) { return GetScreenCenter(app.Get(name)); }
  bool IsShown(const char* name) { return app.Get(name).IsActive(); }

  TestApp app{
      {.registerTypes = Kovenza::RegisterGameplay, .files = {{"Ui.scene.json", Screen(Tour)}}}};
};

TEST_F(Tutorial, IsWalkedByTouchesFromTheOpeningTextToTheClosingOne) {
  EXPECT_EQ(Info(), "Welcome");
  Tap(app, "Ok");
  EXPECT_EQ(Info(), "About Shop");
  // Ok is hidden while the steps run and comes back with the closing text.
  EXPECT_FALSE(IsShown("Ok"));
  EXPECT_THAT(At("Hand"), IsNear(At("Shop")));
  EXPECT_THAT(At("Panel"), IsNear(At("Low")));

  // A press on the target counts even if the finger then moves.
  Drag(app, At("Shop"), {5, 5});
  EXPECT_EQ(Info(), "About Bag");
  EXPECT_THAT(At("Hand"), IsNear(At("Bag")));
  EXPECT_EQ(app.Get<Narrator>("Shop").completions, 1);
  Tap(app, "Bag");

  // This step is not handled automatically. Neither a tap on its target nor one elsewhere
  // completes it or quits, so it waits for Complete.
  Tap(app, "Shop");
  Tap(app, Vec2(5, 5));
  EXPECT_EQ(Info(), "About Walk");
  app.Get<KovTutorialItem>("Walk").Complete();
  EXPECT_EQ(Info(), "Done");
  // Closing text and no hand: the steps switched off in their definition or on their item were
  // passed over.
  EXPECT_FALSE(IsShown("Hand"));
  Tap(app, "Ok");
  EXPECT_FALSE(IsShown("Overlay"));
}

TEST_F(Tutorial, QuitsOnATapElsewhereAndStartsOverWhenOpenedAgain) {
  const Vec2 home = At("Panel");
  Tap(app, "Ok");
  Tap(app, "Shop");
  // The first tap completed the Shop step, so Shop is now outside the Bag step's target and
  // tapping it quits.
  Tap(app, "Shop");
  EXPECT_FALSE(IsShown("Overlay"));
  // The step that was under way is done later, with the overlay closed.
  app.Get<KovTutorialItem>("Bag").Complete();
  // A late completion must not start the next step on a closed overlay.
  EXPECT_FALSE(IsShown("Hand"));

  app.Get("Overlay").SetActive(true);
  app.Step();
  // The steps moved the panel to Low, so opening the overlay again has to put it back.
  EXPECT_THAT(At("Panel"), IsNear(home));
  Tap(app, "Ok");
  EXPECT_EQ(Info(), "About Shop");
}

TEST_F(Tutorial, ShowsTheClosingTextAfterALastStepThatCompletesAsItStarts) {
  // One tap on Ok then runs through all the steps in nested calls. The last of them must not write
  // "About Walk" over the closing text on its way out.
  for (const char* name : {"Shop", "Bag", "Walk"}) app.Get<Narrator>(name).isAlreadyDone = true;
  Tap(app, "Ok");
  EXPECT_EQ(Info(), "Done");
}

TEST(TutorialEnd, TakesTapsNeitherForQuittingNorForTheLastStepAgain) {
  const std::string step = R"({"target": "Shop", "pnlInfoPoint": "Low", "indicatorPoint": "Shop"})";
  TestApp app{
      {.registerTypes = Kovenza::RegisterGameplay, .files = {{"Ui.scene.json", Screen(step)}}}};
  app.Get<KovTutorialController>("Overlay").SetLastInfoText("Done");
  app.Step();
  int quits = 0;
  int completions = 0;
  app.Get<Button>("Quit").Clicked.Subscribe([&] { ++quits; });
  app.Get<KovTutorialItem>("Shop").OnCompleted.Subscribe([&] { ++completions; });

  Tap(app, "Ok");
  Tap(app, "Shop");
  // The tour is over after the first tap on Shop. This tap would complete the step a second time
  // and the next would quit, if the overlay still listened.
  Tap(app, "Shop");
  Tap(app, Vec2(5, 5));
  EXPECT_EQ(app.Get<Label>("Panel").text, "Done");
  EXPECT_EQ(completions, 1);
  Tap(app, "Ok");
  EXPECT_FALSE(app.Get("Overlay").IsActive());
  // Closing with Ok must not pass through the Quit button.
  EXPECT_EQ(quits, 0);
}

}  // namespace
