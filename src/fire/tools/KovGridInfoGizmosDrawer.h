#pragma once

#include <memory>
#include <vector>

#include "fire/grid/KovGridInfo.h"
#include "foundation/gizmos/KovGizmosDrawerBase.h"

namespace Kovenza::Engine::Systems::FireSystem::Gizmos {

/// Draws the grid of the fire creator on the same object, in the first mode that is switched on.
class KovGridInfoGizmosDrawer : public Kovenza::Engine::Gizmos::KovGizmosDrawerBase {
 public:
  /// One cell as it is drawn.
  struct Node {
    int index;
    Runtime::Color color;
    bool isFilled;
  };

  static void Describe(Runtime::TypeBuilder<KovGridInfoGizmosDrawer>& type);

  /// What a gizmo pass draws of a grid, in order.
  std::vector<Node> ListNodes(const Model::KovGridInfo& grid) const;

  bool isDrawBorders = false;       ///< The edges of the grid's box, in red.
  bool isDrawFlammables = false;    ///< The cells that can burn, in red.
  bool isDrawSpreadMap = false;     ///< Burning cells from yellow to red, and their neighbours...
  bool isDrawAllSpreadMap = false;  ///< ...with the other flammable cells in green.

 protected:
  void OnGizmos() override;

  /// Null until the creator has one.
  const Model::KovGridInfo* GetGrid();

 private:
  std::shared_ptr<Model::KovGridInfo> _grid;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Gizmos
