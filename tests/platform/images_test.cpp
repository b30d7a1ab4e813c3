// Creating images from encoded bytes: the three formats, masks, the colour
// key, cutting sheets into cells, the creation state, and bad bytes.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fixtures.h"
#include "tests/bmp_writer.h"

namespace kit_test {
namespace {

using kit::testing::ImageEvent;

class ImagesTest : public KitTest {
 protected:
  int Create(const Bytes& image, const Bytes* mask = nullptr) {
    return kit::CreateGraphFromImageData(image.data(), static_cast<int>(image.size()),
                                         mask ? mask->data() : nullptr,
                                         mask ? static_cast<int>(mask->size()) : 0, 1, 0);
  }
  // The colour the image shows at texel (x, y) when drawn 1:1 at the origin
  // over grey.
  uint32_t DrawnTexel(int handle, int x, int y, int width, int height) {
    kit::ClearDrawTarget();
    int grey = MakeImage(Solid(1, 1, GREY));
    kit::DrawExtendGraph(0, 0, 640, 480, grey, 0);
    kit::DrawExtendGraph(0, 0, width, height, handle, 1);
    return Pixel(kit::testing::ReadBackBuffer(), x, y);
  }
};

// A 4 x 2 picture: red, blue, key green, white over grey, black, yellow,
// cyan, magenta.
Picture Sample() {
  Picture p = Solid(4, 2, RED);
  p.at(1, 0) = BLUE;
  p.at(2, 0) = GREEN;
  p.at(3, 0) = WHITE;
  p.at(0, 1) = GREY;
  p.at(1, 1) = BLACK;
  p.at(2, 1) = 0xFFFFFF00;
  p.at(3, 1) = 0xFF00FFFF;
  return p;
}

TEST_F(ImagesTest, EachFormatDecodesWithAndWithoutMask) {
  Picture picture = Sample();
  Picture half = Solid(4, 2, WHITE);
  half.at(3, 0) = BLACK;  // white texel becomes transparent
  struct Format {
    const char* name;
    Bytes (*encode)(const Picture&);
    bool exact;
  } formats[] = {
      {"png", [](const Picture& p) { return EncodePng(p, false); }, true},
      {"bmp", [](const Picture& p) { return EncodeBmp(p); }, true},
      {"jpeg", [](const Picture& p) { return EncodeJpeg(p); }, false},
  };
  for (const Format& f : formats) {
    Bytes image = f.encode(picture);
    Bytes mask = f.encode(half);
    int plain = Create(image);
    int masked = Create(image, &mask);
    ASSERT_GT(plain, 0) << f.name;
    ASSERT_GT(masked, 0) << f.name;
    int w = 0, h = 0;
    EXPECT_EQ(kit::QueryGraphSize(plain, &w, &h), 0);
    EXPECT_EQ(w, 4) << f.name;
    EXPECT_EQ(h, 2) << f.name;
    EXPECT_FALSE(kit::testing::QueryImage(plain).hadMask);
    EXPECT_TRUE(kit::testing::QueryImage(masked).hadMask);
    if (f.exact) {
      EXPECT_EQ(DrawnTexel(plain, 0, 0, 4, 2), RED) << f.name;
      EXPECT_EQ(DrawnTexel(plain, 2, 0, 4, 2), GREY) << f.name << ": key";
      EXPECT_EQ(DrawnTexel(plain, 3, 1, 4, 2), 0xFF00FFFF) << f.name;
    }
    EXPECT_EQ(DrawnTexel(masked, 3, 0, 4, 2), GREY) << f.name << ": mask black";
    EXPECT_NE(DrawnTexel(masked, 0, 0, 4, 2), GREY) << f.name << ": mask white";
  }
}

// The kit keeps of a picture only each row's texels between its first and
// last visible one; a draw without transparency still shows the key colour
// all around the figure, also stretched and mirrored.
TEST_F(ImagesTest, OpaqueDrawsShowTheKeyColourAroundTheFigure) {
  kit::SetColorKey(0, 255, 0);
  Picture figure = Solid(6, 4, GREEN);
  figure.at(2, 1) = RED;
  figure.at(3, 1) = BLUE;
  figure.at(1, 2) = WHITE;
  figure.at(3, 2) = RED;  // key green between two texels of the figure
  const int handle = MakeImage(figure);
  ASSERT_GT(handle, 0);
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{0, 0, 6, 4}, {0, 0, 12, 8}, {12, 0, 0, 8}};
  for (const Case& c : cases) {
    kit::ClearDrawTarget();
    kit::DrawExtendGraph(c.x1, c.y1, c.x2, c.y2, handle, 0);
    const std::vector<uint32_t> screen = kit::testing::ReadBackBuffer();
    ASSERT_FALSE(screen.empty());
    const int width = std::abs(c.x2 - c.x1), scale = width / 6;
    for (int y = 0; y < 4 * scale; ++y) {
      for (int x = 0; x < width; ++x) {
        const int tx = c.x2 < c.x1 ? 5 - x / scale : x / scale;
        EXPECT_EQ(Pixel(screen, x, y) & 0xFFFFFF, figure.at(tx, y / scale) & 0xFFFFFF)
            << "pixel " << x << "," << y << " of " << c.x1 << "," << c.y1 << " " << c.x2 << ","
            << c.y2;
      }
    }
  }
}

// 16-bit BMPs as ImageMagick writes them (bit fields 5-6-5 and 5-5-5): the
// key green is transparent, every other texel is within one level of
// ImageMagick's own decode, and a channel it decodes as 0 or 255 is exact.
TEST_F(ImagesTest, SixteenBitBmpsKeepTheKeyGreenAndTheEncodersLevels) {
  for (const char* name : {"key565", "key555"}) {
    SCOPED_TRACE(name);
    const Bytes bmp = ReadEncoded(std::string(name) + ".bmp");
    const Bytes rgb = ReadEncoded(std::string(name) + ".rgb");
    ASSERT_EQ(rgb.size(), 8u * 4 * 3);
    const int handle = Create(bmp);
    ASSERT_GT(handle, 0);
    kit::ClearDrawTarget();
    kit::DrawExtendGraph(0, 0, 640, 480, MakeImage(Solid(1, 1, GREY)), 0);
    kit::DrawExtendGraph(0, 0, 8, 4, handle, 1);
    const std::vector<uint32_t> screen = kit::testing::ReadBackBuffer();
    int keyed = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(::testing::Message() << "texel " << x << "," << y);
        const uint8_t* want = &rgb[static_cast<size_t>(y * 8 + x) * 3];
        const uint32_t got = Pixel(screen, x, y);
        if (want[0] == 0 && want[1] == 255 && want[2] == 0) {
          ++keyed;
          EXPECT_EQ(got, GREY) << "key green";
          continue;
        }
        for (int c = 0; c < 3; ++c) {
          const int level = static_cast<int>((got >> (16 - 8 * c)) & 0xFF);
          const int encoder = want[c];
          if (encoder == 0 || encoder == 255) {
            EXPECT_EQ(level, encoder) << "channel " << c;
          } else {
            EXPECT_NEAR(level, encoder, 1) << "channel " << c;
          }
        }
      }
    }
    EXPECT_GE(keyed, 6) << "the picture holds the key green";
  }
}

// A field's bits repeated into the low bits of a byte.
int Replicated(int value, int bits) {
  return bits == 5 ? (value << 3 | value >> 2) : (value << 2 | value >> 4);
}

// Every level of every five- and six-bit field of each 16-bit layout comes
// out as its bits repeated, whatever the width of the other fields.
TEST_F(ImagesTest, SixteenBitFieldsWidenByRepeatingTheirBits) {
  struct Layout {
    const char* name;
    std::vector<uint32_t> masks;  // red, green, blue (and alpha)
    int bits[3];
  } layouts[] = {
      {"5-5-5 without bit fields", {}, {5, 5, 5}},
      {"5-5-5 bit fields", {0x7C00, 0x03E0, 0x001F}, {5, 5, 5}},
      {"1-5-5-5 bit fields", {0x7C00, 0x03E0, 0x001F, 0x8000}, {5, 5, 5}},
      {"5-6-5 bit fields", {0xF800, 0x07E0, 0x001F}, {5, 6, 5}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const int shifts[3] = {l.bits[1] + l.bits[2], l.bits[2], 0};
    // Texel i holds level i of each field (modulo its levels), in every
    // field at once and in one field alone, the others at 0.
    std::vector<uint16_t> texels;
    std::vector<std::array<int, 3>> levels;
    for (int alone = -1; alone < 3; ++alone) {
      for (int i = 0; i < 64; ++i) {
        std::array<int, 3> level{};
        uint32_t texel = l.masks.size() == 4 ? 0x8000u : 0u;  // opaque where alpha is kept
        for (int c = 0; c < 3; ++c) {
          level[c] = alone == -1 || alone == c ? i % (1 << l.bits[c]) : 0;
          texel |= static_cast<uint32_t>(level[c]) << shifts[c];
        }
        texels.push_back(static_cast<uint16_t>(texel));
        levels.push_back(level);
      }
    }
    const std::vector<uint32_t> got = kit::testing::ReadImagePixels(Create(
        bmp_writer::SixteenBitBmp(static_cast<int>(texels.size()), texels, l.masks)));
    ASSERT_EQ(got.size(), texels.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "texel " << i);
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(static_cast<int>((got[i] >> (16 - 8 * c)) & 0xFF),
                  Replicated(levels[i][c], l.bits[c]))
            << "channel " << c << " level " << levels[i][c];
      }
    }
  }
}

// 24- and 32-bit pictures keep every byte of every channel.
TEST_F(ImagesTest, WideBmpsKeepEveryByte) {
  Picture ramp = Solid(256, 3, BLACK);
  for (int x = 0; x < 256; ++x) {
    ramp.at(x, 0) = 0xFF000000u | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(255 - x);
    ramp.at(x, 1) = 0xFF000000u | static_cast<uint32_t>(x) << 8 | static_cast<uint32_t>(x / 2);
    ramp.at(x, 2) = 0xFF000000u | static_cast<uint32_t>(x * 7 % 256) * 0x010101u;
  }
  ramp.at(5, 2) = GREEN;  // the key green still keys
  for (SDL_PixelFormatEnum format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const std::vector<uint32_t> got = kit::testing::ReadImagePixels(Create(EncodeBmp(ramp, format)));
    ASSERT_EQ(got.size(), ramp.pixels.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i] & 0xFFFFFF, ramp.pixels[i] & 0xFFFFFF) << "texel " << i;
    }
    EXPECT_EQ(got[2 * 256 + 5] >> 24, 0u) << "key green";
  }
}

// Picture formats the game does not read give -1 and create nothing.
TEST_F(ImagesTest, GifAndTgaAreRefused) {
  for (const char* name : {"picture.gif", "picture.tga"}) {
    const Bytes file = ReadEncoded(name);
    ASSERT_FALSE(file.empty()) << name;
    EXPECT_EQ(Create(file), -1) << name;
  }
  EXPECT_EQ(kit::testing::LiveImageCount(), 0);
}

// PNG alpha counts only while the alpha flag is on; a mask always counts.
TEST_F(ImagesTest, FileAlphaFollowsTheAlphaFlag) {
  Picture picture = Solid(2, 1, RED);
  picture.at(1, 0) = 0x00FF0000;  // transparent red
  Bytes png = EncodePng(picture, true);
  int without = Create(png);
  kit::SetGraphAlphaFlag(1);
  int with = Create(png);
  kit::SetGraphAlphaFlag(0);
  EXPECT_EQ(kit::testing::QueryImage(without).alphaFlag, 0);
  EXPECT_EQ(kit::testing::QueryImage(with).alphaFlag, 1);
  EXPECT_EQ(DrawnTexel(without, 1, 0, 2, 1), RED);
  EXPECT_EQ(DrawnTexel(with, 1, 0, 2, 1), GREY);
}

TEST_F(ImagesTest, KeyAppliesOnlyToImagesCreatedAfterIt) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  Picture picture = Solid(1, 1, 0xFF0000FE);
  int before = MakeImage(picture);
  kit::SetColorKey(0, 0, 254);
  int after = MakeImage(picture);
  EXPECT_EQ(DrawnTexel(before, 0, 0, 1, 1), 0xFF0000FE);
  EXPECT_EQ(DrawnTexel(after, 0, 0, 1, 1), GREY);
}

TEST_F(ImagesTest, CellsRowByRowContinuingBelowTheDeclaredRows) {
  // 10 columns, 9 rows of 2 x 2 cells; cell k is coloured k.
  Picture sheet = Solid(20, 18, BLACK);
  for (int k = 0; k < 90; ++k) {
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x)
        sheet.at((k % 10) * 2 + x, (k / 10) * 2 + y) = 0xFF000000 | (k + 1);
  }
  Bytes png = EncodePng(sheet, false);
  int handles[87];
  ASSERT_EQ(kit::CreateDivGraphsFromImageData(png.data(), int(png.size()), 87, 10, 8, 2, 2, handles,
                                              1, 0, nullptr, 0),
            0);
  EXPECT_EQ(kit::testing::LiveImageCount(), 87);
  for (int k : {0, 9, 10, 79, 80, 86}) {
    ASSERT_GT(handles[k], 0) << k;
    int w = 0, h = 0;
    kit::QueryGraphSize(handles[k], &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(DrawnTexel(handles[k], 1, 1, 2, 2), 0xFF000000u | (k + 1)) << "cell " << k;
  }
  // Releasing one cell leaves its neighbours.
  const int live = kit::testing::LiveImageCount();
  EXPECT_EQ(kit::ReleaseGraph(handles[80], 0), 0);
  EXPECT_EQ(kit::testing::LiveImageCount(), live - 1);
  EXPECT_EQ(DrawnTexel(handles[81], 0, 0, 2, 2), 0xFF000000u | 82);
}

TEST_F(ImagesTest, CellBeyondTheSheetGetsMinusOne) {
  Bytes png = EncodePng(Solid(4, 4, RED), false);
  int handles[6];
  ASSERT_EQ(kit::CreateDivGraphsFromImageData(png.data(), int(png.size()), 6, 2, 1, 2, 2, handles,
                                              1, 0, nullptr, 0),
            0);
  for (int k = 0; k < 4; ++k) EXPECT_GT(handles[k], 0) << k;
  EXPECT_EQ(handles[4], -1);
  EXPECT_EQ(handles[5], -1);
  EXPECT_EQ(kit::testing::LiveImageCount(), 4);
}

TEST_F(ImagesTest, FailedCutCreatesNothingAndKeepsTheArray) {
  Bytes png = EncodePng(Solid(20, 16, RED), false);
  Bytes smallMask = EncodePng(Solid(20, 15, WHITE), false);
  Bytes garbage(100, 0x42);
  struct Case {
    const char* name;
    const Bytes* image;
    const Bytes* mask;
    int count, columns, rows, cellWidth, cellHeight;
    bool failNext;
  } cases[] = {
      {"mask of another size", &png, &smallMask, 4, 2, 2, 2, 2, false},
      {"sheet too narrow", &png, nullptr, 4, 11, 1, 2, 2, false},
      {"sheet too short", &png, nullptr, 4, 1, 9, 2, 2, false},
      {"zero columns", &png, nullptr, 4, 0, 1, 2, 2, false},
      {"negative cell", &png, nullptr, 4, 1, 1, -2, 2, false},
      {"undecodable", &garbage, nullptr, 4, 1, 1, 2, 2, false},
      {"injected fault", &png, nullptr, 4, 1, 1, 2, 2, true},
  };
  for (const Case& c : cases) {
    int handles[4] = {11, 22, 33, 44};
    if (c.failNext) kit::testing::FailNextImageCreation();
    EXPECT_EQ(kit::CreateDivGraphsFromImageData(c.image->data(), int(c.image->size()), c.count,
                                                c.columns, c.rows, c.cellWidth, c.cellHeight,
                                                handles, 1, 0, c.mask ? c.mask->data() : nullptr,
                                                c.mask ? int(c.mask->size()) : 0),
              -1)
        << c.name;
    EXPECT_EQ(handles[0], 11) << c.name;
    EXPECT_EQ(handles[3], 44) << c.name;
    EXPECT_EQ(kit::testing::LiveImageCount(), 0) << c.name;
  }
  EXPECT_EQ(Create(png, &smallMask), -1);
  EXPECT_EQ(kit::testing::LiveImageCount(), 0);
}

// Bytes that are not a whole, sane picture give -1 and never crash.
TEST_F(ImagesTest, MalformedBytesGiveMinusOne) {
  Bytes png = EncodePng(Sample(), false);
  Bytes jpeg = EncodeJpeg(Solid(32, 32, RED));
  Bytes bmp = EncodeBmp(Sample());
  auto cut = [](Bytes b, size_t n) {
    b.resize(n);
    return b;
  };
  // A PNG header declaring 100000 x 100000 (CRC not fixed: the size check
  // comes first or the CRC fails; both refuse).
  Bytes hugePng = png;
  hugePng[16] = 0x00, hugePng[17] = 0x01, hugePng[18] = 0x86, hugePng[19] = 0xA0;
  hugePng[20] = 0x00, hugePng[21] = 0x01, hugePng[22] = 0x86, hugePng[23] = 0xA0;
  Bytes hugeBmp = bmp;
  hugeBmp[18] = 0xFF, hugeBmp[19] = 0xFF, hugeBmp[20] = 0xFF, hugeBmp[21] = 0x00;
  Bytes hugeJpeg = jpeg;  // SOF0 height and width fields
  for (size_t i = 0; i + 8 < hugeJpeg.size(); ++i) {
    if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
      hugeJpeg[i + 5] = 0xFF, hugeJpeg[i + 6] = 0xF0, hugeJpeg[i + 7] = 0xFF,
                   hugeJpeg[i + 8] = 0xF0;
      break;
    }
  }
  // bodyOnly: the header is whole, only the picture data is broken. Decoded
  // in the creation call such a file gives -1; decoded by the workers it
  // gets a handle that draws nothing.
  struct Case {
    const char* name;
    Bytes bytes;
    bool bodyOnly;
  } cases[] = {
      {"empty", {}, false},
      {"png signature only", cut(png, 8), false},
      {"png cut in the header", cut(png, 20), false},
      {"png cut in the data", cut(png, png.size() - 20), true},
      {"png huge", hugePng, false},
      {"jpeg marker only", cut(jpeg, 3), false},
      {"jpeg cut", cut(jpeg, jpeg.size() / 2), false},
      {"jpeg cut in the data", cut(jpeg, jpeg.size() - 20), true},
      {"jpeg huge", hugeJpeg, false},
      {"bmp magic only", cut(bmp, 2), false},
      {"bmp cut", cut(bmp, bmp.size() - 5), false},
      {"bmp huge", hugeBmp, false},
      {"garbage", Bytes(64, 0xA5), false},
      {"inverted png",
       [&] {
         Bytes b = png;
         for (auto& x : b) x = static_cast<uint8_t>(~x);
         return b;
       }(),
       false},
  };
  for (int threads : {0, 2}) {
    kit::testing::SetImageDecodeThreads(threads);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << threads << " decode threads");
      const int handle =
          kit::CreateGraphFromImageData(c.bytes.data(), int(c.bytes.size()), nullptr, 0, 1, 0);
      if (threads == 0 || !c.bodyOnly) {
        EXPECT_EQ(handle, -1);
        continue;
      }
      ASSERT_GT(handle, 0);
      int w = 0, h = 0;
      EXPECT_EQ(kit::QueryGraphSize(handle, &w, &h), 0) << "the header's size";
      EXPECT_EQ(w, c.name[0] == 'p' ? 4 : 32);
      kit::ClearDrawTarget();
      const std::vector<uint32_t> before = kit::testing::ReadBackBuffer();
      // The handle is live, so the draw is taken; its picture shows nothing.
      kit::DrawExtendGraph(0, 0, 64, 64, handle, 1);
      EXPECT_EQ(kit::testing::ReadBackBuffer(), before) << "drew nothing";
      EXPECT_TRUE(kit::testing::ReadImagePixels(handle).empty());
      EXPECT_EQ(kit::ReleaseGraph(handle, 0), 0);
    }
  }
  kit::testing::SetImageDecodeThreads(0);
  EXPECT_EQ(kit::CreateGraphFromImageData(nullptr, 100, nullptr, 0, 1, 0), -1);
  Bytes mask = cut(png, 30);
  EXPECT_EQ(Create(png, &mask), -1) << "broken mask";
  EXPECT_EQ(kit::testing::LiveImageCount(), 0);
}

TEST_F(ImagesTest, CreationStateAndLog) {
  EXPECT_EQ(kit::testing::CurrentTextureDepth(), 16);
  EXPECT_EQ(kit::testing::CurrentAlphaFlag(), 0);
  kit::SelectTextureColorDepth(32);
  kit::SetGraphAlphaFlag(1);
  Bytes png = EncodePng(Solid(3, 2, RED), false);
  int handle = Create(png);
  kit::SelectTextureColorDepth(16);
  kit::SetGraphAlphaFlag(0);
  auto info = kit::testing::QueryImage(handle);
  EXPECT_TRUE(info.live);
  EXPECT_EQ(info.textureDepth, 32);
  EXPECT_EQ(info.alphaFlag, 1);
  EXPECT_EQ(kit::testing::CurrentTextureDepth(), 16);
  kit::ReleaseAllGraphs(0);
  EXPECT_FALSE(kit::testing::QueryImage(handle).live);
  const auto& log = kit::testing::ImageLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, ImageEvent::Create);
  EXPECT_EQ(log[0].size, int(png.size()));
  EXPECT_EQ(log[0].result, handle);
  EXPECT_EQ(log[1].kind, ImageEvent::ReleaseAll);
  int w = 0, h = 0, bits = 0;
  kit::SetScreenMode(640, 480, 32, -1);
  kit::QueryScreenState(&w, &h, &bits);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(bits, 32);
}

// Handles are never given out twice, even after everything was released.
TEST_F(ImagesTest, HandlesAreNeverReused) {
  Bytes png = EncodePng(Solid(1, 1, RED), false);
  std::vector<int> seen;
  for (int round = 0; round < 50; ++round) {
    int handle = Create(png);
    ASSERT_GT(handle, 0);
    for (int old : seen) ASSERT_NE(handle, old);
    seen.push_back(handle);
    if (round % 2) kit::ReleaseGraph(handle, 0);
    if (round % 7 == 0) kit::ReleaseAllGraphs(0);
  }
}

int gExitCode = 0;
void RecordExit(int code) { gExitCode = code; }

TEST_F(ImagesTest, OverflowShutsDownAndExits) {
  kit::testing::SetExitFunction(RecordExit);
  gExitCode = 0;
  Bytes png = EncodePng(Solid(128, 64, RED), false);
  std::vector<int> handles(8192);
  ASSERT_EQ(kit::CreateDivGraphsFromImageData(png.data(), int(png.size()), 8192, 128, 64, 1, 1,
                                              handles.data(), 1, 0, nullptr, 0),
            0);
  EXPECT_EQ(gExitCode, 0);
  EXPECT_EQ(Create(png), -1);
  EXPECT_EQ(gExitCode, -1);
  EXPECT_EQ(kit::testing::LiveImageCount(), 0) << "the kit was shut down";
  EXPECT_EQ(kit::PumpWindowMessages(), -1);
}

}  // namespace
}  // namespace kit_test
