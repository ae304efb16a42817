#pragma once

namespace Kovenza::HyperCasual::Engine {

/// Which input axes steer. `Vertical` is reserved, and moves nothing.
enum class KhcSteerMode { AllDirections, Horizontal, Vertical };

}  // namespace Kovenza::HyperCasual::Engine
