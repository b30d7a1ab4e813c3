// The plain-file PNG decoder. It claims a file only when every byte of it
// is exactly as the format wants (signature, chunk order, every CRC, one
// zlib stream over consecutive IDAT chunks that ends with the last row, IEND
// last); at the first thing it does not expect it gives the file back, and
// libpng then decodes it with all its own rules for damaged files.
#include "platform/png_fast.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>

#include "platform/image_decode.h"
#include "platform/png_rows.h"

namespace kit::internal {
namespace {

std::atomic<bool> gEnabled{true};
std::atomic<uint64_t> gDecodes{0};

constexpr uint32_t ChunkName(const char (&name)[5]) {
  return (uint32_t{static_cast<uint8_t>(name[0])} << 24) |
         (uint32_t{static_cast<uint8_t>(name[1])} << 16) |
         (uint32_t{static_cast<uint8_t>(name[2])} << 8) | uint32_t{static_cast<uint8_t>(name[3])};
}
constexpr uint32_t IHDR = ChunkName("IHDR");
constexpr uint32_t IDAT = ChunkName("IDAT");
constexpr uint32_t IEND = ChunkName("IEND");
constexpr uint32_t TRNS = ChunkName("tRNS");

// Larger ancillary chunks are libpng's to judge (it refuses some sizes).
constexpr uint32_t MAX_ANCILLARY_LENGTH = 1024 * 1024;
// libpng's allowance for any chunk, which an IDAT chunk may exceed up to
// its own bound (IdatLimit).
constexpr uint64_t LIBPNG_CHUNK_MALLOC_MAX = 8000000;
constexpr uint32_t MAX_CHUNK_LENGTH = 0x7FFFFFFFu;

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

struct Chunk {
  uint32_t name = 0;
  const uint8_t* body = nullptr;
  uint32_t length = 0;
};

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Walks the chunks after the signature; each one's length is checked
// against the bytes left before anything of it is read.
class ChunkReader {
 public:
  ChunkReader(const uint8_t* data, size_t size) : data_(data), size_(size), pos_(8) {}

  // False when the next chunk is cut short, badly named or its CRC wrong.
  bool Next(Chunk* chunk) {
    if (size_ - pos_ < 12) return false;
    const uint8_t* p = data_ + pos_;
    const uint32_t length = Be32(p);
    if (length > MAX_CHUNK_LENGTH || length > size_ - pos_ - 12) return false;
    for (int i = 4; i < 8; ++i) {
      if (!IsLetter(p[i])) return false;
    }
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), p + 4, static_cast<uInt>(length) + 4);
    if (crc != Be32(p + 8 + length)) return false;
    chunk->name = Be32(p + 4);
    chunk->body = p + 8;
    chunk->length = length;
    pos_ += size_t{length} + 12;
    return true;
  }
  bool AtEnd() const { return pos_ == size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_;
};

// An ancillary chunk (lower-case first letter) the picture does not need.
// tRNS would change the pixels; that file is libpng's.
bool Skippable(const Chunk& chunk) {
  return (chunk.name & 0x20000000u) != 0 && chunk.name != TRNS &&
         chunk.length <= MAX_ANCILLARY_LENGTH;
}

// The longest IDAT chunk libpng reads for a non-interlaced 8-bit picture
// of this size: it refuses longer ones even when their data is good.
uint64_t IdatLimit(uint64_t width, uint64_t height, uint64_t bytesPerPixel) {
  uint64_t rowFactor = width * bytesPerPixel + 1;
  uint64_t limit = MAX_CHUNK_LENGTH;
  if (height <= 0xFFFFFFFFu / rowFactor) limit = height * rowFactor;
  rowFactor = std::min<uint64_t>(rowFactor, 32566);
  limit += 6 + 5 * (limit / rowFactor + 1);
  limit = std::min<uint64_t>(limit, MAX_CHUNK_LENGTH);
  return std::max(limit, LIBPNG_CHUNK_MALLOC_MAX);
}

struct Inflater {
  z_stream z{};
  bool started = false;
  ~Inflater() {
    if (started) inflateEnd(&z);
  }
};

// The decode itself; false at the first thing that is not plain.
class PlainDecoder {
 public:
  PlainDecoder(const uint8_t* data, size_t size) : chunks_(data, size) {}

  bool Run(PlainPngOutput output, int* width, int* height, bool* grey,
           PlainPngAllocate allocate, void* memory) {
    Chunk chunk;
    if (!chunks_.Next(&chunk) || chunk.name != IHDR || chunk.length != 13) return false;
    const uint32_t w = Be32(chunk.body);
    const uint32_t h = Be32(chunk.body + 4);
    const uint8_t depth = chunk.body[8], colour = chunk.body[9];
    if (!ImageSizeAllowed(w, h) || depth != 8) return false;
    if (chunk.body[10] != 0 || chunk.body[11] != 0 || chunk.body[12] != 0) return false;
    switch (colour) {
      case 0: bpp_ = 1; break;
      case 2: bpp_ = 3; break;
      case 4: bpp_ = 2; break;
      case 6: bpp_ = 4; break;
      default: return false;
    }
    if (output == PlainPngOutput::Grey && (colour & 2) != 0) return false;
    width_ = w;
    height_ = h;
    rowBytes_ = size_t{w} * bpp_;
    idatLimit_ = IdatLimit(w, h, bpp_);

    do {
      if (!chunks_.Next(&chunk)) return false;
    } while (chunk.name != IDAT && Skippable(chunk));
    if (chunk.name != IDAT || !StartStream(chunk)) return false;

    const size_t pixels = size_t{w} * h;
    void* out = allocate(memory, pixels);
    if (!out) return false;
    // Two rows, each behind its filter byte; the one above the first row
    // is all zero.
    std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[2 * (rowBytes_ + 1)]);
    if (!rows) return false;
    uint8_t* current = rows.get();
    uint8_t* above = rows.get() + rowBytes_ + 1;
    std::memset(above, 0, rowBytes_ + 1);
    for (uint32_t y = 0; y < h; ++y) {
      if (!InflateRow(current, y + 1 == h)) return false;
      if (!UnfilterRow(current[0], bpp_, current + 1, above + 1, rowBytes_)) return false;
      if (output == PlainPngOutput::Argb) {
        RowToArgb(bpp_, current + 1, static_cast<uint32_t*>(out) + size_t{y} * w, w);
      } else {
        RowToGrey(bpp_, current + 1, static_cast<uint8_t*>(out) + size_t{y} * w, w);
      }
      std::swap(current, above);
    }
    if (!FinishStream() || !FinishChunks()) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    *grey = (colour & 2) == 0;
    return true;
  }

 private:
  bool StartStream(const Chunk& first) {
    // windowBits 0: the window the stream's header declares, as libpng
    // asks; its check value is not verified (the CRCs guard the bytes), as
    // libpng is told, but the trailer must still be there.
    if (inflateInit2(&inflater_.z, 0) != Z_OK) return false;
    inflater_.started = true;
    if (inflateValidate(&inflater_.z, 0) != Z_OK) return false;
    return Feed(first);
  }

  bool Feed(const Chunk& chunk) {
    if (chunk.length > idatLimit_) return false;
    if (!windowChecked_ && chunk.length > 0) {
      // A stream that declares a window smaller than the whole picture
      // could reach back further than it says; whether zlib then refuses
      // depends on how the calls are cut, so such a file is libpng's.
      const unsigned windowLog = chunk.body[0] >> 4;
      const uint64_t filtered = uint64_t{height_} * (rowBytes_ + 1);
      if (windowLog > 7 || (windowLog < 7 && (uint64_t{1} << (windowLog + 8)) < filtered)) {
        return false;
      }
      windowChecked_ = true;
    }
    inflater_.z.next_in = const_cast<Bytef*>(chunk.body);
    inflater_.z.avail_in = chunk.length;
    return true;
  }

  // The stream's input ran out: the next chunk must continue it.
  bool NextIdat() {
    Chunk chunk;
    return chunks_.Next(&chunk) && chunk.name == IDAT && Feed(chunk);
  }

  // The filter byte and the bytes of one row; only the last row may end
  // the stream.
  bool InflateRow(uint8_t* row, bool last) {
    z_stream& z = inflater_.z;
    z.next_out = row;
    z.avail_out = static_cast<uInt>(rowBytes_ + 1);
    while (z.avail_out > 0) {
      if (z.avail_in == 0) {
        if (!NextIdat()) return false;
        continue;
      }
      const int result = inflate(&z, Z_NO_FLUSH);
      if (result == Z_STREAM_END) {
        if (z.avail_out > 0 || !last) return false;
        ended_ = true;
      } else if (result != Z_OK) {
        return false;
      }
    }
    return true;
  }

  // After the last row nothing but the end of the stream may follow, and
  // it must use up the IDAT chunk it ends in.
  bool FinishStream() {
    z_stream& z = inflater_.z;
    while (!ended_) {
      if (z.avail_in == 0) {
        if (!NextIdat()) return false;
        continue;
      }
      uint8_t extra = 0;
      z.next_out = &extra;
      z.avail_out = 1;
      const int result = inflate(&z, Z_NO_FLUSH);
      if (z.avail_out == 0) return false;  // more pixel bytes than rows
      if (result == Z_STREAM_END) {
        ended_ = true;
      } else if (result != Z_OK) {
        return false;
      }
    }
    return z.avail_in == 0;
  }

  // Only ancillary chunks, then IEND, then the end of the file.
  bool FinishChunks() {
    Chunk chunk;
    for (;;) {
      if (!chunks_.Next(&chunk)) return false;
      if (chunk.name == IEND) return chunk.length == 0 && chunks_.AtEnd();
      if (!Skippable(chunk)) return false;
    }
  }

  ChunkReader chunks_;
  Inflater inflater_;
  int bpp_ = 0;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  size_t rowBytes_ = 0;
  uint64_t idatLimit_ = 0;
  bool windowChecked_ = false;
  bool ended_ = false;
};

}  // namespace

bool DecodePlainPng(const uint8_t* data, size_t size, PlainPngOutput output, int* width,
                    int* height, bool* grey, PlainPngAllocate allocate, void* memory) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!gEnabled.load(std::memory_order_relaxed)) return false;
  if (!data || size < 8 || std::memcmp(data, kSignature, 8) != 0) return false;
  PlainDecoder decoder(data, size);
  if (!decoder.Run(output, width, height, grey, allocate, memory)) return false;
  gDecodes.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void UsePlainPngPath(bool on) { gEnabled.store(on, std::memory_order_relaxed); }
uint64_t PlainPngDecodes() { return gDecodes.load(std::memory_order_relaxed); }

}  // namespace kit::internal
