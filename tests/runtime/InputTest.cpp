/*
 * Feeds mouse, finger, key and focus events to the input system and checks what game code reads
 * from Input in the frames that follow. Pushed events wait until a frame takes them in, while
 * after a Send the result can be read at once. Presses, releases and touch phases last for one
 * frame, so the order of sends and steps matters in each test.
 */
#include "runtime/input/Input.h"
#include "runtime/input/InputSystem.h"
#include "support/Gestures.h"

namespace Runtime {
namespace {

using namespace Testing;
using enum TouchPhase;
using testing::ElementsAre;

constexpr MouseButton Left = MouseButton::Left;

TEST(Input, TheLeftMouseButtonIsTouchZero) {
  TestApp app;
  Send(app, MouseMoveEvent{{5, 5}});
  // Moving without a button held shifts the pointer but makes no touch.
  EXPECT_TRUE(Input::GetTouches().empty());
  EXPECT_EQ(Input::GetPointerPosition(), Vec2(5, 5));

  Send(app, MouseButtonEvent{Left, true, {10, 10}});
  ASSERT_EQ(Input::GetTouches().size(), 1u);
  EXPECT_EQ(Input::GetTouches()[0].phase, Began);
  EXPECT_TRUE(Input::WasPressed(Left) && Input::IsHeld(Left));

  // Two moves taken in by one frame add up: from (10, 10) by way of (11, 12) to (13, 14) is a
  // delta of (3, 4).
  InputSystem::Current().Push(MouseMoveEvent{{11, 12}});
  Send(app, MouseMoveEvent{{13, 14}});
  EXPECT_EQ(Input::GetTouches()[0].phase, Moved);
  EXPECT_EQ(Input::GetTouches()[0].deltaPosition, Vec2(3, 4));
  EXPECT_FLOAT_EQ(Input::GetTouches()[0].deltaSeconds, FrameSeconds);
  EXPECT_FALSE(Input::WasPressed(Left));

  app.Step();
  EXPECT_EQ(Input::GetTouches()[0].phase, Stationary);
  EXPECT_EQ(Input::GetTouches()[0].deltaPosition, Vec2());

  Send(app, MouseButtonEvent{Left, false, {13, 14}});
  EXPECT_EQ(Input::GetTouches()[0].phase, Ended);
  EXPECT_TRUE(Input::WasReleased(Left) && !Input::IsHeld(Left));
  app.Step();
  EXPECT_TRUE(Input::GetTouches().empty());
}

TEST(Input, OnlyTheFirstFingerIsThePointer) {
  TestApp app;
  Press(app, {10, 10}, 77);
  Press(app, {90, 90}, 3);
  // The raw finger ids 77 and 3 are not passed on; the second finger down becomes touch 1.
  EXPECT_EQ(Input::GetTouches()[1].id, 1);
  EXPECT_FALSE(Input::WasPressed(Left));

  Release(app, {10, 10}, 77);
  MoveTo(app, {95, 95}, 3);
  EXPECT_FALSE(Input::IsHeld(Left));
  // The remaining finger does not inherit the pointer, which stays where the first one lifted.
  EXPECT_EQ(Input::GetPointerPosition(), Vec2(10, 10));
}

TEST(Input, TapsWithinOneFrameAreAllSeen) {
  TestApp app;
  for (const bool isDown : {true, false, true, false}) {
    InputSystem::Current().Push(MouseButtonEvent{Left, isDown, {}});
  }
  std::vector<TouchPhase> phases;
  // All four events are waiting before the first step. Each phase must still get a frame to
  // itself, and the spare frames show that nothing is repeated.
  for (int frame = 0; frame < 6; ++frame) {
    app.Step();
    for (const Touch& touch : Input::GetTouches()) phases.push_back(touch.phase);
  }
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Ended));

  // Down and up within one frame must still count as a press, or a quick key stroke would be lost.
  InputSystem::Current().Push(KeyEvent{Key::C, true});
  Send(app, KeyEvent{Key::C, false});
  EXPECT_TRUE(Input::WasPressed(Key::C));
  app.Step();
  EXPECT_FALSE(Input::WasPressed(Key::C) || Input::IsHeld(Key::C));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  TestApp app;
  Press(app, {10, 10});
  Send(app, KeyEvent{Key::LeftControl, true});
  Send(app, MouseButtonEvent{MouseButton::Right, true, {}});

  Send(app, FocusLostEvent{});
  // No release was sent, so the touch is cancelled rather than ended, while the button reads as
  // released.
  EXPECT_EQ(Input::GetTouches()[0].phase, Cancelled);
  EXPECT_TRUE(Input::WasReleased(Left));
  EXPECT_FALSE(Input::IsHeld(MouseButton::Right) || Input::IsHeld(Key::LeftControl));
}

}  // namespace
}  // namespace Runtime
