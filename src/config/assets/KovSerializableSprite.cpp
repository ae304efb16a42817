/*
 * Keeps a sprite as PNG bytes with its measures and rebuilds the runtime sprite from them on
 * request. The decoded sprite is a cache left out of the described fields, so an object filled
 * through those fields decodes on its first read.
 */
#include "config/assets/KovSerializableSprite.h"

#include "runtime/graphics/Texture.h"

namespace Kovenza::Engine::Data::Configuration::Model {

void KovSerializableSprite::Describe(Runtime::TypeBuilder<KovSerializableSprite>& type) {
  type.Field("rect", &KovSerializableSprite::_rect)
      .Field("pixelsPerUnit", &KovSerializableSprite::_pixelsPerUnit)
      .Field("pivot", &KovSerializableSprite::_pivot)
      .Field("bytes", &KovSerializableSprite::_bytes);
}

Runtime::Ref<Runtime::Sprite> KovSerializableSprite::GetSprite() {
  if (_bytes.empty()) return nullptr;
  if (!_sprite) {
    const auto texture = Runtime::Texture::Decode(std::string(_bytes.begin(), _bytes.end()));
    _sprite = Runtime::Sprite::Create(texture, _rect, _pivot, _pixelsPerUnit);
  }
  return _sprite;
}

void KovSerializableSprite::SetSprite(const Runtime::Ref<Runtime::Sprite>& sprite) {
  if (sprite) {
    const std::string png = sprite->texture->EncodePng();
    _bytes.assign(png.begin(), png.end());
    _rect = sprite->rect;
    _pixelsPerUnit = sprite->pixelsPerUnit;
    _pivot = sprite->pivot;
  }
  // Keeping the given sprite spares the next read a decode. After an empty one, the bytes still
  // held are decoded again.
  _sprite = sprite;
}

}  // namespace Kovenza::Engine::Data::Configuration::Model
