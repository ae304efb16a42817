#pragma once

#include "runtime/physics/Rigidbody.h"

namespace Kovenza::Engine::Extensions::KovRigidbodyExt {

/// Adds the velocity that carries a body from rest to `target`, launched `angle` degrees above the
/// horizontal. The aim is exact for a target at the body's own height. Throws an `ArgumentError`
/// for an angle that is not between 0 and 90, or a target too far below for it.
void ThrowAt(Runtime::Rigidbody& src, Runtime::Vec3 target, float angle);

void ResetVelocity(Runtime::Rigidbody& src);

/// Freezes position and rotation on every axis.
void Lock(Runtime::Rigidbody& src);

}  // namespace Kovenza::Engine::Extensions::KovRigidbodyExt
