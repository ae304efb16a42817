#include "fire/grid/KovTriangleSampler.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Kovenza::Engine::Systems::FireSystem {

using Model::AxisIndexes;

namespace {

/// How many cells apart a triangle's corners may be, on any axis, for masks to pay off.
constexpr int MaxMaskSpan = 3;
/// Keeps the masks within a few dozen megabytes.
constexpr std::size_t MaxKeptTriples = 1 << 14;

/// Each sample's weights of the three corners.
struct SamplePattern {
  /// The sample's axis index on a triangle whose corners have these.
  int Locate(int sample, float cornerA, float cornerB, float cornerC) const {
    return static_cast<int>(cornerA * a[sample] + cornerB * b[sample] + cornerC * c[sample]);
  }

  std::array<float, KovTriangleSampler::SampleCount> a, b, c;
};

// The weights add up to 0.99, so samples lean toward the grid's origin and never leave the grid.
// Stored grids were made this way: the rounding of every step matters.
constexpr SamplePattern Pattern = [] {
  constexpr float Total = 0.99f;
  constexpr float Step = 0.01f;
  SamplePattern pattern;
  int sample = 0;
  for (float a = 0; a <= Total; a += Step) {
    for (float b = 0; a + b <= Total; b += Step, ++sample) {
      pattern.a[sample] = a;
      pattern.b[sample] = b;
      pattern.c[sample] = Total - (a + b);
    }
  }
  return pattern;
}();

}  // namespace

KovTriangleSampler::KovTriangleSampler(const Model::KovGridInfo& grid)
    : _grid(grid), _isListed(grid.GetCellCount()) {}

void KovTriangleSampler::Add(const Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  const AxisIndexes span = glm::max(a, glm::max(b, c)) - glm::min(a, glm::min(b, c));
  if (std::max({span.x, span.y, span.z}) <= MaxMaskSpan) {
    AddByMasks(triangle);
  } else {
    AddBySamples(triangle);
  }
}

std::vector<int> KovTriangleSampler::TakeCells() {
  for (const int cell : _cells) _isListed[cell] = false;
  return std::exchange(_cells, {});
}

void KovTriangleSampler::AddByMasks(const Triangle& triangle) {
  if (_slabsByCorners.size() > MaxKeptTriples) _slabsByCorners.clear();
  const std::vector<Slab>& xSlabs = GetSlabs(triangle, 0);
  const std::vector<Slab>& ySlabs = GetSlabs(triangle, 1);
  const std::vector<Slab>& zSlabs = GetSlabs(triangle, 2);

  _hits.clear();
  const auto findFirstHit = [&](const Slab& x, const Slab& y, const Slab& z) {
    const int cell = _grid.IndexOf(x.axisIndex, y.axisIndex, z.axisIndex);
    if (_isListed[cell]) return;
    for (int word = 0; word < std::ssize(x.samples); ++word) {
      if (const std::uint64_t shared = x.samples[word] & y.samples[word] & z.samples[word]) {
        _hits.push_back({word * 64 + std::countr_zero(shared), cell});
        return;
      }
    }
  };
  for (const Slab& x : xSlabs) {
    for (const Slab& y : ySlabs) {
      for (const Slab& z : zSlabs) findFirstHit(x, y, z);
    }
  }

  std::ranges::sort(_hits, {}, &Hit::sample);
  for (const Hit& hit : _hits) List(hit.cell);
}

void KovTriangleSampler::AddBySamples(const Triangle& triangle) {
  const Runtime::Vec3 a(triangle[0]), b(triangle[1]), c(triangle[2]);

  // A loop of its own, which the compiler can vectorise.
  std::array<int, SampleCount> cells;
  for (int sample = 0; sample < SampleCount; ++sample) {
    cells[sample] =
        _grid.IndexOf(Pattern.Locate(sample, a.x, b.x, c.x), Pattern.Locate(sample, a.y, b.y, c.y),
                      Pattern.Locate(sample, a.z, b.z, c.z));
  }
  for (const int cell : cells) {
    if (!_isListed[cell]) List(cell);
  }
}

auto KovTriangleSampler::GetSlabs(const Triangle& triangle, int axis) -> const std::vector<Slab>& {
  const int a = triangle[0][axis], b = triangle[1][axis], c = triangle[2][axis];
  const std::uint64_t key =
      static_cast<std::uint64_t>(a) << 16 | (b - a + MaxMaskSpan) << 8 | (c - a + MaxMaskSpan);
  std::vector<Slab>& slabs = _slabsByCorners[key];
  if (!slabs.empty()) return slabs;

  for (int sample = 0; sample < SampleCount; ++sample) {
    const int axisIndex = Pattern.Locate(sample, a, b, c);
    auto slab = std::ranges::find(slabs, axisIndex, &Slab::axisIndex);
    if (slab == slabs.end()) slab = slabs.insert(slab, {axisIndex, {}});
    slab->samples[sample / 64] |= std::uint64_t{1} << sample % 64;
  }
  return slabs;
}

void KovTriangleSampler::List(int cell) {
  _isListed[cell] = true;
  _cells.push_back(cell);
}

}  // namespace Kovenza::Engine::Systems::FireSystem
