/*
 * Builds small canvases from JSON and checks their layout, touch handling and drawing. Gestures
 * are sent at screen points, after which the tests read bounds, control values or recorded clicks.
 * Drawing is judged by the area of the triangles in the draw list instead of by pixels. The
 * coordinates assume a screen of 540 by 960 with y pointing up, until a test resizes it.
 */
#include "runtime/canvas/Canvas.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/DrawList.h"
#include "runtime/canvas/Image.h"
#include "runtime/canvas/Pointer.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/canvas/controls/Joystick.h"
#include "runtime/canvas/controls/ScrollSnap.h"
#include "runtime/canvas/controls/Toggle.h"
#include "runtime/core/Screen.h"
#include "support/Gestures.h"

namespace Runtime {
namespace {

using namespace Testing;

constexpr Vec2 Middle{270, 480};

TestSetup OnCanvas(const std::string& children) { return {.files = {CanvasScene(children)}}; }

// Steps once so that the layout can take up the new size before anything is read.
void Resize(TestApp& app, int width, int height) {
  Screen::Current() = {width, height};
  app.Step();
}

/// The screen area that the draw list covers, weighted by opacity.
float MeasureInk() {
  DrawList list;
  DrawCanvases(list);
  float ink = 0;
  for (std::size_t i = 0; i < list.vertices.size(); i += 3) {
    const DrawVertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
    const Vec2 u = b.position - a.position, v = c.position - a.position;
    // Half the cross product is the triangle's area, and the absolute value makes the winding
    // irrelevant. Triangles that overlap count twice.
    ink += std::abs(u.x * v.y - u.y * v.x) / 2 * (a.color.a + b.color.a + c.color.a) / 3;
  }
  return ink;
}

constexpr const char* Hud = R"(
  {"name": "Bar", "components": {"CanvasRect":
     {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-20, 100]}},
   "children": [{"name": "Icon", "components": {"CanvasRect":
     {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "position": [-30, 0], "size": 40}}}]})";

TEST(Canvas, AnchorsFollowTheScreen) {
  TestApp app(OnCanvas(Hud));
  // A negative size insets a stretched rect: 540 - 20 = 520 wide, starting at 10. The pivot at the
  // top puts its upper edge at 960.
  EXPECT_EQ(app.Get<CanvasRect>("Bar").GetScreenBounds(), (Rect{10, 860, 520, 100}));
  // Its centre is 30 left of the bar's right edge at 530, so it spans 480 to 520.
  EXPECT_EQ(app.Get<CanvasRect>("Icon").GetScreenBounds(), (Rect{480, 890, 40, 40}));

  // The layout must follow the screen for inactive objects too.
  app.Get("Bar").SetActive(false);
  Resize(app, 2000, 1920);
  // The doubled height scales everything by 2, leaving a canvas 1000 units wide: (1000 - 20) * 2 =
  // 1960.
  EXPECT_EQ(app.Get<CanvasRect>("Bar").GetScreenBounds(), (Rect{20, 1720, 1960, 200}));
  EXPECT_EQ(app.Get<CanvasRect>("Icon").GetScreenBounds(), (Rect{1880, 1780, 80, 80}));
}

TEST(Canvas, WhatCodeSetsOnTheTransformSticks) {
  TestApp app(OnCanvas(Hud));
  Transform& icon = app.Get("Icon").GetTransform();
  icon.SetParent(app.Get("Canvas").GetTransform());
  icon.SetPosition({100, 200, 7});
  app.Step(2);
  EXPECT_THAT(icon.GetPosition(), IsNear(Vec3(100, 200, 7)));
  // 15 off the centre on both axes, within the half size of 20.
  EXPECT_TRUE(icon.GetComponent<CanvasRect>()->Contains({115, 185}));

  Resize(app, 640, 960);
  // The anchor on the right edge moved by 100 with the wider screen, and the icon keeps its
  // distance from it.
  EXPECT_THAT(icon.GetPosition(), IsNear(Vec3(200, 200, 7)));
}

class CanvasClicks : public testing::Test {
 protected:
  CanvasClicks() {
    for (const char* name : {"Back", "Front"}) {
      app.Get<Button>(name).Clicked.Subscribe([this, name] { _clicks += name; });
    }
  }

  // Empties the record, so each check sees only the clicks since the last one.
  std::string TakeClicks() { return std::exchange(_clicks, {}); }

  TestApp app{OnCanvas(R"(
    {"name": "Back", "components": {"CanvasRect": {"size": 300}, "Canvas": {"sortingOrder": -1}, "Button": {}}},
    {"name": "Panel", "components": {"CanvasGroup": {}}, "children": [
      {"name": "Front", "components": {"CanvasRect": {"size": 100}, "Button": {}}, "children": [
        {"name": "Badge", "components": {"CanvasRect": {"position": [60, 0], "size": 40}, "Image": {}}}]}]},
    {"name": "Caption", "components": {"CanvasRect": {"size": 500}, "Label": {"text": "Hi"}}})")};

 private:
  std::string _clicks;
};

TEST_F(CanvasClicks, LandOnTheTopmostControlThatTakesThem) {
  const auto tap = [&](Vec2 offset = {}) {
    Tap(app, Middle + offset);
    return TakeClicks();
  };
  EXPECT_EQ(tap(), "Front");
  // Lands on the badge, outside the front button's own 50. The badge takes no clicks itself, so
  // its parent gets this one.
  EXPECT_EQ(tap({70, 0}), "Front");
  EXPECT_EQ(tap({-70, 0}), "Back");
  // Only the caption lies here, and a label does not catch touches.
  EXPECT_EQ(tap({200, 0}), "");
  EXPECT_FALSE(Pointer::IsOverUi());

  auto& group = app.Get<CanvasGroup>("Panel");
  group.isInteractable = false;
  // A group that is not interactable still blocks: the tap neither clicks the front button nor
  // falls through to the one behind.
  EXPECT_EQ(tap(), "");
  EXPECT_TRUE(Pointer::IsTouchOverUi(0));
  group.blocksRaycasts = false;
  EXPECT_EQ(tap(), "Back");
  group.isInteractable = group.blocksRaycasts = true;

  app.Get("Panel").GetTransform().SetLocalScale(Vec3(0));
  // Scaled to nothing, the front button has no area left to hit.
  EXPECT_EQ(tap(), "Back");
  app.Get("Panel").GetTransform().SetLocalScale(Vec3(1));

  app.Get<Canvas>("Back").sortingOrder = 1;
  EXPECT_EQ(tap(), "Back");
}

TEST_F(CanvasClicks, NeedAPressAndAReleaseOnTheSameLiveControl) {
  // Pressed on the front button and released on the back one, which clicks neither.
  Drag(app, Middle, Middle - Vec2(100, 0));

  Press(app, Middle);
  // Losing focus drops the press, so no click may come of it.
  Send(app, FocusLostEvent{});

  Press(app, Middle);
  Destroy(app.Get("Front"));
  app.Step();
  // The back button now lies under the finger but was not the one pressed.
  Release(app, Middle);

  EXPECT_EQ(TakeClicks(), "");
}

TEST(Toggle, FlipsAloneAndExcludesInAGroup) {
  TestApp app(OnCanvas(R"(
    {"name": "Alone", "components": {"CanvasRect": {"size": 50}, "Toggle": {"isOn": true, "checkmark": "Tick"}},
     "children": [{"name": "Tick"}]},
    {"components": {"ToggleGroup": {}}, "children": [
      {"name": "A", "components": {"CanvasRect": {"position": -100, "size": 50}, "Toggle": {"isOn": true}}},
      {"name": "B", "components": {"CanvasRect": {"position": 100, "size": 50}, "Toggle": {}}}]})"));
  Tap(app, "Alone");
  EXPECT_FALSE(app.Get("Tick").IsActive());

  Tap(app, "B");
  // A second tap on the chosen toggle must not leave the group with none on.
  Tap(app, "B");
  EXPECT_FALSE(app.Get<Toggle>("A").isOn.Get());
  EXPECT_TRUE(app.Get<Toggle>("B").isOn.Get());
}

TEST(Joystick, FollowsOneFingerToItsRimAndSpringsBack) {
  TestApp app(OnCanvas(R"(
    {"name": "Stick", "components": {"CanvasRect": {"size": 100}, "Joystick": {"handle": "Handle"}},
     "children": [{"name": "Handle"}]})"));
  const auto& stick = app.Get<Joystick>("Stick");
  const auto value = [&] { return Vec2(stick.GetHorizontal(), stick.GetVertical()); };

  Press(app, Middle + Vec2(25, 0));
  // The second finger must not take over the stick from the first.
  Press(app, Middle - Vec2(25, 0), 1);
  EXPECT_THAT(value(), IsNear(Vec2(0.5f, 0)));
  MoveTo(app, Middle + Vec2(120, -160));
  // The finger is 200 from the centre, far past the rim at 50, so the value is cut to length 1 and
  // keeps its direction: 120 / 200 and -160 / 200.
  EXPECT_THAT(value(), IsNear(Vec2(0.6f, -0.8f)));
  // The handle stops at the rim: 50 times the value.
  EXPECT_THAT(app.Get("Handle").GetTransform().GetLocalPosition(), IsNear(Vec3(30, -40, 0)));
  Release(app, Middle + Vec2(120, -160));
  EXPECT_EQ(value(), Vec2());
}

TEST(ScrollSnap, TakesDragsFromItsButtonsAndComesToRestOnAPanel) {
  TestApp app(OnCanvas(R"(
    {"name": "Row", "components": {"CanvasRect": {"size": [400, 200]}, "ScrollSnap": {"pitch": 200}},
     "children": [{"name": "Panel", "components": {"CanvasRect": {"size": 180}, "Button": {}}}]})"));
  auto& row = app.Get<ScrollSnap>("Row");
  // With the panel already in the row this makes five, numbered 0 to 4.
  for (int i = 0; i < 4; ++i) row.AddPanel(app.Get("Panel"));
  int clicks = 0;
  for (const auto& panel : row.GetPanels()) {
    panel->GetComponent<Button>()->Clicked.Subscribe([&] { ++clicks; });
  }

  // The second panel spans 110 to 290 from the middle, but the row's view ends at 200.
  Tap(app, Middle + Vec2(240, 0));
  EXPECT_EQ(clicks, 0) << "a panel's part outside the view is not hit";

  const struct {
    float pixels;
    int frames, panel;
  } drags[] = {{-60, 60, 0}, {-140, 60, 1}, {-80, 4, 2}, {2000, 60, 0}};
  for (const auto& [pixels, frames, panel] : drags) {
    Drag(app, Middle, Middle + Vec2(pixels, 0), frames);
    app.RunFor(1);
    EXPECT_EQ(row.GetCenteredPanel(), panel) << pixels;
    EXPECT_THAT(GetScreenCenter(*row.GetPanels()[panel]), IsNear(Middle, 0.1f));
  }
  // Every drag began on a button, yet none of them counts as a click.
  EXPECT_EQ(clicks, 0);

  row.GoToPanel(99);
  app.RunFor(1);
  // An index past the end goes to the last panel.
  EXPECT_EQ(row.GetCenteredPanel(), 4);
  Tap(app, Middle);
  EXPECT_EQ(clicks, 1);
}

TEST(Image, CoversWhatItsShapeFillAndGroupSay) {
  TestApp app(OnCanvas(R"(
    {"name": "Box", "components": {"CanvasRect": {"size": 200}, "Image": {}, "CanvasGroup": {}}})"));
  constexpr float square = 200 * 200, disc = 3.1416f * 100 * 100;
  using enum FillMethod;
  const struct {
    float radius;
    FillMethod method;
    float fill, alpha, ink;
  } cases[] = {{0, Horizontal, 1, 1, square},
               {999, Horizontal, 1, 1, disc},
               {0, Horizontal, 0.3f, 1, square * 0.3f},
               {0, Vertical, 0.3f, 0.5f, square * 0.15f},
               {100, Radial, 0.2f, 1, disc * 0.2f},
               {100, Radial, 0.9f, 1, disc * 0.9f},
               {0, Horizontal, 0, 1, 0}};
  auto& image = app.Get<Image>("Box");
  for (const auto& [radius, method, fill, alpha, ink] : cases) {
    image.cornerRadius = radius;
    image.fillMethod = method;
    image.SetFillAmount(fill);
    app.Get<CanvasGroup>("Box").SetAlpha(alpha);
    // The 1% leaves room for a disc made of triangles. With a fill of 0 it leaves none: nothing at
    // all may be drawn.
    EXPECT_NEAR(MeasureInk(), ink, ink * 0.01f);
  }
}

}  // namespace
}  // namespace Runtime
