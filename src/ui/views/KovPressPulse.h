#pragma once

#include "runtime/core/Math.h"
#include "runtime/tween/Tween.h"

namespace Runtime {
class Transform;
}

namespace Kovenza::Engine::Presentation::View {

/// The press feedback of one control. A pulse that begins while the last one still runs begins from
/// the control's scale at rest, so that quick presses never leave it bigger or smaller than it was.
class KovPressPulse {
 public:
  /// Starts a pulse of `target`. With `replacesRunning`, a pulse that still runs is stopped first,
  /// and its completion steps never run.
  Runtime::Tween Start(Runtime::Transform& target, bool replacesRunning);
  /// Stops the running pulse where it is, without its completion steps.
  void Stop() const { _last.Kill(); }

 private:
  Runtime::Tween _last;
  Runtime::Vec3 _restScale{1};
};

}  // namespace Kovenza::Engine::Presentation::View
