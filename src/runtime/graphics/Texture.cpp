/*
 * Makes textures from pixels, encoded bytes or a resource file, and sprites that mark out a part
 * of one. Decoding is left to `Picture`, whose errors pass through to the caller.
 */
#include "runtime/graphics/Texture.h"

#include "runtime/content/Resources.h"
#include "runtime/core/Files.h"

namespace Runtime {

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Property("file", &Texture::GetFile, &Texture::LoadFile, Mark::Editable);
}

Ref<Texture> Texture::Create(Picture picture) {
  if (picture.width < 1 || picture.height < 1 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    throw ArgumentError("{} pixels do not make a picture of {} x {}", picture.pixels.size(),
                        picture.width, picture.height);
  }
  const Ref<Texture> texture = CreateAsset<Texture>();
  texture->_picture = std::move(picture);
  return texture;
}

Ref<Texture> Texture::Decode(std::string_view bytes, int maxSidePixels) {
  return Create(Picture::Decode(bytes, maxSidePixels));
}

void Texture::LoadFile(std::string file) {
  if (file.empty()) return;
  const auto path = Resources::FindFile(file);
  if (!path) throw ContentError("There is no picture \"{}\"", file);
  // Decoding comes before either field is set, so a broken file leaves the old picture and name in
  // place.
  _picture = Picture::Decode(Files::Read(*path));
  _file = std::move(file);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Field("texture", &Sprite::texture)
      .Field("rect", &Sprite::rect)
      .Field("pivot", &Sprite::pivot)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  const Ref<Sprite> sprite = CreateAsset<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

Rect Sprite::GetUvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const float width = texture->GetWidth(), height = texture->GetHeight();
  // On a 128 x 64 texture, the rectangle (32, 16, 64, 32) gives (0.25, 0.25, 0.5, 0.5).
  return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

void Sprite::OnCreate() {
  // Only an untouched rectangle is filled in, so one that the content gave is kept.
  if (!texture || rect != Rect()) return;
  rect.width = texture->GetWidth();
  rect.height = texture->GetHeight();
}

}  // namespace Runtime
