/*
 * Converts between PNG or JPEG bytes and an array of RGBA pixels whose first row is the bottom
 * one. Decode checks the signature, reads the size from the header and compares it with the limit
 * before SDL_image unpacks anything, so an oversized picture is refused cheaply. EncodePng takes
 * the opposite path and collects the output in a string. Both flip the rows through GetRow, and
 * both rely on Checked to turn a failed SDL call into a PictureError.
 */
#include "runtime/graphics/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Runtime {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";

struct Extent {
  std::uint32_t width, height;
};

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  // Every header read passes through this check, so a truncated file ends in an error, not a read
  // past the end.
  if (offset + count > bytes.size()) throw PictureError("The picture is cut short");
  std::uint32_t value = 0;
  // The cast matters where char is signed: a byte of 0xFF would otherwise widen to -1 and set all
  // the higher bits.
  for (const char byte : bytes.substr(offset, count)) value = value << 8 | std::uint8_t(byte);
  return value;
}

Extent MeasurePng(std::string_view bytes) {
  constexpr std::uint32_t HeaderChunk = 0x49484452;  // "IHDR"
  // The signature takes 8 bytes and the chunk's length 4, so its type is at 12, followed by the
  // width at 16 and the height at 20.
  if (ReadBigEndian(bytes, 12, 4) != HeaderChunk) throw PictureError("The PNG has no header");
  return {ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the one that starts the frame.
Extent MeasureJpeg(std::string_view bytes) {
  for (std::size_t at = JpegSignature.size();;) {
    const std::uint32_t marker = ReadBigEndian(bytes, at, 2);
    if (marker == 0xFFFF) {
      // The first 0xFF is padding. Only one byte is skipped, as the second may begin the real
      // marker.
      ++at;
      continue;
    }
    // A marker without a length would let a decoder see other segments than we do.
    const bool hasLength = marker >= 0xFFC0 && (marker < 0xFFD0 || marker > 0xFFDA);
    if (!hasLength) throw PictureError("The JPEG is damaged");
    // The three values left out lie among the frame markers but do not start a frame, so they are
    // passed over like other segments.
    if (marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC) {
      // After the marker come 2 bytes of length and 1 of sample depth, then the height before the
      // width.
      return {ReadBigEndian(bytes, at + 7, 2), ReadBigEndian(bytes, at + 5, 2)};
    }
    // The length counts its own 2 bytes but not the marker's. The position therefore grows on each
    // pass, and the walk ends at a frame or at the end of the bytes.
    at += 2 + ReadBigEndian(bytes, at + 2, 2);
  }
}

/// A surface keeps its top row first.
std::byte* GetRow(const SDL_Surface& surface, int y) {
  // In a surface 3 rows high, y = 0 gives row 2, the bottom one. Rows are spaced by the pitch,
  // which may exceed the width in bytes, so callers copy row by row.
  return static_cast<std::byte*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

SurfacePtr Checked(SDL_Surface* surface) {
  if (!surface) throw PictureError("The picture is unusable: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not bytes; a smaller number would count as a failure.
  return count;
}

}  // namespace

Picture Picture::Decode(std::string_view bytes, int maxSidePixels) {
  const bool isPng = bytes.starts_with(PngSignature);
  if (!isPng && !bytes.starts_with(JpegSignature)) throw PictureError("Neither a PNG nor a JPEG");
  const Extent extent = isPng ? MeasurePng(bytes) : MeasureJpeg(bytes);
  // Compares the values themselves, so a negative limit refuses every picture instead of turning
  // into a huge unsigned number.
  if (std::cmp_greater(std::max(extent.width, extent.height), maxSidePixels)) {
    throw PictureError("A picture of {} x {} pixels is too large", extent.width, extent.height);
  }

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), SaturateToInt(bytes.size()));
  // The true hands the stream over to be closed, even when loading fails.
  const SurfacePtr decoded = Checked(IMG_LoadTyped_RW(stream, true, isPng ? "PNG" : "JPG"));
  const SurfacePtr surface =
      Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Picture picture(surface->w, surface->h);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(&picture.pixels[y * picture.width], GetRow(*surface, y),
                picture.width * sizeof(Pixel));
  }
  return picture;
}

Picture::Picture(int columns, int rows, Pixel fill) : width(columns), height(rows) {
  if (columns < 1 || rows < 1) throw ArgumentError("A picture cannot be {} x {}", columns, rows);
  // Widened before multiplying, since a product such as 50000 x 50000 does not fit an int.
  pixels.assign(static_cast<std::size_t>(columns) * rows, fill);
}

std::string Picture::EncodePng() const {
  if (pixels.empty()) throw PictureError("The picture is empty");
  const SurfacePtr surface =
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y) {
    std::memcpy(GetRow(*surface, y), &pixels[y * width], width * sizeof(Pixel));
  }

  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  // The false keeps SDL_image from closing the stream, which lives on this stack and has no close
  // function.
  if (IMG_SavePNG_RW(surface.get(), &stream, false) != 0) {
    throw PictureError("Cannot encode the picture: {}", SDL_GetError());
  }
  return bytes;
}

Pixel Picture::GetPixel(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) {
    throw ArgumentError("A picture of {} x {} has no pixel ({}, {})", width, height, x, y);
  }
  return pixels[y * width + x];
}

}  // namespace Runtime
