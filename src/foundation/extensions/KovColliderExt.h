#pragma once

#include <span>

#include "runtime/physics/Collider.h"

namespace Kovenza::Engine::Extensions::KovColliderExt {

using Colliders = std::span<const Runtime::Ref<Runtime::Collider>>;

/// Whether the world bounds of a collider on one side meet those of one on the other. Touching
/// counts.
bool IsColliding(const Runtime::Collider& src, const Runtime::Collider& other);
bool IsColliding(const Runtime::Collider& src, Colliders others);
bool IsColliding(Colliders src, const Runtime::Collider& other);
bool IsColliding(Colliders src, Colliders others);

inline void DisableCollisions(Runtime::Collider& src) { src.SetEnabled(false); }

}  // namespace Kovenza::Engine::Extensions::KovColliderExt

namespace Kovenza::Engine::Extensions::KovBoxColliderExt {

/// A world point in the box, all equally likely.
Runtime::Vec3 GetRandomPoint(const Runtime::BoxCollider& src);

}  // namespace Kovenza::Engine::Extensions::KovBoxColliderExt

namespace Kovenza::Engine::Extensions::KovLayerMaskExt {

/// Layer numbers wrap around at 32.
constexpr bool Contains(Runtime::LayerMask src, int layer) { return src.Contains(layer); }

}  // namespace Kovenza::Engine::Extensions::KovLayerMaskExt
