#pragma once

#include <memory>

#include "runtime/navigation/NavMesh.h"
#include "runtime/scene/Component.h"

namespace Runtime {

class Route;
class WalkableMesh;

/// Walks its object over the navigation mesh, turning it the way it goes and stepping around other
/// agents where there is room. It always arrives: others never block it, and a destination that
/// cannot be reached stands for the nearest point that can. Once there it has no path, its velocity
/// is exactly zero, and it leaves the transform alone.
///
/// Moving the transform from outside is fine: the agent walks on from there.
class NavMeshAgent : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshAgent>& type);

  NavMeshAgent();
  ~NavMeshAgent() override;

  Vec3 GetDestination() const { return _destination; }
  /// Costs nothing while the agent is on its way to, or standing at, this same destination.
  void SetDestination(Vec3 destination);
  /// Stops where it is.
  void ResetPath();

  /// From a new destination until the agents next move, after `OnFrame`, on a mesh.
  bool IsPathPending() const { return _isPathPending; }
  bool HasPath() const { return _route != nullptr; }
  /// The length of the path; 0 without one.
  float GetRemainingDistance() const;
  Vec3 GetVelocity() const { return _velocity; }

  float speed = 3.5f;        ///< Units per second.
  float acceleration = 20;   ///< Units per second squared.
  float angularSpeed = 720;  ///< Degrees per second; 0 leaves the rotation alone.
  float stoppingDistance = 0;
  float radius = 0.35f;  ///< The room it would like from other agents.
  int areaMask = NavMesh::AllAreas;

 protected:
  void OnCreate() override;
  void OnDisable() override { ResetPath(); }

 private:
  friend class NavigationWorld;

  void Plan(WalkableMesh& mesh);
  /// `dodge` is how far it would step to the right for each unit forward.
  void Walk(float dodge, float seconds);
  void Turn(float seconds);
  bool HasArrived() const;
  void Stand();
  /// The mesh is about to go.
  void ForgetRoute();

  std::unique_ptr<Route> _route;
  Vec3 _destination;
  /// The destination it is walking to or has arrived at.
  std::optional<Vec3> _planned;
  /// Where it last left its transform.
  Vec3 _position;
  Vec3 _velocity;
  float _currentSpeed = 0;
  float _dodge = 0;
  bool _isPathPending = false;
};

}  // namespace Runtime
