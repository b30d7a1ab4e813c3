// The plain-file PNG decoder against libpng: the same pixels for every
// plain file it claims, and the same result (pixels or failure) as libpng
// alone for every damaged or unusual file.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/image_decode.h"
#include "platform/png_fast.h"
#include "tests/png_writer.h"

namespace kit_test {
namespace {

using Bytes = std::vector<uint8_t>;
using kit::internal::DecodedImage;
using kit::internal::GreyImage;

// The options for one test file, each mapped onto a libpng writer call in Encode. The defaults
// give 8-bit RGBA, every filter allowed, zlib level 6, no interlace and no extra chunks.
struct Encoding {
  int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
  int bitDepth = 8;
  int filters = PNG_ALL_FILTERS;
  int level = 6;
  bool interlaced = false;
  bool ancillary = false;  // gAMA, pHYs and tEXt before the pixels, tEXt after
  size_t idatSize = 0;     // 0: libpng's default chunk size
  // Adds a tRNS chunk: an alpha per palette entry for palette files, or a colour key taken from
  // the first sample byte for other types.
  bool transparency = false;
};

// rows: the file's own samples, row after row (packed as the depth wants).
Bytes Encode(const Encoding& e, int width, int height, const Bytes& rows) {
  // rows must hold height rows of equal length, because the row length is taken as rows.size() /
  // height. Rows go to libpng unchanged, so depths below 8 need rows the caller has already
  // packed.
  return png_writer::WritePng([&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, width, height, e.bitDepth, e.colourType,
                 e.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A single filter forces that filter on every row. PNG_ALL_FILTERS lets libpng choose a filter
    // per row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, e.filters);
    png_set_compression_level(png, e.level);
    // libpng emits each full zlib output buffer as one IDAT chunk, so a size of 97 spreads the
    // pixels over many small IDATs.
    if (e.idatSize) png_set_compression_buffer_size(png, e.idatSize);
    // The palette is built for every file but written only for palette files. Entry 2, for
    // example, is (14, 253, 26); the casts wrap larger products, so i = 40 gives red 280 mod 256 =
    // 24.
    png_color palette[256];
    for (int i = 0; i < 256; ++i) {
      palette[i] = {static_cast<png_byte>(i * 7), static_cast<png_byte>(255 - i),
                    static_cast<png_byte>(i * 13)};
    }
    png_byte paletteAlpha[256];
    for (int i = 0; i < 256; ++i) paletteAlpha[i] = static_cast<png_byte>(i * 3);
    if (e.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 256);
    if (e.transparency) {
      png_color_16 key{};
      // The key uses the same byte for every channel (0 for empty rows). An RGB pixel matches it
      // only when all three of its samples equal rows[0].
      key.red = key.green = key.blue = key.gray = rows.empty() ? 0 : rows[0];
      // num_trans is 0 outside palettes, so libpng ignores the alpha array and writes only the
      // key.
      png_set_tRNS(png, info, paletteAlpha, e.colourType == PNG_COLOR_TYPE_PALETTE ? 256 : 0,
                   &key);
    }
    char keyword[] = "Comment";
    char text[] = "made in the test";
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_NONE;
    chunk.key = keyword;
    chunk.text = text;
    if (e.ancillary) {
      png_set_gAMA(png, info, 0.5);
      png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
      png_set_text(png, info, &chunk, 1);
    }
    png_write_info(png, info);
    if (e.ancillary) png_set_text(png, info, &chunk, 1);  // once more, after the pixels
    const size_t rowBytes = rows.size() / height;
    // This returns 7 passes for Adam7 and 1 otherwise. libpng wants every full row once per pass
    // and picks out that pass's pixels itself.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rows.data() + y * rowBytes));
      }
    }
    // Passing info here makes libpng write the chunks set after png_write_info, which is the
    // second tEXt, so ancillary files carry text on both sides of the IDATs.
    png_write_end(png, info);
  });
}

// Palette files count 1, since each pixel is one index.
int Channels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// Gradients with noise, so that every filter has something to predict,
// and alpha that varies.
Bytes Samples(std::mt19937* rng, int width, int height, int channels, int noise) {
  // Each channel c follows a[c]*x + b[c]*y plus jitter in [0, noise], cut to 8 bits. With a = 3, b
  // = -2, x = 4, y = 1 and jitter 5 the sample is 15; a value of -1 wraps to 255.
  Bytes rows(static_cast<size_t>(width) * height * channels);
  std::uniform_int_distribution<int> slope(-9, 9), jitter(0, noise);
  int a[4], b[4];
  // Slopes are drawn for all four channels whatever the count, so each call takes the same number
  // of slope draws from rng.
  for (int c = 0; c < 4; ++c) {
    a[c] = slope(*rng);
    b[c] = slope(*rng);
  }
  size_t i = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) rows[i++] = static_cast<uint8_t>(a[c] * x + b[c] * y + jitter(*rng));
    }
  }
  return rows;
}

// The words the kit promises for 8-bit samples.
std::vector<uint32_t> ExpectedArgb(int colourType, const Bytes& rows) {
  // Produces 0xAARRGGBB words, with alpha 0xFF when the file has none. A grey level is copied into
  // red, green and blue by multiplying by 0x010101, so 0x5A becomes 0x5A5A5A.
  const int n = Channels(colourType);
  std::vector<uint32_t> out;
  for (size_t i = 0; i < rows.size(); i += n) {
    const uint32_t g = rows[i];
    switch (colourType) {
      case PNG_COLOR_TYPE_GRAY: out.push_back(0xFF000000u | g * 0x010101u); break;
      case PNG_COLOR_TYPE_GRAY_ALPHA: out.push_back(uint32_t{rows[i + 1]} << 24 | g * 0x010101u); break;
      case PNG_COLOR_TYPE_RGB: out.push_back(0xFF000000u | g << 16 | rows[i + 1] << 8 | rows[i + 2]); break;
      default:
        out.push_back(uint32_t{rows[i + 3]} << 24 | g << 16 | rows[i + 1] << 8 | rows[i + 2]);
    }
  }
  return out;
}

// The defaulted == compares success, size and every pixel or level. A failed decode leaves both
// vectors empty and both sizes 0, so any two failures compare equal.
struct Result {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  std::vector<uint8_t> grey;
  bool operator==(const Result&) const = default;
};

// grey selects the grey-level decoder. Sizes are zeroed on failure so that whatever a failed
// decode left in the image cannot make two failures differ.
Result ViaKit(const Bytes& file, bool grey) {
  Result r;
  if (grey) {
    GreyImage image;
    r.ok = kit::internal::DecodeGreyLevels(file.data(), static_cast<int>(file.size()), &image);
    if (r.ok) r.grey.assign(image.levels.begin(), image.levels.end());
    r.width = r.ok ? image.width : 0;
    r.height = r.ok ? image.height : 0;
  } else {
    DecodedImage image;
    r.ok = kit::internal::DecodeImage(file.data(), static_cast<int>(file.size()), &image);
    if (r.ok) r.argb.assign(image.pixels.begin(), image.pixels.end());
    r.width = r.ok ? image.width : 0;
    r.height = r.ok ? image.height : 0;
  }
  return r;
}

// The same decode with every PNG left to libpng.
Result ViaLibpngOnly(const Bytes& file, bool grey) {
  // With the plain path switched off, every PNG goes to libpng. The switch is turned back on
  // before returning.
  kit::internal::UsePlainPngPath(false);
  Result r = ViaKit(file, grey);
  kit::internal::UsePlainPngPath(true);
  return r;
}

class PlainPngTest : public ::testing::Test {
 protected:
  // Turns the plain path back on after each test, so the next test starts with it on.
  void TearDown() override { kit::internal::UsePlainPngPath(true); }
};

TEST_F(PlainPngTest, PlainFilesDecodeAsLibpngDoesAndAreClaimed) {
  std::mt19937 rng(20261213);
  const int colourTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                             PNG_COLOR_TYPE_RGB_ALPHA};
  const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                         PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
  const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {3, 5}, {17, 13}, {64, 3}, {257, 31}, {300, 220}};
  int cases = 0;
  for (int colourType : colourTypes) {
    for (int filter : filters) {
      for (const auto& size : sizes) {
        Encoding e;
        e.colourType = colourType;
        e.filters = filter;
        // The counter cycles through the options. Case 0 has level 0 (stored deflate blocks),
        // ancillary chunks, default IDATs and noise 255; case 1 has level 6, no ancillary chunks,
        // 97-byte IDATs and noise 12.
        e.level = cases % 3 == 0 ? 0 : (cases % 3 == 1 ? 6 : 9);  // stored blocks too
        e.ancillary = cases % 2 == 0;
        e.idatSize = cases % 4 == 1 ? 97 : 0;  // many IDAT chunks
        const int w = size[0], h = size[1];
        const Bytes rows = Samples(&rng, w, h, Channels(colourType), cases % 5 == 0 ? 255 : 12);
        const Bytes file = Encode(e, w, h, rows);
        ++cases;
        SCOPED_TRACE("colour " + std::to_string(colourType) + " filter " + std::to_string(filter) +
                     " size " + std::to_string(w) + "x" + std::to_string(h) + " level " +
                     std::to_string(e.level));
        ASSERT_FALSE(file.empty());
        // Colour types without the colour bit are grey and grey with alpha.
        const bool greyFile = (colourType & PNG_COLOR_MASK_COLOR) == 0;
        for (bool grey : {false, true}) {
          // All these files are 8-bit, non-interlaced and without tRNS, so each decode, ARGB or
          // grey, must add exactly one claim.
          const uint64_t claimed = kit::internal::PlainPngDecodes();
          const Result fast = ViaKit(file, grey);
          // A colour file's grey levels come from its ARGB decode.
          EXPECT_EQ(kit::internal::PlainPngDecodes(), claimed + 1);
          ASSERT_TRUE(fast.ok);
          EXPECT_EQ(fast.width, w);
          EXPECT_EQ(fast.height, h);
          if (!grey) {
            EXPECT_EQ(fast.argb, ExpectedArgb(colourType, rows));
          }
          if (grey && greyFile) {
            Bytes levels;
            // The expected levels are the first sample of each pixel; a grey-with-alpha file drops
            // its alpha.
            for (size_t i = 0; i < rows.size(); i += Channels(colourType)) levels.push_back(rows[i]);
            EXPECT_EQ(fast.grey, levels);
          }
          // This comparison is the only check on a colour file's grey levels, which have no
          // expected values of their own here.
          EXPECT_TRUE(fast == ViaLibpngOnly(file, grey));
        }
      }
    }
  }
}

// The type follows at start + 4, the data at start + 8 and the CRC at start + 8 + length.
struct Chunk {
  size_t start;  // of the length field
  uint32_t length;
};

// Walks from just after the 8-byte signature, each chunk taking length + 12 bytes: an IHDR at 8
// with length 13 puts the next chunk at 33. The walk stops quietly at the first length that runs
// past the end.
std::vector<Chunk> Chunks(const Bytes& file) {
  std::vector<Chunk> chunks;
  for (size_t pos = 8; pos + 12 <= file.size();) {
    const uint32_t length = uint32_t{file[pos]} << 24 | file[pos + 1] << 16 | file[pos + 2] << 8 |
                            file[pos + 3];
    // Written as a subtraction so that a length near 2^32 cannot wrap pos + length + 12; the loop
    // test already keeps the subtraction from wrapping.
    if (length > file.size() - pos - 12) break;
    chunks.push_back({pos, length});
    pos += length + 12;
  }
  return chunks;
}

void FixCrc(Bytes* file, const Chunk& chunk) {
  // The CRC covers the type and the data but not the length field, and is stored big-endian after
  // the data.
  const uLong crc = crc32(0, file->data() + chunk.start + 4, chunk.length + 4);
  uint8_t* p = file->data() + chunk.start + 8 + chunk.length;
  p[0] = static_cast<uint8_t>(crc >> 24);
  p[1] = static_cast<uint8_t>(crc >> 16);
  p[2] = static_cast<uint8_t>(crc >> 8);
  p[3] = static_cast<uint8_t>(crc);
}

// Cut files, and single changed bytes, with and without the chunk's CRC
// made to match again (so the change reaches the header, the zlib stream
// and the filter bytes): whatever libpng alone makes of the file, success
// with its pixels or failure, the kit gives too.
TEST_F(PlainPngTest, DamagedFilesGiveLibpngsResult) {
  std::mt19937 rng(7);
  struct Sample {
    int colourType, filters, width, height;
    bool ancillary;
    size_t idatSize;
  };
  // The images are small because the cut loop decodes once per prefix length. An IDAT size of 11
  // spreads the grey picture over many chunks.
  const Sample samples[] = {
      {PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 6, 5, true, 0},
      {PNG_COLOR_TYPE_GRAY, PNG_FILTER_PAETH, 5, 4, false, 11},
      {PNG_COLOR_TYPE_GRAY_ALPHA, PNG_FILTER_SUB, 4, 4, true, 0},
      {PNG_COLOR_TYPE_RGB, PNG_FILTER_AVG, 3, 6, false, 0},
  };
  int claimedChanges = 0;
  for (const Sample& s : samples) {
    Encoding e;
    e.colourType = s.colourType;
    e.filters = s.filters;
    e.ancillary = s.ancillary;
    e.idatSize = s.idatSize;
    const Bytes file =
        Encode(e, s.width, s.height, Samples(&rng, s.width, s.height, Channels(s.colourType), 40));
    ASSERT_FALSE(file.empty());
    const bool grey = (s.colourType & PNG_COLOR_MASK_COLOR) == 0;
    const std::vector<Chunk> chunks = Chunks(file);
    ASSERT_GE(chunks.size(), 3u);
    // Every prefix is tried, from the empty file up to one byte short. Grey files are tried
    // through both decoders; colour files run the ARGB decode twice.
    for (size_t length = 0; length < file.size(); ++length) {
      const Bytes cut(file.begin(), file.begin() + length);
      SCOPED_TRACE("colour " + std::to_string(s.colourType) + " cut at " + std::to_string(length));
      EXPECT_TRUE(ViaKit(cut, grey) == ViaLibpngOnly(cut, grey));
      EXPECT_TRUE(ViaKit(cut, false) == ViaLibpngOnly(cut, false));
    }
    std::uniform_int_distribution<size_t> at(0, file.size() - 1);
    std::uniform_int_distribution<int> flip(1, 255);
    // XOR with a value from 1 to 255 always changes the byte.
    for (int i = 0; i < 400; ++i) {
      Bytes changed = file;
      const size_t pos = at(rng);
      changed[pos] = static_cast<uint8_t>(changed[pos] ^ flip(rng));
      // On odd rounds, the CRC of the chunk whose type or data holds the changed byte is
      // recomputed, so the change gets past the CRC check. Changes to a length or CRC field keep
      // the original CRC.
      if (i % 2 == 1) {
        for (const Chunk& c : chunks) {
          if (pos >= c.start + 4 && pos < c.start + 8 + c.length) FixCrc(&changed, c);
        }
      }
      SCOPED_TRACE("colour " + std::to_string(s.colourType) + " byte " + std::to_string(pos) +
                   " changed to " + std::to_string(changed[pos]));
      const uint64_t claimed = kit::internal::PlainPngDecodes();
      EXPECT_TRUE(ViaKit(changed, grey) == ViaLibpngOnly(changed, grey));
      EXPECT_TRUE(ViaKit(changed, false) == ViaLibpngOnly(changed, false));
      // Counts the changes the fast path still claimed.
      if (kit::internal::PlainPngDecodes() != claimed) ++claimedChanges;
    }
  }
  // Some changes leave a plain file (in the pixel bytes, an ancillary
  // chunk's text): the comparison above covered the fast path's pixels too.
  EXPECT_GT(claimedChanges, 0);
}

// Files outside the plain set still decode, by libpng, exactly as before.
TEST_F(PlainPngTest, OtherFilesAreLeftToLibpng) {
  std::mt19937 rng(99);
  struct Case {
    const char* name;
    int colourType, bitDepth;
    bool interlaced, transparency;
  };
  const Case cases[] = {
      {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
      {"interlaced grey", PNG_COLOR_TYPE_GRAY, 8, true, false},
      {"16-bit RGB", PNG_COLOR_TYPE_RGB, 16, false, false},
      {"16-bit grey", PNG_COLOR_TYPE_GRAY, 16, false, false},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
      {"palette with tRNS", PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {"RGB with tRNS", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"grey with tRNS", PNG_COLOR_TYPE_GRAY, 8, false, true},
      {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
      {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false},
      {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Encoding e;
    e.colourType = c.colourType;
    e.bitDepth = c.bitDepth;
    e.interlaced = c.interlaced;
    e.transparency = c.transparency;
    const int w = 13, h = 7;
    // Bits per row. Random packed bytes of (bits + 7) / 8 per row fill the row exactly, so grey
    // 1-bit at width 13 takes 2 bytes and 16-bit RGB takes 78. Any byte is a valid index into the
    // 256-entry palette.
    const int bits = Channels(c.colourType) * c.bitDepth * w;
    const Bytes rows = Samples(&rng, (bits + 7) / 8, h, 1, 255);
    const Bytes file = Encode(e, w, h, rows);
    ASSERT_FALSE(file.empty());
    const bool grey = (c.colourType & PNG_COLOR_MASK_COLOR) == 0;
    for (bool asGrey : {false, true}) {
      // The grey decode is run only for grey files.
      if (asGrey && !grey) continue;
      const uint64_t claimed = kit::internal::PlainPngDecodes();
      const Result result = ViaKit(file, asGrey);
      // An unchanged counter shows the fast path claimed none of these files.
      EXPECT_EQ(kit::internal::PlainPngDecodes(), claimed);
      EXPECT_TRUE(result.ok);
      EXPECT_EQ(result.width, w);
      EXPECT_TRUE(result == ViaLibpngOnly(file, asGrey));
    }
  }
}

}  // namespace
}  // namespace kit_test
