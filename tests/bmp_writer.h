// Writing 16-bit BMP files by hand, for the image tests and the BMP fuzzer:
// SDL's own writer only makes 8-, 24- and 32-bit files.
#pragma once

#include <cstdint>
#include <vector>

namespace bmp_writer {

// 16-bit texels, row by row from the bottom, `width` to a row. No masks:
// plain 5-5-5 (no bit fields); three: bit fields after the 40-byte header;
// four: a version 4 header, which carries the alpha mask too.
inline std::vector<uint8_t> SixteenBitBmp(int width, const std::vector<uint16_t>& texels,
                                          const std::vector<uint32_t>& masks) {
  std::vector<uint8_t> out = {'B', 'M'};
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const uint32_t height = static_cast<uint32_t>(texels.size()) / width;
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 2 + 3) / 4 * 4;
  const uint32_t infoSize = masks.size() == 4 ? 108 : 40;
  const uint32_t offset = 14 + infoSize + (masks.size() == 3 ? 12 : 0);
  put(offset + rowBytes * height, 4), put(0, 4), put(offset, 4);
  put(infoSize, 4), put(static_cast<uint32_t>(width), 4), put(height, 4), put(1, 2);
  put(16, 2), put(masks.empty() ? 0 : 3, 4);  // BI_RGB or BI_BITFIELDS
  put(rowBytes * height, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
  for (uint32_t m : masks) put(m, 4);
  if (infoSize == 108) {
    put(0x73524742, 4);                             // sRGB
    while (out.size() < 14 + infoSize) put(0, 1);  // end points and gamma
  }
  for (uint32_t y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(texels[y * width + x], 2);
    for (uint32_t pad = static_cast<uint32_t>(width) * 2; pad < rowBytes; ++pad) put(0, 1);
  }
  return out;
}

}  // namespace bmp_writer
