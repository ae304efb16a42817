#pragma once

#include <cstdint>
#include <vector>

#include "runtime/graphics/Frame.h"
#include "runtime/graphics/GizmoList.h"

namespace Runtime {

class Camera;

/// Turns the scene into a `Frame`: culls, sorts, and merges everything into one stream of
/// world-space triangles. For low-poly scenes that costs less than a draw call per mesh would, and
/// the number of calls depends on the kinds of surface alone, not on what moves or how much there
/// is.
class FrameBuilder {
 public:
  /// Uses up the pending gizmos. The frame is good until the next call.
  const Frame& Build();

 private:
  struct Entry {
    const DrawQueue::Item* item = nullptr;
    bool isVisible = false;
    bool isCaster = false;
    int stateIndex = 0;
    float distance = 0;
    std::uint32_t firstVertex = 0;
    bool isMirrored = false;
  };

  void Gather(const Camera& camera);
  void Cull(const Camera& camera);
  void Sort();
  void Merge();
  void AddVertices(Entry& entry);
  void AddIndexes(const Entry& entry);

  Frame _frame;
  DrawQueue _queue;
  GizmoList _gizmos;
  std::vector<Entry> _entries;
  std::vector<BatchState> _states;
};

}  // namespace Runtime
