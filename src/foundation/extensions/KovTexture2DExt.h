#pragma once

#include "runtime/graphics/Texture.h"

namespace Kovenza::Engine::Extensions::KovTexture2DExt {

/// A sprite of the whole texture, with its pivot in the middle.
inline Runtime::Ref<Runtime::Sprite> ConvertToSprite(const Runtime::Ref<Runtime::Texture>& src) {
  const Runtime::Rect whole{0, 0, static_cast<float>(src->GetWidth()),
                            static_cast<float>(src->GetHeight())};
  return Runtime::Sprite::Create(src, whole, {0.5f, 0.5f});
}

}  // namespace Kovenza::Engine::Extensions::KovTexture2DExt
