// Shared by the image decoder fuzzers: start the kit once, headless, and
// push one candidate file (and the same bytes as its own mask) through
// image creation, drawing what decodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/kit.h"
#include "platform/testing.h"

namespace image_fuzz {

using Bytes = std::vector<uint8_t>;

inline void StartKitOnce() {
  static bool started = [] {
    kit::testing::UseHeadless(true);
    if (kit::InitializeKit() != 0) __builtin_trap();
    kit::SetColorKey(0, 255, 0);
    return true;
  }();
  (void)started;
}

// The fuzz input either follows the format's magic directly (first byte
// even) or is laid over one of a few valid files (first byte odd), which
// reaches the decoders' inner paths without a corpus.
inline Bytes Candidate(const uint8_t* data, size_t size, const Bytes& magic,
                       const std::vector<Bytes>& bases) {
  Bytes out;
  if (size == 0) return out;
  if ((data[0] & 1) == 0 || bases.empty() || size < 4) {
    out = magic;
    out.insert(out.end(), data + 1, data + size);
    return out;
  }
  out = bases[data[1] % bases.size()];
  // Bytes 2 and 3: where the overlay starts and how much of the file stays.
  const size_t start = magic.size() + data[2] % (out.size() - magic.size());
  const size_t keep = data[3] == 0 ? out.size() : magic.size() + (out.size() * data[3]) / 256;
  for (size_t i = 4; i < size; ++i) out[(start + i - 4) % out.size()] ^= data[i];
  if (keep < out.size()) out.resize(keep);
  return out;
}

inline void Exercise(const Bytes& bytes) {
  const int size = static_cast<int>(bytes.size());
  kit::SetGraphAlphaFlag(bytes.size() % 2);
  int image = kit::CreateGraphFromImageData(bytes.data(), size, nullptr, 0, 1, 0);
  int width = 0, height = 0;
  if (image != -1) {
    kit::QueryGraphSize(image, &width, &height);
    kit::DrawExtendGraph(0, 0, 32, 32, image, 1);
    kit::DrawModiGraph(0, 0, 40, 5, 30, 30, 3, 40, image, 0);
  }
  // A few bytes can declare a picture of millions of pixels; decoding it
  // once is enough.
  if (int64_t{width} * height <= (1 << 20)) {
    kit::CreateGraphFromImageData(bytes.data(), size, bytes.data(), size, 1, 0);
    int cells[6];
    kit::CreateDivGraphsFromImageData(bytes.data(), size, 6, 2, 2, 3, 3, cells, 1, 0, nullptr, 0);
  }
  kit::ReleaseAllGraphs(0);
}

}  // namespace image_fuzz
