#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "runtime/core/Generator.h"
#include "runtime/navigation/NavMesh.h"
#include "runtime/scene/SceneObject.h"

namespace Kovenza::Engine::AI::Extensions {

/// The elements of a source that lie near the navigation mesh, each paired with its nearest point
/// there. Elements are positions, or references to scene objects or components.
///
/// It is lazy: each enumeration starts from the source again and samples only as far as it is
/// taken. A source that is no temporary is not copied, and has to outlive the sequence.
template <std::ranges::view Source>
class KovNavMeshSamples {
 public:
  using Element = std::ranges::range_value_t<Source>;
  using Sample = std::pair<Element, Runtime::NavMeshHit>;

  struct Iterator {
    using value_type = Sample;
    using difference_type = std::ptrdiff_t;

    const Sample& operator*() const { return current.value(); }
    Iterator& operator++() {
      current = rest.Next();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !current; }

    Runtime::Generator<Sample> rest;
    std::optional<Sample> current;
  };

  /// With an `origin`, the nearest to that come first; otherwise the source's order holds.
  KovNavMeshSamples(Source source, std::optional<Runtime::Vec3> origin, float maxDistance,
                    int areaMask)
      : _source(std::move(source)),
        _origin(origin),
        _maxDistance(maxDistance),
        _areaMask(areaMask) {}

  Iterator begin() {
    Iterator first{.rest = _origin ? SampleEach(SortByDistance(*_origin))
                                   : SampleEach(std::ranges::ref_view(_source))};
    ++first;
    return first;
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  static Runtime::Vec3 PositionOf(const Element& element) {
    if constexpr (std::same_as<Element, Runtime::Vec3>) {
      return element;
    } else {
      return element->GetTransform().GetPosition();
    }
  }

  std::vector<Element> SortByDistance(Runtime::Vec3 origin) {
    std::vector<Element> sorted;
    for (const Element& element : _source) sorted.push_back(element);
    std::ranges::stable_sort(
        sorted, {}, [&](const Element& element) { return distance(origin, PositionOf(element)); });
    return sorted;
  }

  template <class Elements>
  Runtime::Generator<Sample> SampleEach(Elements elements) {
    for (const Element& element : elements) {
      const auto hit =
          Runtime::NavMesh::SamplePosition(PositionOf(element), _maxDistance, _areaMask);
      if (hit) co_yield {element, *hit};
    }
  }

  Source _source;
  std::optional<Runtime::Vec3> _origin;
  float _maxDistance;
  int _areaMask;
};

/// Ways to choose spots that a character can stand on.
namespace KovNavMeshExt {

inline constexpr float DefaultMaxDistance = 1;

/// In the order of `src`.
template <std::ranges::viewable_range Range>
auto FindSamplePoints(Range&& src, float maxDistance = DefaultMaxDistance,
                      int areaMask = Runtime::NavMesh::AllAreas) {
  return KovNavMeshSamples(std::views::all(std::forward<Range>(src)), std::nullopt, maxDistance,
                           areaMask);
}

template <std::ranges::viewable_range Range>
  requires std::same_as<std::ranges::range_value_t<Range>, Runtime::Vec3>
auto FindSamplePositions(Range&& src, float maxDistance = DefaultMaxDistance,
                         int areaMask = Runtime::NavMesh::AllAreas) {
  return FindSamplePoints(std::forward<Range>(src), maxDistance, areaMask);
}

/// Nearest to `position` first; equally near ones in the order of `src`.
template <std::ranges::viewable_range Range>
auto FindSoClosestSamplePoints(Range&& src, Runtime::Vec3 position,
                               float maxDistance = DefaultMaxDistance,
                               int areaMask = Runtime::NavMesh::AllAreas) {
  return KovNavMeshSamples(std::views::all(std::forward<Range>(src)), position, maxDistance,
                           areaMask);
}

}  // namespace KovNavMeshExt
}  // namespace Kovenza::Engine::AI::Extensions
