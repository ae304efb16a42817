/*
 * Tests the stand-alone views, mostly on small canvas scenes written as JSON: fading, the boot
 * screen, button pulses, the percentage label, tabs and the flexible grid. A test builds its own
 * app, triggers a view by call, tap or changed value, advances time where needed and compares the
 * visible result.
 */
#include "runtime/canvas/Canvas.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/Image.h"
#include "runtime/canvas/Label.h"
#include "runtime/core/Time.h"
#include "support/Gestures.h"
#include "ui/UIModule.h"
#include "ui/views/KovBootView.h"
#include "ui/views/KovButtonViewBase.h"
#include "ui/views/KovFlexibleGridLayoutGroupView.h"
#include "ui/views/KovTabsView.h"

namespace Kovenza::Engine::Presentation::View {
namespace {

using namespace Runtime;
using namespace Testing;

TestSetup OnCanvas(const std::string& children) {
  return {.registerTypes = RegisterUI, .files = {CanvasScene(children)}};
}

/// Active, alpha, interactable, blocking.
using ViewState = std::tuple<bool, float, bool, bool>;

ViewState GetState(KovBaseView& view) {
  const CanvasGroup& group = view.GetCanvasGroup();
  return {view.GetSceneObject().IsActive(), group.GetAlpha(), group.isInteractable,
          group.blocksRaycasts};
}

TEST(KovBaseView, FadesInRealTimeAndFinishesTheFadeItInterrupts) {
  TestApp app;
  KovBaseView& view = *app.Add<KovBaseView>();
  // Stops scaled time, so the fades below can finish only if they run on real time.
  Time::SetScale(0);

  view.Hide();
  // Interaction ends at once, but the view stays active and keeps blocking input until the fade is
  // over.
  EXPECT_EQ(GetState(view), ViewState(true, 1, false, true));
  app.RunFor(0.1);
  view.Show();
  // Show first completes the running fade-out, which sets alpha to 0 and stops blocking, and then
  // fades in from there. Blocking returns when that fade ends.
  EXPECT_EQ(GetState(view), ViewState(true, 0, true, false));
  app.RunFor(0.3);
  EXPECT_EQ(GetState(view), ViewState(true, 1, true, true));

  view.Show();
  view.Hide();
  app.RunFor(0.3);
  EXPECT_EQ(GetState(view), ViewState(false, 0, false, false));

  view.ShowInstantly();
  // The instant variant sets the flags and activates the object but leaves alpha at the 0 of the
  // earlier fade-out.
  EXPECT_EQ(GetState(view), ViewState(true, 0, true, true));
  view.CanChangeVisibilitySelf = false;
  // With CanChangeVisibilitySelf off, hiding changes the flags and leaves the object active.
  view.HideInstantly();
  EXPECT_EQ(GetState(view), ViewState(true, 0, false, false));
}

TEST(KovBootView, RisesAboveTheActiveCanvases) {
  TestApp app(OnCanvas(R"(
    {"name": "Splash", "components": {"KovBootView": {}, "CanvasGroup": {"alpha": 0}}},
    {"components": {"Canvas": {"sortingOrder": 7}}},
    {"active": false, "components": {"Canvas": {"sortingOrder": 50}}})"));
  // One above the highest active canvas, 7 + 1; the inactive canvas at 50 does not count.
  EXPECT_EQ(app.Get<Canvas>("Splash").sortingOrder, 8);
  EXPECT_EQ(app.Get<CanvasGroup>("Splash").GetAlpha(), 1);
}

class CountingButtonView : public KovButtonViewBase {
 public:
  // Shared so that the count can still be read after the view has been destroyed.
  std::shared_ptr<int> clicks = std::make_shared<int>();

 protected:
  void HandleOnClick() override { ++*clicks; }
};

TEST(KovButtonViewBase, ActsOnceThePulseOfTheLastClickIsOver) {
  TestApp app(
      OnCanvas(R"({"name": "Ok", "components": {"CanvasRect": {"size": 80}, "Button": {}}})"));
  const auto view = app.Get("Ok").AddComponent<CountingButtonView>();
  const auto clicks = view->clicks;

  Tap(app, "Ok");
  app.RunFor(0.15);
  Tap(app, "Ok");
  app.RunFor(0.2);
  // 0.35 seconds after the first tap its pulse would be over, but the second tap cut it short and
  // started anew. So two quick taps count as one click, unlike on the settings menu's sound
  // switch, where both count.
  EXPECT_EQ(*clicks, 0);
  app.RunFor(0.5);
  EXPECT_EQ(*clicks, 1);
  // The cut-short pulse does not leave its size behind.
  EXPECT_EQ(app.Get("Ok").GetTransform().GetLocalScale(), Vec3(1));

  Tap(app, "Ok");
  // Destroyed in mid-pulse, the view must not deliver the pending click.
  Destroy(view);
  app.RunFor(0.5);
  EXPECT_EQ(*clicks, 1);
}

TEST(KovImagePercentView, WritesTheTruncatedPercentageWhenItChanges) {
  TestApp app(
      OnCanvas(R"({"name": "Bar", "components": {"Image": {"fillAmount": 0.999}, "Label": {},
    "KovImagePercentView": {"format": "{0}%", "text": ".", "image": "."}}})"));
  std::string& text = app.Get<Label>("Bar").text;
  // 0.999 is cut down to 99, not rounded up to 100.
  EXPECT_EQ(text, "99%");
  // A marker that would be overwritten if the view wrote its text on a step without a change.
  text = "untouched";
  app.Step();
  EXPECT_EQ(text, "untouched");
  app.Get<Image>("Bar").SetFillAmount(1);
  app.Step();
  EXPECT_EQ(text, "100%");
}

TEST(KovTabsView, TogglesSwitchPagesAndIndicesSwitchTabs) {
  TestApp app(OnCanvas(R"(
    {"name": "PageA"}, {"name": "PageB"},
    {"name": "Tabs", "components": {"ToggleGroup": {}, "KovTabsView": {"Tabs": ["A", "B"]}}, "children": [
      {"name": "A", "components": {"CanvasRect": {"position": -50, "size": 50}, "Toggle": {"isOn": true},
                                   "KovTabView": {"Content": "PageA", "Toggle": "."}}},
      {"name": "B", "components": {"CanvasRect": {"position": 50, "size": 50}, "Toggle": {},
                                   "KovTabView": {"Content": "PageB", "Toggle": "."}}}]})"));
  const auto active = [&](const char* first, const char* second) {
    return std::pair(app.Get(first).IsActive(), app.Get(second).IsActive());
  };
  EXPECT_EQ(active("PageA", "PageB"), std::pair(true, false));
  Tap(app, "B");
  EXPECT_EQ(active("PageA", "PageB"), std::pair(false, true));

  auto& tabs = app.Get<Pebblerun::Engine::Presentation::View::KovTabsView>("Tabs");
  // Indices act on the tab objects themselves, so this checks A and B rather than their pages.
  tabs.SetActiveTab(1);
  EXPECT_EQ(active("A", "B"), std::pair(false, true));
  // An index past the last tab leaves none active.
  tabs.SetActiveTab(2);
  EXPECT_EQ(active("A", "B"), std::pair(false, false));
}

TEST(KovFlexibleGridLayout, ShapesAndFillsTheGrid) {
  // The grid is 300 by 200 with its top left corner at the screen's origin; the last child is
  // checked.
  const struct {
    const char* fields;
    // Uniform takes the square root of the child count, rounded up: 5 children give 3 by 3. Hidden
    // children count towards the shape but take no cell, so with 1 hidden and 4 shown the grid is
    // still 3 by 3 and the last child sits in the first column of the second row.
    int hidden, shown, columns, rows;
    // Fitted axes divide the space left after padding and spacing: (300 - 20 - 2 * 4) / 3 = 90.667
    // wide, and the third column starts at 10 + 2 * 94.667 = 199.333. Other axes keep CellSize.
    // With 0 rows nothing is laid out, so the child keeps its size of 10 around the corner, from
    // (-5, 5).
    Vec2 topLeft, size;
  } cases[] = {{R"("FitType": "Uniform")", 0, 5, 3, 3, {100, -66.667f}, {100, 66.667f}},
               {R"("FitType": "Uniform")", 1, 4, 3, 3, {0, -66.667f}, {100, 66.667f}},
               {R"("FitType": "Width")", 0, 5, 3, 2, {100, -30}, {100, 30}},
               {R"("FitType": "Height")", 0, 5, 2, 3, {0, -133.333f}, {40, 66.667f}},
               {R"("FitType": "FixedColumns", "Columns": 2)", 0, 7, 2, 4, {0, -90}, {40, 30}},
               {R"("FitType": "FixedRows", "Rows": 1, "IsFitX": true, "Spacing": 4,
          "padding": {"left": 10, "right": 10, "top": 5})",
                0,
                3,
                3,
                1,
                {199.333f, -5},
                {90.667f, 30}},
               {R"("FitType": "FixedRows", "Rows": 0)", 0, 2, 0, 0, {-5, 5}, {10, 10}}};

  for (const auto& [fields, hidden, shown, columns, rows, topLeft, size] : cases) {
    SCOPED_TRACE(fields);
    std::string children;
    for (int i = 0; i < hidden + shown; ++i) {
      // Hidden children come first, so the last child is a shown one.
      children += fmt::format(
          R"({}{{"active": {}, "components": {{"CanvasRect": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "size": 10}}}}}})",
          i > 0 ? "," : "", i >= hidden);
    }
    // Doubled braces are literal ones in the pattern. The fields and children are passed as
    // arguments, so theirs stay single.
    TestApp app(OnCanvas(fmt::format(
        R"({{"name": "Grid", "children": [{}], "components": {{
          "CanvasRect": {{"anchorMin": 0, "anchorMax": 0, "pivot": [0, 1], "size": [300, 200]}},
          "KovFlexibleGridLayoutGroupView": {{"CellSize": [40, 30], {}}}}}}})",
        children, fields)));

    const auto& grid = app.Get<KovFlexibleGridLayoutGroupView>("Grid");
    EXPECT_EQ(std::pair(grid.GetColumns(), grid.GetRows()), std::pair(columns, rows));
    const Rect last = grid.GetComponentsInChildren<CanvasRect>().back()->GetScreenBounds();
    // A rect's y is its bottom edge, so the height is added to get the top one; rows further down
    // have more negative values.
    EXPECT_THAT(Vec2(last.x, last.y + last.height), IsNear(topLeft));
    EXPECT_THAT(last.GetSize(), IsNear(size));
  }
}

}  // namespace
}  // namespace Kovenza::Engine::Presentation::View
