/*
 * Polls the key of each map every frame and passes the camera of a pressed one to
 * `KovCameraManager`. Maps are handled in list order, so of two keys pressed in the same frame the
 * later map decides.
 */
#include "gameplay/camera/KovDebugCameraSwitcher.h"

#include <set>

#include "gameplay/camera/KovCameraManager.h"
#include "runtime/input/Input.h"

namespace Kovenza::Engine::Rendering {

void KovDebugCameraSwitcher::CameraMap::Describe(Runtime::TypeBuilder<CameraMap>& type) {
  type.Field("keyCode", &CameraMap::KeyCode).Field("camera", &CameraMap::Camera);
}

void KovDebugCameraSwitcher::Describe(Runtime::TypeBuilder<KovDebugCameraSwitcher>& type) {
  type.Field("cameraMaps", &KovDebugCameraSwitcher::_cameraMaps);
}

void KovDebugCameraSwitcher::OnValidate() {
  std::set<Runtime::Key> seen;
  // `insert` reports false for a key seen before: F1, F2, F1 loses its third map. Maps still at
  // `None` count as duplicates of each other too.
  std::erase_if(_cameraMaps,
                [&](const CameraMap& map) { return !seen.insert(map.KeyCode).second; });
}

void KovDebugCameraSwitcher::OnFrame() {
  for (const CameraMap& map : _cameraMaps) {
    if (Runtime::Input::WasPressed(map.KeyCode)) {
      KovCameraManager::GetInstance()->SetCamera(map.Camera);
    }
  }
}

}  // namespace Kovenza::Engine::Rendering
