#pragma once

#include <vector>

#include "gameplay/camera/KovCameraBase.h"
#include "runtime/input/InputEvent.h"

namespace Kovenza::Engine::Rendering {

/// Switches cameras from the keyboard.
class KovDebugCameraSwitcher : public Runtime::Component {
 public:
  struct CameraMap {
    static void Describe(Runtime::TypeBuilder<CameraMap>& type);

    Runtime::Key KeyCode = Runtime::Key::None;
    Runtime::Ref<KovCameraBase> Camera;
  };

  static void Describe(Runtime::TypeBuilder<KovDebugCameraSwitcher>& type);

 protected:
  /// Keeps only the first map of each key.
  void OnValidate() override;
  void OnFrame() override;

 private:
  std::vector<CameraMap> _cameraMaps;
};

}  // namespace Kovenza::Engine::Rendering
