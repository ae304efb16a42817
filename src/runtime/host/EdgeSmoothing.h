#pragma once

namespace Runtime {

/// How a window smooths the steps along the edges of the scene. Canvases are drawn after it, and
/// keep their own smooth edges either way.
enum class EdgeSmoothing {
  /// Samples where a graphics chip draws, the filter where the processor does.
  Chosen,
  /// Four samples to a pixel, which a graphics chip takes nearly for free.
  Samples,
  /// One sample to a pixel, then a pass that blends each pixel on a stepped edge with its
  /// neighbour across it, by where it lies along the step. A software renderer pays for every
  /// sample nearly as for a pixel, and for this pass less than for three more samples.
  Filter,
};

}  // namespace Runtime
