/*
 * Shows the state of a fire grid as coloured cubes in the scene. On each gizmo pass OnGizmos
 * fetches the grid through GetGrid, has ListNodes turn it into a list for one mode, and draws that
 * list from front to back. The order of the list therefore matters, since a later node is drawn
 * over an earlier one. Listing only reads the grid.
 */
#include "fire/tools/KovGridInfoGizmosDrawer.h"

#include <algorithm>

#include "fire/creator/KovFireCreator.h"
#include "runtime/graphics/Gizmos.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Systems::FireSystem::Gizmos {

using Model::AxisIndexes;
using Model::KovGridInfo;
using Nodes = std::vector<KovGridInfoGizmosDrawer::Node>;
namespace Colors = Runtime::Colors;

namespace {

// The float divisors matter: 235 / 255 in integers would be 0, not about 0.92.
constexpr Runtime::Color Yellow{1, 235 / 255.0f, 4 / 255.0f, 1};

bool IsOnEdge(const KovGridInfo& grid, int index) {
  const AxisIndexes cell = grid.GetDimensionIndexes(index);
  return grid.CheckEdgeXAxis(index, cell.x) || grid.CheckEdgeYAxis(index, cell.y) ||
         grid.CheckEdgeZAxis(index, cell.z, cell.y);
}

/// Every cell, with the marked ones last so that they show on top.
Nodes ListMarked(const KovGridInfo& grid, Runtime::FunctionRef<bool(int)> isMarked) {
  Nodes nodes;
  // Two passes over the grid, so isMarked runs twice for each cell. With cells 0 to 3 and only 1
  // marked, the list is 0, 2, 3, 1.
  for (const bool marked : {false, true}) {
    for (int index = 0; index < grid.GetCellCount(); ++index) {
      if (isMarked(index) != marked) continue;
      nodes.push_back({index, marked ? Colors::Red : Colors::White, marked});
    }
  }
  return nodes;
}

Nodes ListSpreadMap(const KovGridInfo& grid, bool showsUnburnt) {
  Nodes nodes;
  std::vector<bool> isDrawn(grid.GetCellCount());
  // Adds a node and notes the cell in one step, so that isDrawn stays in line with the list.
  const auto draw = [&](int index, Runtime::Color color, bool isFilled) {
    nodes.push_back({index, color, isFilled});
    isDrawn[index] = true;
  };

  for (const int index : grid.flammableIndexes) {
    if (const float hitPoint = grid.hitPoint[index]; hitPoint < 0) {
      // A cell at half of HottestHitPoint gets 0.5, midway between yellow and red. The cap keeps
      // cells beyond that point plain red.
      const float heat = std::min(hitPoint / KovGridInfo::HottestHitPoint, 1.0f);
      // Added even when the cell is already listed as a neighbour, so its own colour lands on top
      // of the yellow.
      draw(index, Runtime::Lerp(Yellow, Colors::Red, heat), true);
      grid.ForEachCellAround(grid.GetDimensionIndexes(index), 1, [&](AxisIndexes cell) {
        const int neighbour = grid.IndexOf(cell);
        if (neighbour > 0 && !isDrawn[neighbour]) draw(neighbour, Yellow, true);
      });
    } else if (showsUnburnt && !isDrawn[index]) {
      draw(index, Colors::Green, false);
    }
  }
  return nodes;
}

}  // namespace

void KovGridInfoGizmosDrawer::Describe(Runtime::TypeBuilder<KovGridInfoGizmosDrawer>& type) {
  type.Base<KovGizmosDrawerBase>()
      .Field("isDrawBorders", &KovGridInfoGizmosDrawer::isDrawBorders)
      .Field("isDrawFlammables", &KovGridInfoGizmosDrawer::isDrawFlammables)
      .Field("isDrawSpreadMap", &KovGridInfoGizmosDrawer::isDrawSpreadMap)
      .Field("isDrawAllSpreadMap", &KovGridInfoGizmosDrawer::isDrawAllSpreadMap);
}

Nodes KovGridInfoGizmosDrawer::ListNodes(const KovGridInfo& grid) const {
  if (isDrawBorders) return ListMarked(grid, [&](int index) { return IsOnEdge(grid, index); });
  if (isDrawFlammables) {
    return ListMarked(grid, [&](int index) { return grid.flammable[index] != 0; });
  }
  // isDrawAllSpreadMap only refines the spread map; on its own it lists nothing.
  return isDrawSpreadMap ? ListSpreadMap(grid, isDrawAllSpreadMap) : Nodes();
}

void KovGridInfoGizmosDrawer::OnGizmos() {
  const KovGridInfo* grid = GetGrid();
  if (!grid) return;
  const Runtime::Vec3 origin = GetTransform().GetPosition();
  for (const auto& [index, color, isFilled] : ListNodes(*grid)) {
    // Only the object's position is added here, not its rotation or scale.
    const Runtime::Vec3 position = origin + grid->GetCachedPositionAt(index);
    Runtime::Gizmos::DrawWireCube(position, grid->cellSize, color);
    if (isFilled) Runtime::Gizmos::DrawCube(position, grid->cellSize, color);
  }
}

const KovGridInfo* KovGridInfoGizmosDrawer::GetGrid() {
  // Once found, the grid is kept and shared, and the creator is not asked again; until then each
  // pass retries.
  if (!_grid) {
    if (const auto creator = GetComponent<KovFireCreator>()) _grid = creator->GetGrid();
  }
  return _grid.get();
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Gizmos
