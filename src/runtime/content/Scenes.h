#pragma once

#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace Runtime {

enum class LoadMode {
  /// Replaces the open scenes. Objects kept across scenes stay.
  Single,
  Additive,
};

/// An entry of the build list.
struct Scene {
  int buildIndex = -1;
  std::string name;  ///< "Level0"
  std::string path;  ///< "Scenes/Level0"
};

/// The build list and the scenes that are open.
class Scenes {
 public:
  static Scenes& Current();

  std::vector<Scene> GetBuildList() const;
  /// The scene last loaded in single mode, from the moment its objects are being created.
  const Scene& GetActive() const { return _active; }

  /// Asks for a scene, which loads at the start of the next frame, so the caller is never torn down
  /// inside the call. One that is not in the build list is an `ArgumentError`.
  void Load(int buildIndex, LoadMode mode = LoadMode::Single);
  void Load(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);

  /// For the frame loop.
  void LoadPending();

  /// After the scene's objects are destroyed.
  Signal<const Scene&> Unloaded;
  /// After the scene's objects are created and enabled, before they start.
  Signal<const Scene&, LoadMode> Loaded;

 private:
  struct Request {
    Scene scene;
    LoadMode mode;
  };

  std::vector<Request> _pending;
  std::vector<Scene> _open;
  Scene _active;
};

}  // namespace Runtime
