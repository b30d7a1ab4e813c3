// A frame's draws are composed when it is presented: a frame that draws
// what the last one drew is not composed or shown again, and what the game
// sees (results, logs, the picture read back) is the same as if every draw
// went straight to the screen. Drawing can be switched off for tests.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures.h"

namespace kit_test {
namespace {

namespace kt = kit::testing;

class FrameListTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    red_ = MakeImage(Solid(2, 2, RED));
    blue_ = MakeImage(Solid(2, 2, BLUE));
  }
  // One whole frame: clear, a square of the image at x, present.
  void Frame(int image, int x) {
    kit::ClearDrawTarget();
    EXPECT_EQ(kit::DrawExtendGraph(x, 10, x + 20, 30, image, 1), 0);
    kit::PresentDrawScreen();
  }
  int red_ = 0, blue_ = 0;
};

TEST_F(FrameListTest, OnlyAFrameThatDrawsSomethingElseIsShown) {
  struct Step {
    int image;  // 0 red, 1 blue
    int x;
    int shownAfter;
  } steps[] = {
      {0, 10, 1}, {0, 10, 1}, {0, 10, 1},  // the same frame again: nothing to show
      {0, 11, 2},                          // moved one pixel
      {1, 11, 3},                          // another image
      {1, 11, 3}, {0, 10, 4},              // back to the first picture
  };
  const int before = kt::ShownFrameCount();
  for (const Step& s : steps) {
    Frame(s.image ? blue_ : red_, s.x);
    EXPECT_EQ(kt::ShownFrameCount() - before, s.shownAfter) << "x " << s.x;
    const auto screen = kt::ReadBackBuffer();
    ASSERT_EQ(screen.size(), 640u * 480u);
    EXPECT_EQ(Pixel(screen, s.x + 5, 20), s.image ? BLUE : RED);
    EXPECT_EQ(Pixel(screen, s.x - 1, 20), BLACK);
  }
}

TEST_F(FrameListTest, ADifferentDrawStateIsADifferentFrame) {
  Frame(red_, 10);
  const int shown = kt::ShownFrameCount();
  kit::SetDrawBlend(1, 128);
  Frame(red_, 10);
  EXPECT_EQ(kt::ShownFrameCount(), shown + 1);
  kit::SetDrawBlend(0, 0);
  kit::SetDrawTint(255, 0, 0);
  Frame(red_, 10);
  EXPECT_EQ(kt::ShownFrameCount(), shown + 2);
  kit::SetDrawClipRect(0, 0, 15, 480);
  Frame(red_, 10);
  EXPECT_EQ(kt::ShownFrameCount(), shown + 3);
  const auto screen = kt::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 12, 20), RED);
  EXPECT_EQ(Pixel(screen, 16, 20), BLACK);  // cut by the clip
}

TEST_F(FrameListTest, ReadingOrReleasingMidFrameKeepsWhatWasDrawn) {
  // The picture read in the middle of a frame is what was drawn so far,
  // and the frame is still shown at its present.
  Frame(red_, 10);
  const int shown = kt::ShownFrameCount();
  kit::ClearDrawTarget();
  kit::DrawExtendGraph(10, 10, 30, 30, red_, 1);
  EXPECT_EQ(Pixel(kt::ReadBackBuffer(), 15, 20), RED);
  kit::DrawExtendGraph(40, 10, 60, 30, blue_, 1);
  kit::PresentDrawScreen();
  EXPECT_EQ(kt::ShownFrameCount(), shown + 1);
  // An image released after it was drawn still shows in that frame.
  kit::ClearDrawTarget();
  kit::DrawExtendGraph(100, 10, 120, 30, blue_, 1);
  EXPECT_EQ(kit::ReleaseGraph(blue_, 0), 0);
  EXPECT_EQ(kit::DrawExtendGraph(130, 10, 150, 30, blue_, 1), -1);
  kit::PresentDrawScreen();
  const auto screen = kt::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 105, 20), BLUE);
  EXPECT_EQ(Pixel(screen, 135, 20), BLACK);
  EXPECT_EQ(Pixel(screen, 15, 20), BLACK);  // the last frame's draws are gone
}

TEST_F(FrameListTest, SkippedDrawingAnswersAndLogsButDrawsNothing) {
  kt::EnableDrawLog(true);
  kt::SkipDrawing(true);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::DrawExtendGraph(10, 10, 30, 30, red_, 1), 0);
  EXPECT_EQ(kit::DrawModiGraph(0, 0, 9, 0, 9, 9, 0, 9, red_, 1), 0);
  EXPECT_EQ(kit::DrawExtendGraph(10, 10, 30, 30, 12345, 1), -1);
  kit::PresentDrawScreen();
  EXPECT_EQ(kt::DrawLog().size(), 5u);
  EXPECT_TRUE(kt::ReadBackBuffer().empty());
  // Switched on again, the next frame draws.
  kt::SkipDrawing(false);
  Frame(red_, 10);
  const auto screen = kt::ReadBackBuffer();
  ASSERT_EQ(screen.size(), 640u * 480u);
  EXPECT_EQ(Pixel(screen, 15, 20), RED);
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

// The clear of a frame is left out only when its first draw paints every
// pixel: whatever the last frame showed must never show through.
TEST_F(FrameListTest, TheLastFrameNeverShowsThroughAFirstDrawThatLeavesAGap) {
  const int wide = MakeImage(Solid(640, 480, GREY));
  const int big = MakeImage(Solid(700, 500, GREY));
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    int clipRight;
    int blendMode, weight;
    int probeX, probeY;  // a pixel the first draw does not paint
  } cases[] = {
      {"clip short of the right edge", 0, 0, 640, 480, 630, 0, 0, 635, 10},
      {"one pixel short at the bottom", 0, -1, 640, 479, 640, 0, 0, 10, 479},
      {"translucent weight", 0, 0, 640, 480, 640, 1, 128, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::SetDrawClipRect(0, 0, 640, 480);
    kit::SetDrawBlend(0, 0);
    Frame(red_, 300);  // something to show through
    kit::ClearDrawTarget();
    kit::SetDrawClipRect(0, 0, c.clipRight, 480);
    kit::SetDrawBlend(c.blendMode, c.weight);
    kit::DrawExtendGraph(c.x1, c.y1, c.x2, c.y2, wide, 1);
    kit::PresentDrawScreen();
    const auto screen = kt::ReadBackBuffer();
    ASSERT_EQ(screen.size(), 640u * 480u);
    if (c.probeX >= 0) {
      EXPECT_EQ(Pixel(screen, c.probeX, c.probeY), BLACK);
    }
    // Half grey over black, never over the red square.
    if (c.blendMode == 1) {
      EXPECT_EQ(Pixel(screen, 305, 20) & 0xFF0000, Pixel(screen, 5, 20) & 0xFF0000);
    }
  }
  // A picture larger than the screen at one texel a pixel covers it.
  kit::SetDrawClipRect(0, 0, 640, 480);
  kit::SetDrawBlend(0, 0);
  kit::ClearDrawTarget();
  kit::DrawExtendGraph(-30, -10, 670, 490, big, 1);
  kit::PresentDrawScreen();
  const auto screen = kt::ReadBackBuffer();
  ASSERT_EQ(screen.size(), 640u * 480u);
  EXPECT_EQ(Pixel(screen, 0, 0), GREY);
  EXPECT_EQ(Pixel(screen, 639, 479), GREY);
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

// "" when the two pictures are the same, else the first pixel that differs.
std::string FirstDifference(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
  if (got.size() != 640u * 480u || want.size() != got.size()) return "not a whole screen";
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] != want[i]) {
      char text[80];
      std::snprintf(text, sizeof text, "pixel %zu,%zu is %08X, not %08X", i % 640, i / 640,
                    got[i], want[i]);
      return text;
    }
  }
  return "";
}

// Every channel within two steps: blending rounds differently per renderer.
::testing::AssertionResult ColourNear(uint32_t got, uint32_t want) {
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((got >> shift) & 0xFF);
    const int b = static_cast<int>((want >> shift) & 0xFF);
    if (std::abs(a - b) > 2) {
      return ::testing::AssertionFailure() << std::hex << "0x" << got << " is not near 0x" << want;
    }
  }
  return ::testing::AssertionSuccess();
}

// One draw with the draw state it is made in; by default the whole screen,
// plain.
struct Draw {
  int picture = 0;  // index into the test's pictures
  int trans = 1;
  int mode = 0, weight = 0;
  int tint[3] = {255, 255, 255};
  int clip[4] = {0, 0, 640, 480};
  bool corners = false;        // DrawModiGraph with four corners, else DrawExtendGraph
  int x[4] = {0, 640, 0, 0};  // DrawExtendGraph takes (x[0], y[0]) to (x[1], y[1])
  int y[4] = {0, 480, 0, 0};
};

class FrameListDrawTest : public KitTest {
 protected:
  // Sets the draw's state and makes the draw.
  void Make(const Draw& d) {
    kit::SetDrawBlend(d.mode, d.weight);
    kit::SetDrawTint(d.tint[0], d.tint[1], d.tint[2]);
    kit::SetDrawClipRect(d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
    const int graph = pictures_.at(d.picture);
    if (d.corners) {
      EXPECT_EQ(kit::DrawModiGraph(d.x[0], d.y[0], d.x[1], d.y[1], d.x[2], d.y[2], d.x[3], d.y[3],
                                   graph, d.trans),
                0);
    } else {
      EXPECT_EQ(kit::DrawExtendGraph(d.x[0], d.y[0], d.x[1], d.y[1], graph, d.trans), 0);
    }
  }
  // A whole frame: the clear, the draws, present. The clear is recorded
  // with the state in force, so the state is put back first: a frame
  // repeated is then the same list.
  void DrawFrame(std::initializer_list<Draw> draws) {
    kit::SetDrawBlend(0, 0);
    kit::SetDrawTint(255, 255, 255);
    kit::SetDrawClipRect(0, 0, 640, 480);
    kit::ClearDrawTarget();
    for (const Draw& d : draws) Make(d);
    kit::PresentDrawScreen();
  }
  std::vector<int> pictures_;
};

// A frame that differs from the last in one thing only, however small, is
// composed and shown; its picture is the one a fresh composition gives.
TEST_F(FrameListDrawTest, OneChangedThingMakesANewFrame) {
  // Every channel shows in the white texel, and the key green is a hole.
  Picture figure = Solid(2, 2, RED);
  figure.at(1, 0) = WHITE;
  figure.at(0, 1) = GREEN;
  figure.at(1, 1) = BLUE;
  pictures_.push_back(MakeImage(figure));
  figure.at(1, 0) = 0xFFFFFF00;
  pictures_.push_back(MakeImage(figure));
  pictures_.push_back(MakeImage(Solid(2, 2, GREY)));
  // A grey backdrop under the figure, so that blending shows, and the
  // figure blended over it, as a rectangle or as four corners.
  const Draw backdrop{.picture = 2, .trans = 0, .x = {0, 100}, .y = {0, 60}};
  const Draw rectangle{.mode = 1, .weight = 200, .x = {20, 60}, .y = {10, 50}};
  const Draw quad{
      .mode = 1, .weight = 200, .corners = true, .x = {20, 60, 60, 20}, .y = {10, 10, 50, 50}};
  struct Case {
    const char* what;
    bool corners;
    void (*change)(Draw&);
  } cases[] = {
      {"tint red", false, [](Draw& d) { d.tint[0] = 100; }},
      {"tint green", false, [](Draw& d) { d.tint[1] = 100; }},
      {"tint blue", false, [](Draw& d) { d.tint[2] = 100; }},
      {"weight", false, [](Draw& d) { d.weight = 100; }},
      {"blend mode", false, [](Draw& d) { d.mode = 2; }},
      {"clip left", false, [](Draw& d) { d.clip[0] = 30; }},
      {"clip top", false, [](Draw& d) { d.clip[1] = 20; }},
      {"clip right", false, [](Draw& d) { d.clip[2] = 50; }},
      {"clip bottom", false, [](Draw& d) { d.clip[3] = 40; }},
      {"picture", false, [](Draw& d) { d.picture = 1; }},
      {"trans", false, [](Draw& d) { d.trans = 0; }},
      {"x1", false, [](Draw& d) { d.x[0] = 21; }},
      {"y1", false, [](Draw& d) { d.y[0] = 11; }},
      {"x2", false, [](Draw& d) { d.x[1] = 61; }},
      {"y2", false, [](Draw& d) { d.y[1] = 51; }},
      {"the same numbers as four corners", false, [](Draw& d) { d.corners = true; }},
      {"corner 1 y", true, [](Draw& d) { d.y[0] = 14; }},
      {"corner 2 x", true, [](Draw& d) { d.x[1] = 66; }},
      {"corner 3 x", true, [](Draw& d) { d.x[2] = 70; }},
      {"corner 4 y", true, [](Draw& d) { d.y[3] = 58; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Draw before = c.corners ? quad : rectangle;
    Draw after = before;
    c.change(after);
    DrawFrame({backdrop, before});
    const auto first = kt::ReadBackBuffer();
    const int shown = kt::ShownFrameCount();
    DrawFrame({backdrop, after});
    EXPECT_EQ(kt::ShownFrameCount(), shown + 1);
    const auto changed = kt::ReadBackBuffer();
    DrawFrame({backdrop, after});  // the same again: nothing new to show
    EXPECT_EQ(kt::ShownFrameCount(), shown + 1);
    // The changed frame composed afresh, after a frame of its own.
    DrawFrame({});
    DrawFrame({backdrop, after});
    const auto fresh = kt::ReadBackBuffer();
    EXPECT_NE(FirstDifference(first, fresh), "") << "the change shows on the screen";
    EXPECT_EQ(FirstDifference(changed, fresh), "");
  }
}

// A first draw over the whole screen that lets something through (holes of
// the colour key or the mask, a translucent weight, an added blend, a clip,
// a shape that leaves a part empty) needs the clear under it: the frame
// looks the same after a red screen as after a black one, and a hole shows
// black.
TEST_F(FrameListDrawTest, TheLastFrameNeverShowsThroughACoverThatLetsItThrough) {
  enum { PLAIN, KEY_HOLES, MASK_HOLES, HALF_MASK, RED_SCREEN };
  // The hole: 280..340 across, 0..60 down.
  auto holed = [](uint32_t around, uint32_t hole) {
    Picture p = Solid(640, 480, around);
    for (int y = 0; y < 60; ++y)
      for (int x = 280; x < 340; ++x) p.at(x, y) = hole;
    return p;
  };
  auto masked = [](const Picture& mask) {
    const Bytes image = EncodePng(Solid(640, 480, GREY), false);
    const Bytes alpha = EncodePng(mask, false);
    return kit::CreateGraphFromImageData(image.data(), static_cast<int>(image.size()),
                                         alpha.data(), static_cast<int>(alpha.size()), 1, 0);
  };
  pictures_ = {MakeImage(Solid(640, 480, GREY)), MakeImage(holed(GREY, GREEN)),
               masked(holed(WHITE, BLACK)), masked(Solid(640, 480, GREY)),
               MakeImage(Solid(2, 2, RED))};
  for (int graph : pictures_) ASSERT_GT(graph, 0);
  // Grey at weight 128 over black: 128 * 128 / 255.
  constexpr uint32_t HALF_GREY = 0xFF404040;
  constexpr int FAR = 1 << 25;  // beyond the coordinates the kit draws
  struct Case {
    const char* what;
    Draw cover;
    uint32_t hole, body;  // at 310,20 (in the hole) and at 100,200
  } cases[] = {
      {"key holes", {.picture = KEY_HOLES}, BLACK, GREY},
      {"key holes, alpha blend at full weight", {.picture = KEY_HOLES, .mode = 1, .weight = 255},
       BLACK, GREY},
      {"key holes, added", {.picture = KEY_HOLES, .mode = 2, .weight = 255}, BLACK, GREY},
      {"key holes, tinted", {.picture = KEY_HOLES, .tint = {255, 0, 0}}, BLACK, 0xFF800000},
      {"tinted", {.tint = {128, 255, 0}}, 0xFF408000, 0xFF408000},
      {"key holes drawn opaque show the key", {.picture = KEY_HOLES, .trans = 0}, GREEN, GREY},
      {"mask holes", {.picture = MASK_HOLES}, BLACK, GREY},
      {"half grey mask", {.picture = HALF_MASK}, HALF_GREY, HALF_GREY},
      {"half weight", {.mode = 1, .weight = 128}, HALF_GREY, HALF_GREY},
      {"half weight drawn opaque", {.trans = 0, .mode = 1, .weight = 128}, HALF_GREY, HALF_GREY},
      {"added at half weight", {.mode = 2, .weight = 128}, HALF_GREY, HALF_GREY},
      {"added at half weight, tinted", {.mode = 2, .weight = 128, .tint = {255, 255, 0}},
       0xFF404000, 0xFF404000},
      {"four corners leaving the top right half",
       {.corners = true, .x = {0, 640, 640, 0}, .y = {0, 480, 480, 480}}, BLACK, GREY},
      {"clip short of the right edge", {.clip = {0, 0, 630, 480}}, GREY, GREY},
      {"clip one pixel short of the top", {.clip = {0, 1, 640, 480}}, GREY, GREY},
      {"one pixel short of the bottom", {.y = {-1, 479}}, GREY, GREY},
      {"one pixel short of the right", {.x = {-1, 639}}, GREY, GREY},
      {"one pixel in from the left", {.x = {1, 641}}, GREY, GREY},
      {"stretched too far to be drawn", {.x = {-FAR, FAR}}, BLACK, BLACK},
  };
  const Draw redScreen{.picture = RED_SCREEN};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawFrame({});
    DrawFrame({c.cover});
    const auto overBlack = kt::ReadBackBuffer();
    DrawFrame({redScreen});
    DrawFrame({c.cover});
    const auto overRed = kt::ReadBackBuffer();
    EXPECT_EQ(FirstDifference(overRed, overBlack), "") << "the red screen shows through";
    ASSERT_EQ(overRed.size(), 640u * 480u);
    EXPECT_TRUE(ColourNear(Pixel(overRed, 310, 20), c.hole)) << "in the hole";
    EXPECT_TRUE(ColourNear(Pixel(overRed, 100, 200), c.body));
  }
}

// Draws presented without a clear land on whatever the screen holds, so
// they are composed every time, and the frame after them starts afresh
// even when its draws equal the last whole frame's.
TEST_F(FrameListTest, DrawsWithoutAClearAreAlwaysComposed) {
  Frame(red_, 10);
  int shown = kt::ShownFrameCount();
  kit::DrawExtendGraph(40, 10, 60, 30, blue_, 1);
  kit::PresentDrawScreen();
  EXPECT_EQ(kt::ShownFrameCount(), ++shown);
  auto screen = kt::ReadBackBuffer();
  EXPECT_EQ(Pixel(screen, 15, 20), RED);
  EXPECT_EQ(Pixel(screen, 45, 20), BLUE);
  // The last whole frame again: the blue square goes.
  Frame(red_, 10);
  EXPECT_EQ(kt::ShownFrameCount(), ++shown);
  EXPECT_EQ(Pixel(kt::ReadBackBuffer(), 45, 20), BLACK);
  // Half-weight blue over the red square, twice: the blue grows each time.
  kit::SetDrawBlend(1, 128);
  int blue = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    kit::DrawExtendGraph(10, 10, 30, 30, blue_, 1);
    kit::PresentDrawScreen();
    EXPECT_EQ(kt::ShownFrameCount(), ++shown);
    const int now = static_cast<int>(Pixel(kt::ReadBackBuffer(), 15, 20) & 0xFF);
    EXPECT_GT(now, blue);
    blue = now;
  }
}

}  // namespace
}  // namespace kit_test
