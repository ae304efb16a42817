/*
 * Starts scale pulses from a remembered rest scale.
 */
#include "ui/views/KovPressPulse.h"

#include "foundation/effects/KovPunchScale.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Presentation::View {

Runtime::Tween KovPressPulse::Start(Runtime::Transform& target, bool replacesRunning) {
  if (_last.IsAlive()) {
    if (replacesRunning) _last.Kill();
    target.SetLocalScale(_restScale);
  } else {
    // Read only while no pulse runs, since a scale in mid-pulse would become the rest scale for
    // later ones.
    _restScale = target.GetLocalScale();
  }
  _last = Tween::Engine::Extensions::KovTransformExt::DoPunchScale(target);
  return _last;
}

}  // namespace Kovenza::Engine::Presentation::View
