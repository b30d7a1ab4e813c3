// Turns the bytes of a BMP, PNG or JPEG file held in memory into 32-bit
// pixels. The format is told by the content, never by a name.
#pragma once

#include <cstdint>

#include "platform/pixel_memory.h"

namespace kit::internal {

// Larger declared sizes are refused before anything is allocated.
constexpr int MAX_IMAGE_SIDE = 16384;
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{16} * 1024 * 1024;

inline bool ImageSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
         width * height <= MAX_IMAGE_PIXELS;
}

struct DecodedImage {
  int width = 0;
  int height = 0;
  PixelMemory<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// One grey level per pixel, as a mask gives it.
struct GreyImage {
  int width = 0;
  int height = 0;
  PixelMemory<uint8_t> levels;
};

// What the file's header says, without decoding its body: true with the
// size when the format is known, the header readable and the size allowed.
// BMP files are decoded whole here (SDL reads them in one call, and they
// are only copies of rows); *bmp then holds the picture.
bool ProbeImage(const void* bytes, int size, int* width, int* height, DecodedImage* bmp);

// False for unknown, truncated, corrupt or oversized data; out is then
// unspecified.
bool DecodeImage(const void* bytes, int size, DecodedImage* out);

// The grey level of every pixel, (299 R + 587 G + 114 B + 500) / 1000 of
// the decoded picture. Grey PNG files, the usual masks, are decoded as one
// channel directly (their level is then the file's own).
bool DecodeGreyLevels(const void* bytes, int size, GreyImage* out);

}  // namespace kit::internal
