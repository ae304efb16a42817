#pragma once

#include "runtime/scene/SceneObject.h"

namespace Kovenza::Engine::Utils::KovObjectUtil {

/// Destroys a scene object, a component or an asset at the end of the frame.
inline void Destroy(const Runtime::Ref<Runtime::Object>& obj) { Runtime::Destroy(obj); }

}  // namespace Kovenza::Engine::Utils::KovObjectUtil

namespace Kovenza::Engine::Extensions::KovObjectExt {

using Utils::KovObjectUtil::Destroy;

/// After `delay` seconds of game time.
inline void Destroy(const Runtime::Ref<Runtime::Object>& src, float delay) {
  Runtime::DestroyAfter(src, delay);
}

/// Destroys now. Content that others share, a template or an asset from a file, is an error unless
/// that is allowed.
void DestroyImmediate(const Runtime::Ref<Runtime::Object>& src, bool allowDestroyingAssets = false);

}  // namespace Kovenza::Engine::Extensions::KovObjectExt
