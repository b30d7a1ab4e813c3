// Fuzzes PNG decoding through image creation. Chunk checksums are made
// right before decoding, so mutations reach the chunk contents.
#include <png.h>
#include <zlib.h>

#include <algorithm>

#include "image_fuzz.h"
#include "platform/image_decode.h"
#include "tests/png_writer.h"
#include "platform/png_fast.h"

namespace {

using image_fuzz::Bytes;

Bytes Encode(int width, int height, int colorType, int bitDepth, int interlace, bool trns) {
  // libpng writes the file inside png_writer::WritePng's callback: the header, the palette and its
  // transparency for palette files, the rows, then the end.
  return png_writer::WritePng([&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
      png_color palette[4] = {{0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {9, 9, 9}};
      png_set_PLTE(png, info, palette, 4);
      if (trns) {
        png_byte alpha[2] = {0, 128};
        // Only palette entries 0 and 1 get an alpha; by the PNG standard, entries past the tRNS
        // count stay opaque.
        png_set_tRNS(png, info, alpha, 2, nullptr);
      }
    }
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_RGBA         ? 4
                         : colorType == PNG_COLOR_TYPE_RGB        ? 3
                         : colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                  : 1;
    // Two bytes a channel plus 8 covers 16-bit rows, and libpng reads only the bytes its depth
    // needs. For 3 wide, 16-bit grey: 3 * 1 * 2 + 8 = 14 bytes, of which 6 are read.
    Bytes row(static_cast<size_t>(width) * channels * 2 + 8);
    // With interlacing on, each pass is handed every row of the full image, and libpng keeps the
    // pixels that pass needs.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < height; ++y) {
        // Every byte is 0 to 3, so each packed 2-bit palette index stays within the four entries.
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>((i * 7 + y * 13) & 3);
        png_write_row(png, row.data());
      }
    }
    png_write_end(png, nullptr);
  });
}

const std::vector<Bytes>& Bases() {
  static const std::vector<Bytes> bases = {
      Encode(5, 4, PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, false),
      Encode(5, 4, PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, false),
      Encode(6, 3, PNG_COLOR_TYPE_PALETTE, 2, PNG_INTERLACE_NONE, true),
      Encode(3, 5, PNG_COLOR_TYPE_GRAY, 16, PNG_INTERLACE_NONE, false),
      Encode(4, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_ADAM7, false),
      // Plain files, which the kit decodes without libpng.
      Encode(7, 3, PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, false),
      Encode(6, 4, PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, false),
      Encode(3, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, false),
  };
  return bases;
}

// Rewrites every complete chunk's CRC.
void FixChecksums(Bytes* bytes) {
  // Chunks start after the 8-byte signature; each is 4 length bytes, 4 type bytes, the data and a
  // 4-byte CRC, hence length + 12.
  size_t pos = 8;
  while (pos + 12 <= bytes->size()) {
    const uint8_t* p = bytes->data() + pos;
    // The length is stored big-endian.
    const size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
    // Stops at the first chunk whose length runs past the end and leaves the rest as it is.
    // Because pos + 12 <= size here, the subtraction cannot wrap: with size 100 and pos 8, a
    // length of 85 exceeds 80 and stops.
    if (length > bytes->size() - pos - 12) break;
    // The CRC covers the type and data, length + 4 bytes.
    const uLong crc = crc32(0, p + 4, static_cast<uInt>(length + 4));
    uint8_t* c = bytes->data() + pos + 8 + length;
    c[0] = static_cast<uint8_t>(crc >> 24);
    c[1] = static_cast<uint8_t>(crc >> 16);
    c[2] = static_cast<uint8_t>(crc >> 8);
    c[3] = static_cast<uint8_t>(crc);
    // A 13-byte chunk moves pos on by 25.
    pos += length + 12;
  }
}

// The kit's own decoder of plain files gives libpng's result on every
// file: the same pixels, or the same failure.
void CompareWithLibpngAlone(const Bytes& bytes) {
  using kit::internal::DecodedImage;
  using kit::internal::GreyImage;
  const int size = static_cast<int>(bytes.size());
  DecodedImage picture[2];
  GreyImage levels[2];
  bool decoded[2], greyDecoded[2];
  // Pass 0 decodes with the plain path allowed and pass 1 with libpng alone, for both the colour
  // and the grey decoders.
  for (int alone = 0; alone < 2; ++alone) {
    kit::internal::UsePlainPngPath(alone == 0);
    decoded[alone] = kit::internal::DecodeImage(bytes.data(), size, &picture[alone]);
    greyDecoded[alone] = kit::internal::DecodeGreyLevels(bytes.data(), size, &levels[alone]);
  }
  // Leaves the plain path switched on for the following inputs.
  kit::internal::UsePlainPngPath(true);
  // Trapping makes libFuzzer report the input whenever the two paths disagree.
  if (decoded[0] != decoded[1] || greyDecoded[0] != greyDecoded[1]) __builtin_trap();
  // Pixels are compared only when both decodes succeeded, which the check above has made equal.
  if (decoded[0] && (picture[0].width != picture[1].width || picture[0].height != picture[1].height ||
                     !std::equal(picture[0].pixels.begin(), picture[0].pixels.end(),
                                 picture[1].pixels.begin(), picture[1].pixels.end()))) {
    __builtin_trap();
  }
  if (greyDecoded[0] && (levels[0].width != levels[1].width || levels[0].height != levels[1].height ||
                         !std::equal(levels[0].levels.begin(), levels[0].levels.end(),
                                     levels[1].levels.begin(), levels[1].levels.end()))) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  image_fuzz::StartKitOnce();
  static const Bytes kMagic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes bytes = image_fuzz::Candidate(data, size, kMagic, Bases());
  // Checksums are rewritten before any decoding, so mutated chunk data is not rejected for a bad
  // CRC.
  FixChecksums(&bytes);
  image_fuzz::Exercise(bytes);
  // The double decode runs only on inputs of 4096 bytes or fewer, which bounds its cost.
  if (bytes.size() <= 4096) CompareWithLibpngAlone(bytes);
  return 0;
}
