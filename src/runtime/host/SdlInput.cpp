/*
 * Translates SDL events into the engine's input events. Positions of fingers and mouse both become
 * shares of the window first, then pixels counted from the bottom left, so they can be compared
 * with each other. An event without a meaning as input gives an empty result, which the caller
 * skips.
 */
#include "runtime/host/SdlInput.h"

#include <SDL.h>

namespace Runtime {
namespace {

// Keys outside the runs of letters and digits. Android's back button counts as Escape.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_SPACE, Key::Space},       {SDLK_RETURN, Key::Return},
    {SDLK_ESCAPE, Key::Escape},     {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},           {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_LALT, Key::LeftAlt}};

Key ToKey(SDL_Keycode code) {
  // Relies on `Key` listing A to Z and the ten digits without gaps and in order, as SDL's codes
  // do: `SDLK_c` is 2 after `SDLK_a` and becomes `Key::A` + 2.
  const auto after = [](Key first, int steps) { return Key(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
  for (const auto& [named, key] : NamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 sizePoints, Vec2 sizePixels) {
  // SDL counts from the top left: fingers in shares of the window, the mouse in points.
  const auto toPixels = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * sizePixels; };
  const auto finger = [&](FingerAction action) {
    return FingerEvent{event.tfinger.fingerId, action,
                       toPixels({event.tfinger.x, event.tfinger.y})};
  };

  switch (event.type) {
    case SDL_FINGERDOWN:
      return finger(FingerAction::Down);
    case SDL_FINGERMOTION:
      return finger(FingerAction::Move);
    case SDL_FINGERUP:
      return finger(FingerAction::Up);
    case SDL_MOUSEMOTION:
      // Points are divided by the size in points, which must not be 0. In a window of 400 x 300
      // points and 800 x 600 pixels, the point (100, 75) is the share (0.25, 0.25) and becomes the
      // pixel (200, 450).
      return MouseMoveEvent{toPixels(Vec2(event.motion.x, event.motion.y) / sizePoints)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& click = event.button;
      if (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT) break;
      return MouseButtonEvent{
          click.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
          event.type == SDL_MOUSEBUTTONDOWN, toPixels(Vec2(click.x, click.y) / sizePoints)};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = ToKey(event.key.keysym.sym);
      // A held key sends repeated key-downs; dropping them leaves one event for the press and one
      // for the release.
      if (key == Key::None || event.key.repeat) break;
      return KeyEvent{key, event.type == SDL_KEYDOWN};
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      return FocusLostEvent();
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace Runtime
