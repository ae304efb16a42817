#pragma once

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class SceneObject;

/// Asks what lies under a finger.
namespace Pointer {

/// The topmost canvas element that a touch at `screenPoint` would stop at.
Ref<SceneObject> FindElementAt(Vec2 screenPoint);

/// Whether the touch with this id is on a canvas element; false when there is no such touch.
bool IsTouchOverUi(int touchId);
/// The same for the pointer, pressed or not.
bool IsOverUi();

}  // namespace Pointer
}  // namespace Runtime
