#pragma once

#include <vector>

#include "runtime/navigation/NavMeshBaker.h"
#include "runtime/scene/Component.h"

namespace Runtime {

/// Makes the navigation mesh from the scenery at and below its object: the enabled solid colliders
/// that belong to no body and no agent. It bakes on first use, and again whenever one of them is
/// switched on or off, so opening a wall opens the way. The surface enabled last is the one in use.
class NavMeshSurface : public Component, public BakeSettings {
 public:
  static void Describe(TypeBuilder<NavMeshSurface>& type);

  /// Asks for a new bake after scenery was added or moved, or the settings changed.
  void Invalidate() { _isBaked = false; }

 protected:
  void OnEnable() override;

 private:
  friend class NavigationWorld;

  struct Piece {
    Ref<Collider> collider;
    /// The collider's, kept beside it so that the check of every piece reads both at once.
    const SceneObject* object = nullptr;
    bool wasSolid = false;
  };

  bool NeedsBake() const;
  DetourMesh Bake();

  std::vector<Piece> _scenery;
  bool _isBaked = false;
};

/// Changes how the colliders at and below its object are baked.
class NavMeshModifier : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshModifier>& type);

  int area = 0;            ///< Below `NavMesh::AreaCount`.
  bool isWalkable = true;  ///< Whether agents may stand on top.
  bool isIgnored = false;  ///< Agents walk through it.
};

}  // namespace Runtime
