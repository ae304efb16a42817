#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/core/Math.h"

namespace Runtime {

/// From 0 to 1 as from 0 to 255, saturating.
inline std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::min(std::max(0.0f, value), 1.0f) * 255));
}

/// A `Color` in bytes.
struct Pixel {
  static Pixel Of(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  }

  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Bytes that are not a picture we can use.
class PictureError : public Error {
 public:
  using Error::Error;
};

/// Rows of pixels, the bottom one first. Plain data, so any thread may decode one.
struct Picture {
  static constexpr int MaxSidePixels = 4096;

  /// Reads a PNG or a JPEG. Throws a `PictureError` for anything else, and for a picture with a
  /// side longer than `maxSidePixels`, which is refused before any memory is set aside for it.
  static Picture Decode(std::string_view bytes, int maxSidePixels = MaxSidePixels);

  Picture() = default;
  Picture(int columns, int rows, Pixel fill = {});

  std::string EncodePng() const;

  /// Counted from the bottom left. Throws outside the picture.
  Pixel GetPixel(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Runtime
