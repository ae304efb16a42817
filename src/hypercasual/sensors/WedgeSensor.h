#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Mesh;
}

namespace Kovenza::Hypercasual::Engine::Sensors {

/// A character's sight: it finds what stands in a slice of a circle in front of it and is not
/// hidden. A `MeshRenderer` on its object is given the slice's shape. Scanning allocates nothing.
class WedgeSensor : public Runtime::Component {
 public:
  /// A scan considers no more colliders than this.
  static constexpr int MaxColliders = 50;

  static void Describe(Runtime::TypeBuilder<WedgeSensor>& type);

  float GetDistance() const { return _distance; }

  /// What the last scan saw, once for each of its colliders in range.
  const std::vector<Runtime::Ref<Runtime::SceneObject>>& GetObjects() const { return _objects; }
  /// Copies those of one layer into `buffer` as far as it has room, and returns how many.
  int Filter(std::span<Runtime::Ref<Runtime::SceneObject>> buffer,
             std::string_view layerName) const;

  /// Raised during a scan, for each entry of `GetObjects`.
  Runtime::Signal<Runtime::SceneObject&> OnObjectDetected;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDrawGizmos() override;

 private:
  void Scan();
  bool IsInSight(Runtime::Vec3 target) const;

  Runtime::LayerMask _scanLayers;
  Runtime::LayerMask _occlusionLayers;
  float _scanFrequency = 30;  ///< Scans per second of game time, at most one a frame.
  float _distance = 10;
  float _angle = 30;  ///< Degrees to each side of forward.
  float _height = 1;  ///< It looks from half this height, at half this height above a target.

  float _secondsToScan = 0;
  std::array<Runtime::Ref<Runtime::Collider>, MaxColliders> _colliders;
  int _count = 0;
  std::vector<Runtime::Ref<Runtime::SceneObject>> _objects;
  Runtime::Ref<Runtime::Mesh> _mesh;
};

}  // namespace Kovenza::Hypercasual::Engine::Sensors
