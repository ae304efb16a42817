/*
 * Feeds touches and key strokes to the application one event per frame, so that it sees a press
 * before the matching release. Taps on an element or a name are first resolved to a screen point
 * and then share one press and release, two frames in all.
 */
#include "support/Gestures.h"

#include "runtime/canvas/CanvasRect.h"
#include "runtime/input/InputSystem.h"

namespace Testing {

using namespace Runtime;

void Send(TestApp& app, const InputEvent& event) {
  InputSystem::Current().Push(event);
  app.Step();
}

void Press(TestApp& app, Vec2 position, int finger) {
  Send(app, FingerEvent{finger, FingerAction::Down, position});
}

void MoveTo(TestApp& app, Vec2 position, int finger) {
  Send(app, FingerEvent{finger, FingerAction::Move, position});
}

void Release(TestApp& app, Vec2 position, int finger) {
  Send(app, FingerEvent{finger, FingerAction::Up, position});
}

void Tap(TestApp& app, Vec2 position) {
  Press(app, position);
  Release(app, position);
}

void Tap(TestApp& app, const SceneObject& element) { Tap(app, GetScreenCenter(element)); }

void Tap(TestApp& app, std::string_view elementName) { Tap(app, app.Get(elementName)); }

void Drag(TestApp& app, Vec2 from, Vec2 to, int frames) {
  Press(app, from);
  // Starts at 1 because the press already stands at `from`. With 10 frames the moves reach a tenth
  // of the way, two tenths and so on to `to` itself, 12 frames with press and release.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(app, Lerp(from, to, float(frame) / frames));
  Release(app, to);
}

void PressKey(TestApp& app, Key key) {
  Send(app, KeyEvent{key, true});
  Send(app, KeyEvent{key, false});
}

Vec2 GetScreenCenter(const SceneObject& element) {
  const Rect bounds = element.GetComponent<CanvasRect>()->GetScreenBounds();
  return bounds.GetMin() + bounds.GetSize() / 2.f;
}

ContentFiles::value_type CanvasScene(const std::string& children) {
  return {"Main.scene.json",
          R"({"objects": [{"name": "Canvas", "components": {"Canvas": {}}, "children": [)" +
              children + "]}]}"};
}

}  // namespace Testing
