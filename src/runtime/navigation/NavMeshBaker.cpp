/*
 * Turns scenery triangles into a Detour mesh of one tile. The triangles become columns of height
 * cells, the walkable cells are cut back around solids and edges, and what remains is grouped into
 * regions, outlined, split into polygons and packed. The order is fixed, since each stage reads
 * what earlier ones left in `_ground`, `_polygons` and `_heights`. A failed Recast or Detour step
 * throws through Require, and the owners free the Recast objects.
 */
#include "runtime/navigation/NavMeshBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Error.h"

namespace Runtime {
namespace {

constexpr float CellHeight = 1.0f / 16;
/// Recast rounds heights up. Sunk by this much, a floor at a round height stays at that height.
constexpr Vec3 Sink{0, -0.002f, 0};
constexpr float MaxCellsPerSide = 4096;
constexpr float MaxOutlineErrorCells = 1.1f;
constexpr float MaxEdgeLength = 8;
// Both region limits count cells: at the default cell size of 0.125, 16 cells cover 0.25 square
// units and 400 cover 6.25.
constexpr int SmallestIslandCells = 16;
constexpr int MergedRegionCells = 400;
constexpr float HeightSampleSpacing = 1;

// Recast objects must go back through their own free functions, so the deleter is a function
// pointer given at construction.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
  if (!succeeded) throw Error("The navigation mesh failed to bake while building its {}", stage);
}

// Needs at least one point, since it starts from the first.
Bounds BoundsOf(std::span<const Vec3> points) {
  Bounds bounds{points.front(), points.front()};
  for (const Vec3& point : points) bounds = {min(bounds.min, point), max(bounds.max, point)};
  return bounds;
}

// Clockwise corners give the outward normal: (0,0,0), (0,0,1), (1,0,0) points straight up.
Vec3 NormalOf(const Vec3* corners) {
  return Normalized(cross(corners[1] - corners[0], corners[2] - corners[0]));
}

// A point is inside when it lies in front of no face; one exactly on a face counts as inside. This
// holds only for convex pieces.
bool IsInside(const BakeSource& convex, Vec3 point) {
  for (std::size_t i = 0; i < convex.triangles.size(); i += 3) {
    const Vec3* corners = &convex.triangles[i];
    if (dot(NormalOf(corners), point - corners[0]) > 0) return false;
  }
  return true;
}

/// The stages of one bake. Recast keeps area 0 for "not walkable", so ours are stored one higher.
class Baker {
 public:
  // Headroom is rounded up so that the agent fits: 1.6 units are 25.6 cells, stored as 26. The
  // default step of 0.25 is exactly 4.
  Baker(std::span<const BakeSource> sources, const BakeSettings& settings)
      : _sources(sources),
        _settings(settings),
        _heightCells(ToCells(std::ceil(settings.agentHeight / CellHeight))),
        _stepCells(ToCells(settings.stepHeight / CellHeight)) {}

  DetourMesh Bake() {
    Rasterize();
    for (const BakeSource& source : _sources) {
      if (source.isConvex) BlockInside(source);
    }
    // Rounded up too: 0.35 / 0.125 is 2.8, so the margin is 3 cells. Eroding after BlockInside
    // keeps the same margin around blocked interiors.
    const int radiusCells = ToCells(std::ceil(_settings.agentRadius / _settings.cellSize));
    Require(rcErodeWalkableArea(&_context, radiusCells, *_ground), "margins");
    BuildPolygons();
    // Scenery may leave nothing walkable, which is a valid result and not an error.
    return _polygons->npolys > 0 ? Pack() : nullptr;
  }

 private:
  // Recast's erosion keeps distances in bytes at two per cell, so 127 cells, or 254, is the
  // largest radius that fits.
  static int ToCells(float cells) { return std::clamp(SaturateToInt(cells), 0, 127); }

  Bounds MeasureScenery() const {
    std::vector<Vec3> extremes;
    for (const BakeSource& source : _sources) {
      const Bounds bounds = BoundsOf(source.triangles);
      extremes.insert(extremes.end(), {bounds.min, bounds.max});
    }
    Bounds bounds = BoundsOf(extremes);
    // A whole-numbered base puts heights that are multiples of 1/16 exactly on cell borders, where
    // Sink decides which way they round. A lowest point of 0.3 gives a base of -1.
    bounds.min.y = std::floor(bounds.min.y) - 1;
    bounds.max.y += 1;
    return bounds;
  }

  void Rasterize() {
    const Bounds bounds = MeasureScenery();
    const Vec3 cells = ceil(bounds.GetSize() / _settings.cellSize);
    // Negated so that NaN fails as well, and tested before the casts to int below. At 0.125 the
    // limit is 512 units a side.
    if (!(_settings.cellSize > 0 && cells.x <= MaxCellsPerSide && cells.z <= MaxCellsPerSide)) {
      throw Error("The scenery is too large for navigation cells of {}", _settings.cellSize);
    }
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    // The extra cell keeps BlockInside within the grid when scenery ends on a border: 8 units at
    // 0.125 are 64 cells, but the far edge falls in index 64.
    Require(rcCreateHeightfield(&_context, *solid, static_cast<int>(cells.x) + 1,
                                static_cast<int>(cells.z) + 1, &bounds.min.x, &bounds.max.x,
                                _settings.cellSize, CellHeight),
            "grid");

    // The upward part of a unit normal is the cosine of the slope, so 45 degrees demands at least
    // about 0.707.
    const float flatEnough = std::cos(glm::radians(_settings.maxSlope));
    for (const BakeSource& source : _sources) {
      for (std::size_t i = 0; i < source.triangles.size(); i += 3) {
        const Vec3* corners = &source.triangles[i];
        const bool walkable = source.isWalkable && NormalOf(corners).y >= flatEnough;
        const auto area = static_cast<unsigned char>(walkable ? source.area + 1 : RC_NULL_AREA);
        const Vec3 a = corners[0] + Sink, b = corners[1] + Sink, c = corners[2] + Sink;
        Require(rcRasterizeTriangle(&_context, &a.x, &b.x, &c.x, area, *solid, 0), "grid");
      }
    }
    // Both filters must run before the compact grid is built, because that takes over only spans
    // still marked walkable.
    rcFilterLedgeSpans(&_context, _heightCells, _stepCells, *solid);
    rcFilterWalkableLowHeightSpans(&_context, _heightCells, *solid);
    Require(rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, *solid, *_ground),
            "ground");
  }

  // Recast sees only surfaces, and would take the floor inside a tall box for a room.
  void BlockInside(const BakeSource& source) {
    const Bounds bounds = BoundsOf(source.triangles);
    const Vec3 origin(_ground->bmin[0], _ground->bmin[1], _ground->bmin[2]);
    const Vec3 cellSize(_ground->cs, _ground->ch, _ground->cs);
    const glm::ivec3 first((bounds.min - origin) / cellSize);
    const glm::ivec3 last((bounds.max - origin) / cellSize);
    for (int z = first.z; z <= last.z; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        const rcCompactCell cell = _ground->cells[x + z * _ground->width];
        for (unsigned i = cell.index; i < cell.index + cell.count; ++i) {
          // Tests the middle of the cell, two cell heights above the floor. That lies above the
          // piece's own flat top even after rounding, so a box stays walkable on top while the
          // floor within it is blocked.
          const Vec3 above = Vec3(x, _ground->spans[i].y, z) + Vec3(0.5f, 2, 0.5f);
          const Vec3 point = origin + above * cellSize;
          if (point.y < bounds.max.y && IsInside(source, point)) _ground->areas[i] = RC_NULL_AREA;
        }
      }
    }
  }

  void BuildPolygons() {
    // Regions grow from the distance field, so it has to be built first.
    Require(rcBuildDistanceField(&_context, *_ground) &&
                rcBuildRegions(&_context, *_ground, 0, SmallestIslandCells, MergedRegionCells),
            "regions");
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Recast wants the edge length in cells: 8 / 0.125 is 64.
    Require(rcBuildContours(&_context, *_ground, MaxOutlineErrorCells,
                            SaturateToInt(MaxEdgeLength / _settings.cellSize), *outlines),
            "outlines");
    Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons), "polygons");
    Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_ground, HeightSampleSpacing, CellHeight,
                                  *_heights),
            "heights");

    // Undoes the shift by one: area 2 is stored as 3 and gets flag 1 << 2, which is 4. Flags have
    // 16 bits, so area 15 takes the last one.
    for (int i = 0; i < _polygons->npolys; ++i)
      _polygons->flags[i] = 1 << (_polygons->areas[i] - 1);
    // Recast lifts these by a cell, which would leave agents hovering.
    for (int i = 0; i < _heights->nverts; ++i) _heights->verts[i * 3 + 1] -= CellHeight;
  }

  DetourMesh Pack() const {
    dtNavMeshCreateParams params{};
    params.verts = _polygons->verts;
    params.vertCount = _polygons->nverts;
    params.polys = _polygons->polys;
    params.polyAreas = _polygons->areas;
    params.polyFlags = _polygons->flags;
    params.polyCount = _polygons->npolys;
    params.nvp = _polygons->nvp;
    params.detailMeshes = _heights->meshes;
    params.detailVerts = _heights->verts;
    params.detailVertsCount = _heights->nverts;
    params.detailTris = _heights->tris;
    params.detailTriCount = _heights->ntris;
    // The walker's sizes go in as world units here, not as the cell counts used by the earlier
    // stages.
    params.walkableHeight = _settings.agentHeight;
    params.walkableRadius = _settings.agentRadius;
    params.walkableClimb = _settings.stepHeight;
    params.cs = _polygons->cs;
    params.ch = _polygons->ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, _polygons->bmin);
    rcVcopy(params.bmax, _polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "tile");
    DetourMesh mesh(dtAllocNavMesh());
    // With this flag the mesh owns `data` once init succeeds. After a failure it is still ours, so
    // it is freed before Require throws.
    const bool adopted = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    if (!adopted) dtFree(data);
    Require(adopted, "tile");
    return mesh;
  }

  std::span<const BakeSource> _sources;
  BakeSettings _settings;
  int _heightCells;
  int _stepCells;
  rcContext _context{false};
  Owned<rcCompactHeightfield> _ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Detour allocates the mesh with its own allocator, so a plain `delete` would not match.
void DetourDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

// Baker measures the first source at once, so an empty list must stop here.
DetourMesh BakeNavMesh(std::span<const BakeSource> sources, const BakeSettings& settings) {
  return sources.empty() ? nullptr : Baker(sources, settings).Bake();
}

}  // namespace Runtime
