// What the draw calls put into the back buffer: blend modes and weights,
// tint, clip, colour key and masks, mirroring and four-corner mapping.
#include <algorithm>
#include <cstdlib>

#include "fixtures.h"

namespace kit_test {
namespace {

struct Rgb {
  int r, g, b;
};
// Splits a 0xAARRGGBB pixel into its 8-bit colour channels and drops alpha, so 0xFF800040 gives
// {128, 0, 64}.
Rgb Channels(uint32_t p) { return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)}; }

// Blending rounds differently per renderer; one step either way is fine.
void ExpectNear(uint32_t actual, Rgb expected, const char* what) {
  // Each channel may differ from the expected value by at most 2. Alpha is not compared.
  Rgb a = Channels(actual);
  EXPECT_LE(std::abs(a.r - expected.r), 2) << what << " red " << a.r;
  EXPECT_LE(std::abs(a.g - expected.g), 2) << what << " green " << a.g;
  EXPECT_LE(std::abs(a.b - expected.b), 2) << what << " blue " << a.b;
}

class DrawTest : public KitTest {
 protected:
  // Fills the screen with one colour through the normal draw path.
  void Background(uint32_t argb) {
    // The blend is set to mode 0 first, so a blend left over from a test can't tint the
    // background. The blend stays at mode 0 afterwards, so callers set their own mode after this
    // call.
    int bg = MakeImage(Solid(4, 4, argb));
    kit::SetDrawBlend(0, 0);
    kit::DrawExtendGraph(0, 0, 640, 480, bg, 1);
  }
};

// With mode 1 and weight w, each channel is red*w/255 plus blue*(255-w)/255. Weight 128 gives
// {128, 0, 127}. Mode 2 adds red to the blue already there, so weight 128 gives {128, 0, 255}.
// Weights above 255 act as 255, and weights of 0 or below leave the background.
TEST_F(DrawTest, BlendModesAndWeights) {
  struct Case {
    int mode, weight;
    Rgb expected;  // red drawn over blue
  } cases[] = {
      {0, 0, {255, 0, 0}},     {0, 77, {255, 0, 0}},   // no blend ignores the weight
      {1, 128, {128, 0, 127}}, {1, 255, {255, 0, 0}},  //
      {1, 265, {255, 0, 0}},   {1, 350, {255, 0, 0}},  // above 255 is fully opaque
      {1, 0, {0, 0, 255}},     {1, -5, {0, 0, 255}},   //
      {2, 128, {128, 0, 255}}, {2, 255, {255, 0, 255}},
  };
  int red = MakeImage(Solid(2, 2, RED));
  for (const Case& c : cases) {
    // The target is cleared for each case, so the previous case's square can't show through.
    kit::ClearDrawTarget();
    Background(BLUE);
    kit::SetDrawBlend(c.mode, c.weight);
    EXPECT_EQ(kit::DrawExtendGraph(100, 100, 110, 110, red, 1), 0);
    auto screen = kit::testing::ReadBackBuffer();
    std::string what = "mode " + std::to_string(c.mode) + " weight " + std::to_string(c.weight);
    ExpectNear(Pixel(screen, 105, 105), c.expected, what.c_str());
    // Pixel 99 lies just left of the 100..110 square and must keep the background, so a blended
    // draw covers no more than its rectangle.
    ExpectNear(Pixel(screen, 99, 105), {0, 0, 255}, what.c_str());
  }
}

TEST_F(DrawTest, TintMultipliesEachChannel) {
  int white = MakeImage(Solid(2, 2, WHITE));
  // White multiplied by (128, 255, 0)/255 gives (128, 255, 0). Tint stays in force until it is set
  // again, which is why it is reset to 255 before the second square.
  kit::SetDrawTint(128, 255, 0);
  kit::DrawExtendGraph(0, 0, 10, 10, white, 1);
  kit::SetDrawTint(255, 255, 255);
  kit::DrawExtendGraph(10, 0, 20, 10, white, 1);
  auto screen = kit::testing::ReadBackBuffer();
  ExpectNear(Pixel(screen, 5, 5), {128, 255, 0}, "tinted");
  ExpectNear(Pixel(screen, 15, 5), {255, 255, 255}, "untinted");
}

// The last frame of every fade: weight 265 with a black tint covers the
// picture completely.
TEST_F(DrawTest, FadeWeight265IsFullyBlack) {
  Background(WHITE);
  int overlay = MakeImage(Solid(4, 4, WHITE));
  kit::SetDrawTint(0, 0, 0);
  kit::SetDrawBlend(1, 265);
  kit::DrawExtendGraph(0, 0, 640, 480, overlay, 1);
  auto screen = kit::testing::ReadBackBuffer();
  // These use exact equality, not ExpectNear: a black tint at weight 265 must leave no rounding
  // residue anywhere on the screen.
  EXPECT_EQ(Pixel(screen, 0, 0), BLACK);
  EXPECT_EQ(Pixel(screen, 320, 240), BLACK);
  EXPECT_EQ(Pixel(screen, 639, 479), BLACK);
}

// The clip is given as left, top, right, bottom, with right and bottom exclusive. A 10..20 clip
// draws pixels 10 and 19 but not 9 or 20. Equal or inverted edges draw nothing, and a clip larger
// than the screen is cut to the screen.
TEST_F(DrawTest, ClipRectangle) {
  struct Case {
    const char* name;
    int clip[4];
    int insideX, insideY;    // a pixel that must be drawn (-1: none)
    int outsideX, outsideY;  // a pixel that must stay black
  } cases[] = {
      {"full", {0, 0, 640, 480}, 0, 0, -1, -1},
      {"partial", {10, 10, 20, 20}, 19, 19, 20, 20},
      {"partial left top", {10, 10, 20, 20}, 10, 10, 9, 9},
      {"empty", {86, 21, 86, 33}, -1, -1, 86, 25},
      {"inverted", {100, 10, 50, 20}, -1, -1, 75, 15},
      {"beyond the screen", {-100, -100, 1000, 1000}, 639, 479, -1, -1},
  };
  int white = MakeImage(Solid(2, 2, WHITE));
  for (const Case& c : cases) {
    kit::ClearDrawTarget();
    kit::SetDrawClipRect(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
    EXPECT_EQ(kit::DrawExtendGraph(0, 0, 640, 480, white, 1), 0) << c.name;
    // The full-screen clip is restored so that the next case's clear and draw start unclipped.
    kit::SetDrawClipRect(0, 0, 640, 480);
    auto screen = kit::testing::ReadBackBuffer();
    if (c.insideX >= 0) {
      EXPECT_EQ(Pixel(screen, c.insideX, c.insideY), WHITE) << c.name;
    }
    if (c.outsideX >= 0) {
      EXPECT_EQ(Pixel(screen, c.outsideX, c.outsideY), BLACK) << c.name;
    }
    // For cases that must draw nothing, every pixel on the screen is checked, not just one sample.
    if (c.insideX < 0) {
      int drawn = 0;
      for (uint32_t p : screen) drawn += p != BLACK;
      EXPECT_EQ(drawn, 0) << c.name;
    }
  }
}

// A stretched picture cut by the clip keeps its texels where the uncut
// draw puts them, also mirrored and when the visible part is far narrower
// than one texel.
TEST_F(DrawTest, ClipCutsStretchedPicturesInPlace) {
  // The red and blue texels each cover half of the stretched width. Over 0..100 the boundary falls
  // at 50, so a 40..60 clip must show red at 45 and blue at 55. Mapping the whole picture onto the
  // visible part instead would move that boundary. Over -300..340 the boundary falls at 20, which
  // the screen edge doesn't shift.
  Picture picture = Solid(2, 1, RED);
  picture.at(1, 0) = BLUE;
  int image = MakeImage(picture);
  struct Case {
    int x1, x2, clipLeft, clipRight;
    int x;
    uint32_t expected;
  } cases[] = {
      {0, 100, 40, 60, 45, RED},    {0, 100, 40, 60, 55, BLUE},
      {100, 0, 40, 60, 45, BLUE},   {100, 0, 40, 60, 55, RED},  // mirrored
      {0, 640, 10, 12, 11, RED},    {0, 640, 600, 603, 601, BLUE},
      {-300, 340, 0, 640, 19, RED}, {-300, 340, 0, 640, 20, BLUE},  // cut by the screen's edge
  };
  for (const Case& c : cases) {
    kit::ClearDrawTarget();
    kit::SetDrawClipRect(c.clipLeft, 0, c.clipRight, 480);
    kit::DrawExtendGraph(c.x1, 100, c.x2, 110, image, 1);
    kit::SetDrawClipRect(0, 0, 640, 480);
    auto screen = kit::testing::ReadBackBuffer();
    EXPECT_EQ(Pixel(screen, c.x, 105), c.expected) << c.x1 << ".." << c.x2 << " at " << c.x;
    // The pixel just left of a clip that starts inside the screen must stay black.
    if (c.clipLeft > 0) {
      EXPECT_EQ(Pixel(screen, c.clipLeft - 1, 105), BLACK);
    }
    // This is the last visible pixel of the span. A 600..603 clip gives 602, and -300..340 under a
    // 640 clip gives 339. It must be drawn, so the right edge of a narrow or cut span isn't lost.
    EXPECT_NE(Pixel(screen, std::min(c.clipRight, std::max(c.x1, c.x2)) - 1, 105), BLACK);
  }
}

TEST_F(DrawTest, ClipAppliesToQuads) {
  int white = MakeImage(Solid(2, 2, WHITE));
  // The 100-pixel-wide quad is clipped at 50, so 40 is drawn and 60 stays black.
  kit::SetDrawClipRect(0, 0, 50, 480);
  kit::DrawModiGraph(0, 0, 100, 0, 100, 100, 0, 100, white, 1);
  auto screen = kit::testing::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 40, 50), WHITE);
  EXPECT_EQ(Pixel(screen, 60, 50), BLACK);
}

TEST_F(DrawTest, ColourKeyAndMaskHonouredOnlyWithTrans1) {
  Background(BLUE);
  Picture picture = Solid(2, 1, RED);
  picture.at(1, 0) = GREEN;  // the key
  int keyed = MakeImage(picture);
  Picture grey = Solid(2, 1, 0xFF000000);  // left texel fully transparent
  grey.at(1, 0) = 0xFFFFFFFF;              // right opaque
  Picture masked = Solid(2, 1, RED);
  Bytes image = EncodePng(masked, false), mask = EncodePng(grey, false);
  // The mask comes as a second encoded image beside the picture. Black in the mask makes a texel
  // transparent and white keeps it, but only when trans is 1. A handle of 0 or below means the
  // load failed.
  int withMask = kit::CreateGraphFromImageData(image.data(), int(image.size()), mask.data(),
                                               int(mask.size()), 1, 0);
  ASSERT_GT(withMask, 0);
  // Each draw takes its own 10-pixel band: keyed with trans 1 and 0, then masked with trans 1 and
  // 0. The checks sample the left and right texel of each band.
  kit::DrawExtendGraph(0, 0, 20, 10, keyed, 1);
  kit::DrawExtendGraph(0, 10, 20, 20, keyed, 0);
  kit::DrawExtendGraph(0, 20, 20, 30, withMask, 1);
  kit::DrawExtendGraph(0, 30, 20, 40, withMask, 0);
  auto screen = kit::testing::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 5, 5), RED);
  EXPECT_EQ(Pixel(screen, 15, 5), BLUE) << "key honoured";
  EXPECT_EQ(Pixel(screen, 15, 15), GREEN) << "trans 0 draws the key colour";
  EXPECT_EQ(Pixel(screen, 5, 25), BLUE) << "mask black is transparent";
  EXPECT_EQ(Pixel(screen, 15, 25), RED) << "mask white is opaque";
  EXPECT_EQ(Pixel(screen, 5, 35), RED) << "trans 0 ignores the mask";
}

// The round-start letterbox: half-transparent black from a picture with
// keyed texels, drawn with trans 0, so the key must not punch holes.
TEST_F(DrawTest, Trans0WithAlphaBlendIgnoresKey) {
  Background(WHITE);
  Picture picture = Solid(2, 1, RED);
  picture.at(1, 0) = GREEN;
  int keyed = MakeImage(picture);
  kit::SetDrawBlend(1, 128);
  kit::SetDrawTint(0, 0, 0);
  kit::DrawExtendGraph(0, 0, 20, 10, keyed, 0);
  kit::SetDrawBlend(2, 255);
  kit::SetDrawTint(255, 255, 255);
  kit::ClearDrawTarget();
  // An additive draw on the cleared black target shows the green texel as plain green, so trans 0
  // applies no colour key.
  kit::DrawExtendGraph(0, 0, 20, 10, keyed, 0);
  auto added = kit::testing::ReadBackBuffer();
  EXPECT_EQ(Pixel(added, 15, 5), GREEN) << "additive trans 0 adds the key colour too";
  kit::ClearDrawTarget();
  Background(WHITE);
  kit::SetDrawBlend(1, 128);
  kit::SetDrawTint(0, 0, 0);
  kit::DrawExtendGraph(0, 0, 20, 10, keyed, 0);
  auto screen = kit::testing::ReadBackBuffer();
  // With a black tint at weight 128, white becomes about 255*127/255 = 127. The keyed texel must
  // darken the same way, not let the white through.
  ExpectNear(Pixel(screen, 5, 5), {127, 127, 127}, "left");
  ExpectNear(Pixel(screen, 15, 5), {127, 127, 127}, "keyed texel");
}

// Swapping x1 with x2 mirrors the picture left to right, and swapping y1 with y2 turns it upside
// down. Either way the draw covers the same 100..120 square, so only which texel lands in which
// corner changes.
TEST_F(DrawTest, ReversedCoordinatesMirrorOverTheSamePixels) {
  Picture picture = Solid(2, 2, RED);
  picture.at(1, 0) = BLUE;   // top right
  picture.at(0, 1) = WHITE;  // bottom left
  picture.at(1, 1) = BLACK;
  int image = MakeImage(picture);
  struct Case {
    int x1, y1, x2, y2;
    uint32_t topLeft, topRight, bottomLeft;
  } cases[] = {
      {100, 100, 120, 120, RED, BLUE, WHITE},
      {120, 100, 100, 120, BLUE, RED, BLACK},    // mirrored left to right
      {100, 120, 120, 100, WHITE, BLACK, RED},   // upside down
      {120, 120, 100, 100, BLACK, WHITE, BLUE},  // both
  };
  for (const Case& c : cases) {
    kit::ClearDrawTarget();
    Background(GREY);
    EXPECT_EQ(kit::DrawExtendGraph(c.x1, c.y1, c.x2, c.y2, image, 0), 0);
    auto screen = kit::testing::ReadBackBuffer();
    EXPECT_EQ(Pixel(screen, 100, 100), c.topLeft) << c.x1 << "," << c.y1;
    EXPECT_EQ(Pixel(screen, 119, 100), c.topRight) << c.x1 << "," << c.y1;
    EXPECT_EQ(Pixel(screen, 100, 119), c.bottomLeft) << c.x1 << "," << c.y1;
    // Covered: [100, 120) in both axes, whatever the order.
    EXPECT_EQ(Pixel(screen, 99, 110), GREY);
    EXPECT_EQ(Pixel(screen, 120, 110), GREY);
    EXPECT_EQ(Pixel(screen, 110, 99), GREY);
    EXPECT_EQ(Pixel(screen, 110, 120), GREY);
  }
}

TEST_F(DrawTest, ZeroSizeDrawsNothing) {
  int white = MakeImage(Solid(2, 2, WHITE));
  // Zero width or zero height returns 0, which is success, yet draws nothing.
  EXPECT_EQ(kit::DrawExtendGraph(10, 10, 10, 50, white, 1), 0);
  EXPECT_EQ(kit::DrawExtendGraph(10, 10, 50, 10, white, 1), 0);
  EXPECT_EQ(kit::DrawModiGraph(10, 10, 50, 10, 50, 10, 10, 10, white, 1), 0);  // a line
  // This draw covers the whole screen, and it is the only reason 320,240 is white. The degenerate
  // draws above add nothing.
  EXPECT_EQ(kit::DrawExtendGraph(-1000, -824, 1640, 1304, white, 1), 0);       // far outside
  auto screen = kit::testing::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 320, 240), WHITE);
}

TEST_F(DrawTest, FourCornersGoToTheirPoints) {
  Picture picture = Solid(2, 2, RED);  // top-left
  picture.at(1, 0) = BLUE;             // top-right
  picture.at(1, 1) = WHITE;            // bottom-right
  picture.at(0, 1) = 0xFFFFFF00;       // bottom-left, yellow
  int image = MakeImage(picture);
  // The four points are taken in the order top-left, top-right, bottom-right, bottom-left, as the
  // corner colours checked below show.
  EXPECT_EQ(kit::DrawModiGraph(100, 100, 200, 100, 200, 200, 100, 200, image, 1), 0);
  // The same picture with its left and right corners exchanged.
  EXPECT_EQ(kit::DrawModiGraph(400, 100, 300, 100, 300, 200, 400, 200, image, 1), 0);
  auto screen = kit::testing::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 110, 110), RED);
  EXPECT_EQ(Pixel(screen, 190, 110), BLUE);
  EXPECT_EQ(Pixel(screen, 190, 190), WHITE);
  EXPECT_EQ(Pixel(screen, 110, 190), 0xFFFFFF00);
  EXPECT_EQ(Pixel(screen, 310, 110), BLUE);
  EXPECT_EQ(Pixel(screen, 390, 110), RED);
  // The gap between the two quads stays black, so neither quad spills past its points.
  EXPECT_EQ(Pixel(screen, 250, 150), BLACK);
}

TEST_F(DrawTest, QuadTakesBlendAndTint) {
  Background(BLUE);
  int red = MakeImage(Solid(2, 2, RED));
  kit::SetDrawBlend(1, 128);
  // A quad blends like DrawExtendGraph: red at weight 128 over blue gives {128, 0, 127}.
  kit::DrawModiGraph(0, 0, 20, 0, 20, 20, 0, 20, red, 1);
  kit::SetDrawBlend(0, 0);
  kit::SetDrawTint(0, 0, 0);
  kit::DrawModiGraph(20, 0, 40, 0, 40, 20, 20, 20, red, 1);
  auto screen = kit::testing::ReadBackBuffer();
  ExpectNear(Pixel(screen, 10, 10), {128, 0, 127}, "blended quad");
  EXPECT_EQ(Pixel(screen, 30, 10), BLACK);
}

TEST_F(DrawTest, InvalidAndStaleHandlesDoNothing) {
  int white = MakeImage(Solid(2, 2, WHITE));
  int released = MakeImage(Solid(2, 2, WHITE));
  int cleared = MakeImage(Solid(2, 2, WHITE));
  ASSERT_EQ(kit::ReleaseGraph(released, 0), 0);
  // This releases every remaining image, so white and cleared go stale along with released.
  kit::ReleaseAllGraphs(0);
  int fresh = MakeImage(Solid(3, 5, WHITE));
  // The new image gets a handle different from all three stale ones.
  EXPECT_NE(fresh, white);
  EXPECT_NE(fresh, released);
  EXPECT_NE(fresh, cleared);
  kit::testing::EnableDrawLog(true);
  kit::SetDrawBlend(2, 77);
  // Every call with a bad handle returns -1, and QueryGraphSize leaves the caller's width and
  // height untouched.
  for (int handle : {-1, 0, 12345, white, released, cleared}) {
    EXPECT_EQ(kit::DrawExtendGraph(0, 0, 640, 480, handle, 1), -1) << handle;
    EXPECT_EQ(kit::DrawModiGraph(0, 0, 640, 0, 640, 480, 0, 480, handle, 1), -1) << handle;
    EXPECT_EQ(kit::ReleaseGraph(handle, 0), -1) << handle;
    int w = 111, h = 222;
    EXPECT_EQ(kit::QueryGraphSize(handle, &w, &h), -1) << handle;
    EXPECT_EQ(w, 111);
    EXPECT_EQ(h, 222);
  }
  auto screen = kit::testing::ReadBackBuffer();
  for (uint32_t p : screen) ASSERT_EQ(p, BLACK);
  const auto& log = kit::testing::DrawLog();
  // Six handles with two draw calls each make 12 entries, so ReleaseGraph and QueryGraphSize are
  // not logged. A failed draw still records the blend state in force, here mode 2 and weight 77.
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log.back().result, -1);
  EXPECT_EQ(log.back().blendMode, 2);
  EXPECT_EQ(log.back().blendWeight, 77);
  int w = 0, h = 0;
  EXPECT_EQ(kit::QueryGraphSize(fresh, &w, &h), 0);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 5);
}

TEST_F(DrawTest, ClearIsBlackWhateverTheState) {
  Background(WHITE);
  kit::SetDrawBlend(1, 10);
  kit::SetDrawTint(0, 0, 255);
  kit::SetDrawClipRect(5, 5, 6, 6);
  // Clearing ignores the blend, tint and clip set just before it and makes the whole screen black.
  kit::ClearDrawTarget();
  auto screen = kit::testing::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 0, 0), BLACK);
  EXPECT_EQ(Pixel(screen, 320, 240), BLACK);
}

TEST_F(DrawTest, DrawLogRecordsArgumentsAndState) {
  int white = MakeImage(Solid(2, 2, WHITE));
  kit::testing::EnableDrawLog(true);
  kit::SetDrawBlend(1, 265);
  kit::SetDrawTint(0, 0, 150);
  // This clip is inverted. The log keeps the value as given, as the check on clip[2] shows.
  kit::SetDrawClipRect(86, 21, 80, 33);
  kit::DrawExtendGraph(1, 2, 3, 4, white, 1);
  kit::SetDrawBlend(0, 0);
  kit::DrawModiGraph(1, 2, 3, 4, 5, 6, 7, 8, white, 0);
  kit::PresentDrawScreen();
  const auto& log = kit::testing::DrawLog();
  // Only the two draws and PresentDrawScreen are logged. The state setters add no entries, but
  // each draw records the state in force at the time.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, kit::testing::DrawKind::Extend);
  EXPECT_EQ(log[0].x[1], 3);
  EXPECT_EQ(log[0].y[1], 4);
  EXPECT_EQ(log[0].blendWeight, 265);
  EXPECT_EQ(log[0].tint[2], 150);
  EXPECT_EQ(log[0].clip[2], 80);
  EXPECT_EQ(log[0].result, 0);
  EXPECT_EQ(log[1].kind, kit::testing::DrawKind::Modi);
  EXPECT_EQ(log[1].x[3], 7);
  EXPECT_EQ(log[1].y[3], 8);
  EXPECT_EQ(log[1].trans, 0);
  EXPECT_EQ(log[2].kind, kit::testing::DrawKind::Present);
}

}  // namespace
}  // namespace kit_test
