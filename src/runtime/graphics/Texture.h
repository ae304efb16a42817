#pragma once

#include <string>
#include <string_view>

#include "runtime/graphics/Picture.h"
#include "runtime/scene/Asset.h"

namespace Runtime {

/// A picture that materials and sprites can show. It does not change once it is made.
class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  static Ref<Texture> Create(Picture picture);
  /// From a PNG or a JPEG; see `Picture::Decode`.
  static Ref<Texture> Decode(std::string_view bytes, int maxSidePixels = Picture::MaxSidePixels);

  const Picture& GetPicture() const { return _picture; }
  int GetWidth() const { return _picture.width; }
  int GetHeight() const { return _picture.height; }
  std::string EncodePng() const { return _picture.EncodePng(); }

 private:
  const std::string& GetFile() const { return _file; }
  void LoadFile(std::string file);

  std::string _file;  ///< A resource path, with its extension.
  Picture _picture{1, 1, {255, 255, 255, 255}};
};

/// A rectangle of a texture.
class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  static Ref<Sprite> Create(Ref<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit = 100);

  /// `rect` in texture coordinates, from 0 to 1.
  Rect GetUvRect() const;

  Ref<Texture> texture;
  Rect rect;               ///< Pixels. Content that leaves it out gets the whole texture.
  Vec2 pivot{0.5f, 0.5f};  ///< As a share of `rect`.
  float pixelsPerUnit = 100;

 protected:
  void OnCreate() override;
};

}  // namespace Runtime
