// Turns the bytes of a BMP, PNG or JPEG file held in memory into 32-bit
// pixels. The format is told by the content, never by a name.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::internal {

// Larger declared sizes are refused before anything is allocated.
constexpr int MAX_IMAGE_SIDE = 16384;
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{16} * 1024 * 1024;

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// False for unknown, truncated, corrupt or oversized data; out is then
// unspecified.
bool DecodeImage(const void* bytes, int size, DecodedImage* out);

}  // namespace kit::internal
