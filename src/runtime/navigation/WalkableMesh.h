#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "runtime/navigation/NavMeshBaker.h"

namespace Runtime {

/// One baked mesh and the searches on it. Private to this folder.
class WalkableMesh {
 public:
  struct Place {
    dtPolyRef polygon = 0;
    Vec3 position;
  };
  struct Way {
    Place start;
    Place end;
    std::span<const dtPolyRef> polygons;
  };

  explicit WalkableMesh(DetourMesh mesh);

  static dtQueryFilter MakeFilter(int areaMask);

  /// With `reachableFrom`, only places that can be walked to from that polygon count.
  std::optional<Place> FindNearest(Vec3 position, float maxDistance, int areaMask,
                                   dtPolyRef reachableFrom = 0);

  /// From the place nearest `from` to the reachable place nearest `to`. Good until the next call.
  std::optional<Way> FindWay(Vec3 from, Vec3 to, int areaMask);
  /// Its start, its turns and its end. Good until the next call.
  std::span<const Vec3> FindCorners(const Way& way);

  int GetAreaBit(dtPolyRef polygon) const { return GetPolygon(polygon).flags; }
  Vec3 GetNormal(dtPolyRef polygon) const;
  int GetPolygonCount() const { return _tile->header->polyCount; }
  dtNavMeshQuery& GetQuery() { return _query; }

 private:
  const dtPoly& GetPolygon(dtPolyRef polygon) const {
    return _tile->polys[_mesh->decodePolyIdPoly(polygon)];
  }
  /// For each polygon, a number that it shares with exactly those it is connected to.
  const std::vector<int>& GetIslands(int areaMask);

  DetourMesh _mesh;
  const dtMeshTile* _tile;
  dtNavMeshQuery _query;
  std::map<int, std::vector<int>> _islandsByMask;
  std::vector<dtPolyRef> _polygons;
  std::vector<Vec3> _corners;
};

}  // namespace Runtime
