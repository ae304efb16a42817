#pragma once

#include <string_view>

#include "runtime/input/InputEvent.h"
#include "support/TestApp.h"

/// Input for tests, sent through the same queue as a window's. Each helper steps the application
/// until what it sent has been seen. Positions are screen pixels.
namespace Testing {

void Send(TestApp& app, const Runtime::InputEvent& event);

void Press(TestApp& app, Runtime::Vec2 position, int finger = 0);
void MoveTo(TestApp& app, Runtime::Vec2 position, int finger = 0);
void Release(TestApp& app, Runtime::Vec2 position, int finger = 0);

void Tap(TestApp& app, Runtime::Vec2 position);
/// Taps the middle of a canvas element, and so hits whatever is on top there.
void Tap(TestApp& app, const Runtime::SceneObject& element);
void Tap(TestApp& app, std::string_view elementName);

/// Presses, moves in `frames` equal steps and releases.
void Drag(TestApp& app, Runtime::Vec2 from, Runtime::Vec2 to, int frames = 10);

/// Down for one frame.
void PressKey(TestApp& app, Runtime::Key key);

Runtime::Vec2 GetScreenCenter(const Runtime::SceneObject& element);

/// A scene file of one object, "Canvas", with these comma-separated children.
ContentFiles::value_type CanvasScene(const std::string& children);

}  // namespace Testing
