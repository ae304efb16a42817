#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "runtime/navigation/WalkableMesh.h"

namespace Runtime {

/// What is left of a way while someone walks it. The walker may stray from the straight line and
/// still stays on the mesh. Must not be used once its mesh is gone.
class Route {
 public:
  Route(WalkableMesh& mesh, const WalkableMesh::Way& way, int areaMask);

  Vec3 GetPosition() const;
  float GetLength() const { return _length; }
  /// Level, and of length 1 until the end is reached.
  Vec3 GetHeading() const { return Normalized(Flattened(_nextCorner - GetPosition())); }

  /// Walks `length`, or to the end. `dodge` is how far to step right for each unit forward.
  void Advance(float length, float dodge);

 private:
  void MoveTo(Vec3 point);
  void Survey();

  WalkableMesh& _mesh;
  dtQueryFilter _filter;
  dtPathCorridor _corridor;
  Vec3 _nextCorner;
  float _length = 0;
};

}  // namespace Runtime
