#pragma once

#include <memory>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class NavMeshAgent;
class NavMeshSurface;
class WalkableMesh;

/// The application's navigation mesh and agents.
class NavigationWorld {
 public:
  static NavigationWorld& Current() { return Shared<NavigationWorld>(); }

  NavigationWorld();
  ~NavigationWorld();

  /// Until it is destroyed.
  void Add(NavMeshAgent& agent);
  void Use(NavMeshSurface& surface);

  /// Baked first if the scenery has changed. Null when there is nothing to walk on.
  WalkableMesh* GetMesh();

  /// For the frame loop.
  void MoveAgents(float seconds);

 private:
  struct Neighbour {
    Vec3 position;
    float radius;
  };

  void Replace(std::unique_ptr<WalkableMesh> mesh);
  float ChooseDodge(const NavMeshAgent& agent) const;

  std::vector<Ref<NavMeshSurface>> _surfaces;
  Ref<NavMeshSurface> _bakedSurface;
  std::unique_ptr<WalkableMesh> _mesh;
  std::vector<Ref<NavMeshAgent>> _agents;
  std::vector<Neighbour> _neighbours;
};

}  // namespace Runtime
