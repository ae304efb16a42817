/*
 * Turns SDL events into the engine's input, first by direct conversion and then through the event
 * queue of an offscreen window. The window's handler passes on keys, pauses the app when
 * minimised, and returns false once the user quits.
 */
#include <SDL.h>

#include "runtime/host/SdlInput.h"
#include "runtime/host/Window.h"
#include "runtime/input/Input.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

TEST(SdlInput, PointsAndFingersBecomePixelsFromTheBottomLeftOnADenseScreen) {
  // Two pixels per point, with y counted from the top: the click becomes 135 * 2 = 270 and 1920 -
  // 240 * 2 = 1440. The finger's fractions give 0.25 * 1080 and 0.75 * 1920, the same place.
  const Vec2 points(540, 960), pixels(1080, 1920);
  const SDL_Event click{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 240}};
  const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.25f}};
  EXPECT_THAT(std::get<MouseButtonEvent>(ToInputEvent(click, points, pixels).value()).position,
              IsNear(Vec2(270, 1440)));
  EXPECT_THAT(std::get<FingerEvent>(ToInputEvent(touch, points, pixels).value()).position,
              IsNear(Vec2(270, 1440)));
}

TEST(WindowEvents, ReachTheInputPauseTheGameAndCloseIt) {
  TestApp app;
  Window window = Window::CreateOffscreen();
  const auto send = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    return window.HandleEvents(app.GetApplication());
  };

  EXPECT_TRUE(send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_3}}}));
  // The key counts as pressed only in the frame that follows the event.
  app.Step();
  EXPECT_TRUE(Input::WasPressed(Key::Digit3));

  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(app.GetApplication().IsPaused());
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  EXPECT_FALSE(app.GetApplication().IsPaused());

  EXPECT_FALSE(send({.type = SDL_QUIT}));
}

}  // namespace
}  // namespace Testing
