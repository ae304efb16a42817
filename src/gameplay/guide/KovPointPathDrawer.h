#pragma once

#include <string>

#include "runtime/core/Signal.h"
#include "runtime/navigation/NavMesh.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
class LineRenderer;
}

namespace Kovenza::Engine {

/// A line on the ground that leads a mover to a goal over the navigation mesh, and destroys its
/// object when the mover gets there. While there is no way it shows nothing and keeps looking.
class KovPointPathDrawer : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovPointPathDrawer>& type);

  /// The template that `Create` copies unless it is given another; the game may change it.
  static std::string& DefaultResourcePath();
  static Runtime::Ref<KovPointPathDrawer> Create(
      const Runtime::Ref<Runtime::Transform>& from, Runtime::Vec3 to,
      const std::string& resourcePath = DefaultResourcePath());

  virtual void Initialize(Runtime::Ref<Runtime::Transform> from, Runtime::Vec3 to);

  virtual Runtime::Vec3 GetFromPosition() const { return From->GetPosition() + _fromOffset; }
  virtual Runtime::Vec3 GetToPosition() const { return To + _toOffset; }

  /// The mover. Without one the guide stays as it is.
  Runtime::Ref<Runtime::Transform> From;
  Runtime::Vec3 To;
  Runtime::Signal<> OnReachTarget;

 protected:
  void OnFrame() override;

  virtual Runtime::NavMeshPath CalcPath();
  virtual void ApplyPath(const Runtime::NavMeshPath& path);
  virtual void CreatePath();
  virtual void CreateToTargetLine();
  /// Plans again, and shows the new path if its number of corners tells it from the one shown.
  virtual void UpdatePath();

 private:
  /// The last point of the path line; the goal once all corners have been passed.
  Runtime::Vec3 GetNextCorner() const;
  /// Returns false when it has planned again, which ends the frame's work.
  bool FollowPath();

  Runtime::Vec3 _fromOffset;
  Runtime::Vec3 _toOffset;
  /// From the mover to the next corner.
  Runtime::Ref<Runtime::LineRenderer> _targetLine;
  /// The corners still ahead, goal first.
  Runtime::Ref<Runtime::LineRenderer> _pathLine;

  Runtime::Vec3 _toSampled;
  bool _hasPath = false;
};

}  // namespace Kovenza::Engine
