// World and screen sprite drawing, checked through the kit's draw log.
#include <array>

#include "app/sprites.h"
#include "app_fixture.h"
#include "battle/battle_state.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

using kit::testing::DrawCall;
using kit::testing::DrawKind;
using kit::testing::DrawLog;
using Rect = std::array<int, 4>;    // x1, y1, x2, y2 as they reached the kit
using Quad = std::array<int, 8>;    // the four corners as they reached the kit

// Corners in the order the kit logged them, for comparing with the tables.
Rect RectOf(const DrawCall& call) { return {call.x[0], call.y[0], call.x[1], call.y[1]}; }
Quad QuadOf(const DrawCall& call) {
  return {call.x[0], call.y[0], call.x[1], call.y[1], call.x[2], call.y[2], call.x[3], call.y[3]};
}

// An 8 x 8 white picture made straight through the kit, with the draw log cleared so that tests
// see only the helpers' calls.
class SpriteTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    StartKit();
    std::vector<uint8_t> bmp = MakeBmp(8, 8, 255, 255, 255);
    graph_ = kit::CreateGraphFromImageData(bmp.data(), static_cast<int>(bmp.size()), nullptr, 0,
                                           1, 0);
    ASSERT_GT(graph_, 0);
    kit::testing::ClearDrawLog();
  }
  // The one draw call the last helper made.
  const DrawCall& OnlyCall() {
    // Fails the test unless exactly one call was logged since the last clear.
    EXPECT_EQ(1u, DrawLog().size());
    return DrawLog().back();
  }
  int graph_ = -1;
};

using RectHelper = int (*)(int, int, int, int, int, int, int);

// The rectangle helpers subtract the camera truncated toward zero and add the shake: with camera
// (20, 40) and shake (2, -5), x 100 becomes 100 - 20 + 2 = 82 and y 100 becomes 100 - 40 - 5 = 55.
// Mirroring swaps x1 and x2.
TEST_F(SpriteTest, WorldRectanglesFollowCameraShakeAndMirror) {
  struct Case {
    const char* name;
    RectHelper helper;
    float camX, camY;
    int shakeX, shakeY;
    Rect in;
    int mirror;
    Rect out;
  };
  // A camera of -10.7 truncates to -10, so x 100 becomes 110, not 111. A reversed rectangle passes
  // through as it is, and mirroring swaps it back. Screen sprites take neither camera nor shake.
  const Case cases[] = {
      {"camera 10.5", DrawWorldSprite, 10.5f, 0, 0, 0, {100, 0, 200, 50}, 0, {90, 0, 190, 50}},
      {"camera truncated toward zero", DrawWorldSprite, -10.7f, 3.9f, 0, 0, {100, 0, 200, 50}, 0,
       {110, -3, 210, 47}},
      {"shake", DrawWorldSprite, 20, 40, 2, -5, {100, 100, 200, 150}, 0, {82, 55, 182, 105}},
      {"mirror", DrawWorldSprite, 0, 0, 0, 0, {100, 0, 200, 50}, 1, {200, 0, 100, 50}},
      {"reversed x, no mirror", DrawWorldSprite, 0, 0, 0, 0, {200, 0, 100, 50}, 0, {200, 0, 100, 50}},
      {"reversed x, mirror cancels", DrawWorldSprite, 0, 0, 0, 0, {200, 0, 100, 50}, 1,
       {100, 0, 200, 50}},
      {"centred is the same", DrawWorldSpriteCentred, 10.5f, 7.5f, 1, 1, {100, 20, 200, 50}, 1,
       {191, 14, 91, 44}},
      {"screen ignores camera and shake", DrawScreenSprite, 10.5f, 7.5f, 3, 3, {100, 20, 200, 50},
       0, {100, 20, 200, 50}},
      {"screen mirror", DrawScreenSprite, 10.5f, 7.5f, 3, 3, {100, 20, 200, 50}, 1,
       {200, 20, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gCameraX = c.camX;
    gCameraY = c.camY;
    gShakeX = c.shakeX;
    gShakeY = c.shakeY;
    kit::testing::ClearDrawLog();
    // The arguments are x1, y1, x2, y2, the graph, the transparency flag and the mirror flag; 0
    // means the sprite was drawn.
    EXPECT_EQ(0, c.helper(c.in[0], c.in[1], c.in[2], c.in[3], graph_, 1, c.mirror));
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(DrawKind::Extend, call.kind);
    EXPECT_EQ(c.out, RectOf(call));
    EXPECT_EQ(graph_, call.graph);
    EXPECT_EQ(1, call.trans);
  }
}

// The helper draws two calls: first the reflection, with blend mode 1 at weight 128 and a black
// tint, then the sprite itself with no blend and a full white tint.
TEST_F(SpriteTest, ShadowIsTheReflectionAboutTheFloorLineThenTheSprite) {
  struct Case {
    const char* name;
    float camX, camY;
    int shakeY;
    int mirror;
    Rect reflection, sprite;
  };
  // In these numbers the reflection is taken about y = 925: 610 becomes 1850 - 610 = 1240 and 930
  // becomes 920, the vertical order reversed. With camera (100.9, 450.2) and shake 4, the sprite's
  // y gets -450 + 4 and the reflection's gets -450 - 4, so 610 becomes 164 and 1240 becomes 786.
  const Case cases[] = {
      {"standing on the floor", 0, 0, 0, 0, {0, 1240, 288, 920}, {0, 610, 288, 930}},
      {"mirrored", 0, 0, 0, 1, {288, 1240, 0, 920}, {288, 610, 0, 930}},
      // The camera moves both; the shake moves them apart.
      {"camera and shake", 100.9f, 450.2f, 4, 0, {-100, 786, 188, 466}, {-100, 164, 188, 484}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gCameraX = c.camX;
    gCameraY = c.camY;
    gShakeY = c.shakeY;
    // Whatever blend and tint the caller had set.
    kit::SetDrawBlend(2, 200);
    kit::SetDrawTint(0, 0, 150);
    kit::testing::ClearDrawLog();
    EXPECT_EQ(0, DrawWorldSpriteWithShadow(0, 610, 288, 930, graph_, 1, c.mirror));
    ASSERT_EQ(2u, DrawLog().size());
    const DrawCall& reflection = DrawLog()[0];
    const DrawCall& sprite = DrawLog()[1];
    EXPECT_EQ(c.reflection, RectOf(reflection));
    EXPECT_EQ(1, reflection.blendMode);
    EXPECT_EQ(128, reflection.blendWeight);
    EXPECT_EQ((std::array<int, 3>{0, 0, 0}), (std::array<int, 3>{reflection.tint[0], reflection.tint[1], reflection.tint[2]}));
    EXPECT_EQ(c.sprite, RectOf(sprite));
    EXPECT_EQ(0, sprite.blendMode);
    EXPECT_EQ((std::array<int, 3>{255, 255, 255}), (std::array<int, 3>{sprite.tint[0], sprite.tint[1], sprite.tint[2]}));
  }
  // No blend is left behind for what comes next.
  kit::testing::ClearDrawLog();
  // The next draw shows no blend and a full tint in force.
  DrawScreenSprite(0, 0, 8, 8, graph_, 1, 0);
  EXPECT_EQ(0, OnlyCall().blendMode);
  EXPECT_EQ(255, OnlyCall().tint[2]);
}

using QuadHelper = int (*)(int, int, int, int, int, int, int, int, int);

// The turned helpers take a centre, width and height; flat, the corners lie at the centre plus or
// minus half of each, clockwise from the top left: 320 ± 100 and 240 ± 50.
TEST_F(SpriteTest, QuadCorners) {
  struct Case {
    const char* name;
    QuadHelper helper;
    float camX, camY;
    int cx, cy, w, h, yaw, roll, mirror;
    Quad out;
  };
  const Case cases[] = {
      {"flat", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 0, 0, 0,
       {220, 190, 420, 190, 420, 290, 220, 290}},
      {"flat, zoomed is the same", DrawTurnedSpriteZoomed, 0, 0, 320, 240, 200, 100, 0, 0, 0,
       {220, 190, 420, 190, 420, 290, 220, 290}},
      {"flat, tilted is the same", DrawTiltedSprite, 0, 0, 320, 240, 200, 100, 0, 0, 0,
       {220, 190, 420, 190, 420, 290, 220, 290}},
      {"mirror swaps left and right", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 0, 0, 1,
       {420, 190, 220, 190, 220, 290, 420, 290}},
      // The float difference truncated: 100 - 10.5 gives 89, not 90.
      {"camera with a fraction, no shake", DrawTurnedSprite, 10.5f, 0, 100, 100, 20, 20, 0, 0, 0,
       {79, 90, 99, 90, 99, 110, 79, 110}},
      // The back of the card: mirrored at full width (pi in single precision
      // leaves the corners a hair inside).
      {"yaw 180", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 180, 0, 0,
       {419, 190, 219, 189, 219, 290, 419, 289}},
      {"yaw 180 mirrored shows the front", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 180, 0, 1,
       {219, 189, 419, 190, 419, 289, 219, 290}},
      // Edge-on: a horizontal line through the centre.
      {"tilted yaw 90", DrawTiltedSprite, 0, 0, 320, 240, 200, 100, 90, 0, 0,
       {216, 240, 423, 240, 416, 239, 223, 239}},
      // Edge-on about the vertical axis: a vertical sliver.
      {"turned yaw 90", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 90, 0, 0,
       {320, 188, 319, 191, 319, 288, 320, 291}},
      // A positive roll turns clockwise: the top-left corner goes to the top right.
      {"roll 90", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 0, 90, 0,
       {420, 190, 419, 290, 219, 289, 220, 189}},
      // A positive yaw moves the right edge away: it comes out shorter.
      {"yaw 30", DrawTurnedSprite, 0, 0, 320, 240, 200, 100, 30, 0, 0,
       {232, 189, 405, 190, 405, 289, 232, 290}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gCameraX = c.camX;
    gCameraY = c.camY;
    // The shake is set in every case, yet no corner moves by it: the turned helpers use the camera
    // only. Unlike the rectangle helpers, which truncate the camera first (100 - 10 = 90), they
    // truncate the difference (89.5 gives 89).
    gShakeX = 5;
    gShakeY = 5;
    kit::testing::ClearDrawLog();
    // The arguments are the centre, width, height, yaw, roll, graph, transparency flag and mirror
    // flag.
    EXPECT_EQ(0, c.helper(c.cx, c.cy, c.w, c.h, c.yaw, c.roll, graph_, 1, c.mirror));
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(DrawKind::Modi, call.kind);
    EXPECT_EQ(c.out, QuadOf(call));
  }
}

// With an invalid handle, every logged draw returns -1 and so does the helper, yet the blend and
// tint it sets for the sprite stay in force afterwards.
TEST_F(SpriteTest, InvalidHandleDrawsNothingButBlendAndTintStillReset) {
  kit::SetDrawBlend(2, 255);
  kit::SetDrawTint(10, 20, 30);
  EXPECT_EQ(-1, DrawWorldSpriteWithShadow(0, 610, 288, 930, -1, 1, 0));
  for (const DrawCall& call : DrawLog()) EXPECT_EQ(-1, call.result);
  // The state in force afterwards shows in the next draw.
  kit::testing::ClearDrawLog();
  DrawScreenSprite(0, 0, 8, 8, graph_, 1, 0);
  const DrawCall& next = OnlyCall();
  EXPECT_EQ(0, next.blendMode);
  EXPECT_EQ((std::array<int, 3>{255, 255, 255}), (std::array<int, 3>{next.tint[0], next.tint[1], next.tint[2]}));
  kit::testing::ClearDrawLog();
  // The plain and turned helpers pass the kit's -1 on as well.
  EXPECT_EQ(-1, DrawWorldSprite(0, 0, 8, 8, -1, 1, 0));
  EXPECT_EQ(-1, DrawTurnedSprite(0, 0, 8, 8, 0, 0, -1, 1, 0));
}

}  // namespace
