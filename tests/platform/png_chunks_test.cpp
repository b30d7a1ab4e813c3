// PNG chunks the game has no use for: a picture or mask file whose text,
// profile or other chunk declares 2 GiB must cost no memory, and large
// chunks that are really there must not change a pixel.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "fixtures.h"
#include "tests/png_writer.h"

namespace kit_test {
namespace {

// A size field of this process's status file ("VmRSS:", "VmHWM:") in KiB.
long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

// The most resident memory the process gained while `work` ran, in KiB.
// The kernel's peak is set back to the present size first where it lets us;
// where not, the growth counted is only what rose above the earlier peak.
template <typename Work>
long PeakGrowthKiB(Work work) {
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const long before = StatusKiB("VmHWM:");
  work();
  return StatusKiB("VmHWM:") - before;
}

int Create(const Bytes& image, const Bytes* mask = nullptr) {
  return kit::CreateGraphFromImageData(image.data(), static_cast<int>(image.size()),
                                       mask ? mask->data() : nullptr,
                                       mask ? static_cast<int>(mask->size()) : 0, 1, 0);
}

// Every hostile file as a picture and as the mask of a good picture, with
// the decode inside the creation call and on the workers. Runs in a process
// of its own (a failure here may have cost gigabytes): prints what went
// wrong and exits 0 only when every creation gave what it should and the
// process's peak rose by less than the limit.
void CreateEveryHostileFile() {
  // Headers that end in the huge chunk are refused at once; those whose
  // huge chunk follows the picture data fail in the decode of the body (a
  // handle that draws nothing when the workers decode it).
  const char* const kBeforeData[] = {"tEXt", "zTXt", "iTXt", "iCCP", "eXIf", "sPLT", "xaNY"};
  const char* const kAfterData[] = {"tEXt", "zTXt", "sPLT", "xaNY"};
  struct File {
    std::string name;
    Bytes bytes;
    bool headerWhole;
  };
  std::vector<File> files;
  for (const char* kind : kBeforeData) {
    const std::string name = std::string("hostile-") + kind + "-before-data.png";
    files.push_back({name, ReadEncoded(name), false});
  }
  for (const char* kind : kAfterData) {
    const std::string name = std::string("hostile-") + kind + "-after-data.png";
    files.push_back({name, ReadEncoded(name), true});
  }
  const Bytes good = EncodePng(Solid(2, 2, RED), false);
  int faults = 0;
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) {
      std::fprintf(stderr, "%s\n", what.c_str());
      ++faults;
    }
  };
  const long growth = PeakGrowthKiB([&] {
    for (int threads : {0, 2}) {
      kit::testing::SetImageDecodeThreads(threads);
      for (const File& f : files) {
        const std::string where = f.name + ", " + std::to_string(threads) + " decode threads";
        expect(f.bytes.size() > 40, where + ": file missing");
        const int picture = Create(f.bytes);
        if (threads == 0 || !f.headerWhole) {
          expect(picture == -1, where + ": picture created");
        } else {
          expect(picture > 0, where + ": no handle for a whole header");
          expect(kit::testing::ReadImagePixels(picture).empty(), where + ": picture decoded");
        }
        const int masked = Create(good, &f.bytes);
        if (threads == 0 || !f.headerWhole) {
          expect(masked == -1, where + ": created with it as mask");
        } else {
          expect(kit::testing::ReadImagePixels(masked).empty(), where + ": mask decoded");
        }
        kit::ReleaseAllGraphs(0);
      }
    }
  });
  std::fprintf(stderr, "peak grew by %ld KiB\n", growth);
  const long kLimitKiB = 64 * 1024;
  expect(growth >= 0 && growth < kLimitKiB, "peak growth over the limit");
  std::fflush(stderr);
  std::_Exit(faults == 0 ? 0 : 1);
}

TEST(PngChunksTest, HugeDeclaredChunksAreRefusedWithoutTheirMemory) {
  // A process of its own, started afresh: the kit's workers and SDL's
  // threads of the tests before would not survive a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        kit::testing::ResetKit();
        kit::testing::UseHeadless(true);
        if (kit::InitializeKit() != 0) std::_Exit(2);
        CreateEveryHostileFile();
      },
      ::testing::ExitedWithCode(0), "peak grew by");
}

// A minimal ICC profile for RGB pictures: a whole header and no tags.
Bytes RgbProfile() {
  Bytes p(132, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  };
  put32(0, 132);
  put32(8, 0x02100000);  // version 2.1
  std::memcpy(&p[12], "mntrRGB XYZ ", 12);
  std::memcpy(&p[36], "acsp", 4);
  put32(68, 0x0000F6D6);  // the D50 illuminant
  put32(72, 0x00010000);
  put32(76, 0x0000D32D);
  return p;
}

// One picture written with or without chunks the game never reads: text
// of a megabyte, compressed and international text, a colour profile,
// gamma, chromaticities, significant bits, background, physical size,
// time, EXIF and a suggested palette. colorType picks the decoder's path:
// RGB files of 8 bits are the kit's own, palettes and 16 bits libpng's.
Bytes WithChunks(int colorType, int bitDepth, bool extras) {
  return png_writer::WritePng([&](png_structp png, png_infop info) {
    const int width = 7, height = 5;
    png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
      png_color palette[4] = {{0, 255, 0}, {200, 10, 20}, {30, 40, 250}, {9, 99, 199}};
      png_set_PLTE(png, info, palette, 4);
      png_byte alpha[2] = {0, 128};
      png_set_tRNS(png, info, alpha, 2, nullptr);
    }
    static const std::string kMegabyte(1 << 20, 'x');
    static const Bytes kProfile = RgbProfile();
    if (extras) {
      png_text text[3] = {};
      text[0].compression = PNG_TEXT_COMPRESSION_NONE;
      text[0].key = const_cast<char*>("Comment");
      text[0].text = const_cast<char*>(kMegabyte.c_str());
      text[1].compression = PNG_TEXT_COMPRESSION_zTXt;
      text[1].key = const_cast<char*>("Description");
      text[1].text = const_cast<char*>(kMegabyte.c_str());
      text[2].compression = PNG_ITXT_COMPRESSION_NONE;
      text[2].key = const_cast<char*>("Title");
      text[2].text = const_cast<char*>("stage select");
      png_set_text(png, info, text, 3);
      if (colorType != PNG_COLOR_TYPE_GRAY) {
        png_set_iCCP(png, info, "game profile", PNG_COMPRESSION_TYPE_BASE, kProfile.data(),
                     static_cast<png_uint_32>(kProfile.size()));
      }
      png_set_gAMA(png, info, 0.5);
      png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
      png_color_8 bits{5, 6, 5, 5, 0};
      png_set_sBIT(png, info, &bits);
      png_color_16 background{1, 100, 200, 50, 150};
      png_set_bKGD(png, info, &background);
      png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
      png_time when{2026, 12, 13, 7, 0, 0};
      png_set_tIME(png, info, &when);
      static png_byte exif[8] = {'M', 'M', 0, 42, 0, 0, 0, 8};
      png_set_eXIf_1(png, info, sizeof exif, exif);
      png_sPLT_entry entries[2] = {{1, 2, 3, 255, 10}, {4, 5, 6, 255, 20}};
      png_sPLT_t suggested{const_cast<char*>("fighters"), 8, entries, 2};
      png_set_sPLT(png, info, &suggested, 1);
    }
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    const int bytesPerSample = bitDepth == 16 ? 2 : 1;
    Bytes row(static_cast<size_t>(width) * channels * bytesPerSample);
    for (int y = 0; y < height; ++y) {
      for (size_t i = 0; i < row.size(); ++i) {
        row[i] = colorType == PNG_COLOR_TYPE_PALETTE ? static_cast<uint8_t>((i + y) % 4)
                                                     : static_cast<uint8_t>(i * 37 + y * 11);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  });
}

using PngChunksFixture = KitTest;

TEST_F(PngChunksFixture, LargeChunksThatAreThereChangeNoPixel) {
  struct Case {
    const char* what;
    int colorType, bitDepth;
  } cases[] = {
      {"RGB, the kit's own decoder", PNG_COLOR_TYPE_RGB, 8},
      {"palette with transparency, libpng", PNG_COLOR_TYPE_PALETTE, 8},
      {"16-bit grey, libpng", PNG_COLOR_TYPE_GRAY, 16},
  };
  const Bytes picture = EncodePng(Solid(7, 5, WHITE), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes plain = WithChunks(c.colorType, c.bitDepth, false);
    const Bytes full = WithChunks(c.colorType, c.bitDepth, true);
    ASSERT_FALSE(plain.empty());
    ASSERT_GT(full.size(), plain.size() + (1 << 20)) << "the extra chunks were written";
    const std::vector<uint32_t> want = kit::testing::ReadImagePixels(Create(plain));
    ASSERT_EQ(want.size(), 35u);
    EXPECT_EQ(kit::testing::ReadImagePixels(Create(full)), want);
    // The same file as the mask of a white picture: its grey levels.
    const std::vector<uint32_t> wantMasked =
        kit::testing::ReadImagePixels(Create(picture, &plain));
    ASSERT_EQ(wantMasked.size(), 35u);
    EXPECT_EQ(kit::testing::ReadImagePixels(Create(picture, &full)), wantMasked);
  }
}

}  // namespace
}  // namespace kit_test
