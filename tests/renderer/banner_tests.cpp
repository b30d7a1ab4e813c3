// The round-start sequence, the KO and down banners, the hit counters and
// the fade, band by band.
#include <array>

#include "app/shell.h"
#include "app/sprites.h"
#include "battle/battle_state.h"
#include "renderer_fixture.h"

namespace {

using Rect = std::array<int, 4>;
// Returns corners 0 and 1 as x0, y0, x1, y1. For a stretched image these are two opposite corners,
// so x0 > x1 marks a mirrored draw.
Rect RectOf(const DrawCall& c) { return {c.x[0], c.y[0], c.x[1], c.y[1]}; }
// Clip as left, top, right, bottom.
Rect ClipOf(const DrawCall& c) { return {c.clip[0], c.clip[1], c.clip[2], c.clip[3]}; }
// The whole 640 × 480 screen, which is what a draw with no clip set reports.
constexpr Rect FULL = {0, 0, 640, 480};

class BannerTest : public RendererTest {};

TEST_F(BannerTest, RoundStartTextsByFrame) {
  struct Row {
    int r;
    int text;    // scene index
    int mode;    // blend in force
    int weight;
    std::vector<Rect> rects;
    std::vector<Rect> clips;
  };
  // Each row is one value of gRoundIntroTimer. The weights lie on straight lines: 350 at 159 down
  // to 10 at 91 is 5 per frame. The second text gains 20 per frame from 55 at 90 to 255 at 80,
  // then loses 20 per frame from 255 at 10 to 75 at 1. Its rectangle is 1000 px too big on each
  // side at 90 and 900 px at 1.
  const Row rows[] = {
      // The first text's halves slide together, each clipped to its half.
      {180, 6, 0, 0, {{-400, 176, 240, 304}, {400, 176, 1040, 304}}, {{0, 0, 640, 240}, {0, 240, 640, 480}}},
      {160, 6, 0, 0, {{0, 176, 640, 304}, {0, 176, 640, 304}}, {{0, 0, 640, 240}, {0, 240, 640, 480}}},
      // Fading out from a weight above 255.
      {159, 6, 1, 350, {{0, 176, 640, 304}}, {FULL}},
      {91, 6, 1, 10, {{0, 176, 640, 304}}, {FULL}},
      // The second text shrinks into place, holds, then grows out.
      {90, 7, 1, 55, {{-1000, -824, 1640, 1304}}, {FULL}},
      {80, 7, 1, 255, {{0, 176, 640, 304}}, {FULL}},
      {79, 7, 0, 0, {{0, 176, 640, 304}}, {FULL}},
      {11, 7, 0, 0, {{0, 176, 640, 304}}, {FULL}},
      {10, 7, 1, 255, {{0, 176, 640, 304}}, {FULL}},
      {1, 7, 1, 75, {{-900, -724, 1540, 1204}}, {FULL}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r);
    gRoundIntroTimer = row.r;
    const auto draws = Draw();
    // Only one of the two texts may be drawn in any frame.
    EXPECT_TRUE(DrawsOf(draws, Scene(row.text == 6 ? 7 : 6)).empty());
    const auto texts = DrawsOf(draws, Scene(row.text));
    ASSERT_EQ(texts.size(), row.rects.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(RectOf(texts[i]), row.rects[i]);
      EXPECT_EQ(ClipOf(texts[i]), row.clips[i]);
      EXPECT_EQ(texts[i].blendMode, row.mode);
      EXPECT_EQ(texts[i].blendWeight, row.weight);
    }
  }
}

TEST_F(BannerTest, RoundStartLetterboxAndEmblem) {
  // The emblem holds weight 200 through timer 10, then drops to 20 times the timer: 100 at 5, 20
  // at 1.
  for (auto [r, emblemWeight] : {std::pair{180, 200}, {11, 200}, {10, 200}, {5, 100}, {1, 20}}) {
    SCOPED_TRACE(r);
    gRoundIntroTimer = r;
    const auto draws = Draw();
    std::vector<DrawCall> letterbox;
    for (const DrawCall& c : draws)
      if (c.graph == Scene(1) && c.trans == 0) letterbox.push_back(c);
    ASSERT_EQ(letterbox.size(), 2u);
    EXPECT_EQ(RectOf(letterbox[0]), (Rect{640, 0, 0, 176}));  // mirrored
    EXPECT_EQ(RectOf(letterbox[1]), (Rect{640, 304, 0, 480}));
    for (const DrawCall& c : letterbox) {
      EXPECT_EQ((std::array<int, 3>{c.tint[0], c.tint[1], c.tint[2]}), (std::array<int, 3>{0, 0, 0}));
      EXPECT_EQ(c.blendMode, 1);
      EXPECT_EQ(c.blendWeight, 128);
    }
    const auto emblem = DrawsOf(draws, Scene(5));
    ASSERT_EQ(emblem.size(), 1u);
    EXPECT_EQ(RectOf(emblem[0]), (Rect{640, 0, 0, 459}));
    EXPECT_EQ(emblem[0].blendWeight, emblemWeight);
    EXPECT_EQ(emblem[0].tint[0], 255);
  }
  gRoundIntroTimer = 0;
  // At timer 0 none of the round-start images, Scene(5) to Scene(7), is drawn.
  for (const DrawCall& c : Draw()) EXPECT_FALSE(c.graph >= Scene(5) && c.graph <= Scene(7));
}

// Both banners: turning in and out as quads with rising and falling weight,
// holding as a screen rectangle in between.
TEST_F(BannerTest, KoAndDownBannersByBand) {
  using Kind = kit::testing::DrawKind;
  struct Row {
    int ko, down;
    int image;
    Kind kind;
    int mode, weight;
    int yaw;  // of the quad; the KO banner tips, the down banner turns
  };
  // In each turning band the weight changes by 20 and the yaw by 36 per frame, for example from 75
  // and 36 at KO 1 to 235 and 324 at KO 9. The down banner turns in from timer 40 toward 31 and
  // out from 10 toward 1. Each holding band is a plain stretched draw.
  const Row rows[] = {
      {1, 0, 100, Kind::Modi, 1, 75, 36},     {9, 0, 100, Kind::Modi, 1, 235, 324},
      {10, 0, 100, Kind::Extend, 0, 0, 0},    {189, 0, 100, Kind::Extend, 0, 0, 0},
      {190, 0, 100, Kind::Modi, 1, 255, 0},   {199, 0, 100, Kind::Modi, 1, 75, -324},
      {0, 40, 99, Kind::Modi, 1, 55, 0},      {0, 31, 99, Kind::Modi, 1, 235, 324},
      {0, 30, 99, Kind::Extend, 0, 0, 0},     {0, 11, 99, Kind::Extend, 0, 0, 0},
      {0, 10, 99, Kind::Modi, 1, 255, 0},     {0, 1, 99, Kind::Modi, 1, 75, 324},
  };
  // The quads are compared against ones centred on (620, 720), which is the screen centre (320,
  // 240) moved by this camera with its half pixel dropped.
  gCameraX = 300.5f;
  gCameraY = 480.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "ko " << row.ko << " down " << row.down);
    gKoTimer = row.ko;
    gDownBannerTimer = row.down;
    const auto banners = DrawsOf(Draw(), Scene(row.image));
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].kind, row.kind);
    EXPECT_EQ(banners[0].blendMode, row.mode);
    EXPECT_EQ(banners[0].blendWeight, row.weight);
    if (row.kind == Kind::Extend) {
      EXPECT_EQ(RectOf(banners[0]), (Rect{0, 176, 640, 304}));
    } else {
      // Turned about the screen's centre in world coordinates.
      kit::testing::ClearDrawLog();
      if (row.image == 100) {
        DrawTiltedSprite(620, 720, 640, 128, row.yaw, 0, Scene(100), 1, 0);
      } else {
        DrawTurnedSprite(620, 720, 640, 128, row.yaw, 0, Scene(99), 1, 0);
      }
      const DrawCall& expected = kit::testing::DrawLog().back();
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(banners[0].x[i], expected.x[i]) << i;
        EXPECT_EQ(banners[0].y[i], expected.y[i]) << i;
      }
    }
  }
  // At 200, past the KO banner's last band, the banner is no longer drawn.
  gKoTimer = 200;
  gDownBannerTimer = 0;
  EXPECT_TRUE(DrawsOf(Draw(), Scene(100)).empty());
}

struct CounterDraw {
  int image;  // digit 0..9, or 10 for the word
  Rect rect;
};

// Keeps the draws of Scene(50) to Scene(60) in drawing order, with each image reduced to its
// offset from Scene(50).
std::vector<CounterDraw> CounterDraws(const std::vector<DrawCall>& draws) {
  std::vector<CounterDraw> out;
  for (const DrawCall& c : draws)
    if (c.graph >= Scene(50) && c.graph <= Scene(60)) out.push_back({c.graph - Scene(50), RectOf(c)});
  return out;
}

TEST_F(BannerTest, HitCounterDigitsRollAtTheirCarries) {
  struct Row {
    int count;
    std::vector<CounterDraw> expected;
  };
  // Left counter at x 10 with a pop of 20: a rolling digit is drawn raised
  // by the pop and again 80 px lower.
  const Row rows[] = {
      {1, {}},
      {2, {{2, {110, 60, 160, 140}}, {2, {110, 140, 160, 220}}, {10, {160, 120, 250, 160}}}},
      {11, {{1, {60, 80, 110, 160}}, {1, {110, 60, 160, 140}}, {1, {110, 140, 160, 220}},
            {10, {160, 120, 250, 160}}}},
      {20, {{2, {60, 60, 110, 140}}, {2, {60, 140, 110, 220}}, {0, {110, 60, 160, 140}},
            {0, {110, 140, 160, 220}}, {10, {160, 120, 250, 160}}}},
      {123, {{1, {10, 80, 60, 160}}, {2, {60, 80, 110, 160}}, {3, {110, 60, 160, 140}},
             {3, {110, 140, 160, 220}}, {10, {160, 120, 250, 160}}}},
      // Only three digits: a thousand shows as 000, every column rolling.
      {1000, {{0, {10, 60, 60, 140}}, {0, {10, 140, 60, 220}}, {0, {60, 60, 110, 140}},
              {0, {60, 140, 110, 220}}, {0, {110, 60, 160, 140}}, {0, {110, 140, 160, 220}},
              {10, {160, 120, 250, 160}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    // The left display gets a pop of 20 and the row's count. A count of 1 draws nothing. In every
    // row, the columns that roll are those whose digit differs from count - 1: 20 rolls both
    // columns as 19 turns over, while 123 rolls only the ones.
    gHitCounterDisplays[0] = {10, 0, 40, row.count, 20};
    const auto draws = Draw();
    const auto got = CounterDraws(draws);
    ASSERT_EQ(got.size(), row.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].image, row.expected[i].image) << i;
      EXPECT_EQ(got[i].rect, row.expected[i].rect) << i;
    }
    for (const DrawCall& c : draws) {
      if (c.graph < Scene(50) || c.graph > Scene(60)) continue;
      EXPECT_EQ(c.blendMode, 1);
      EXPECT_EQ(c.blendWeight, 215);
      // Digits are clipped to the band from y 80 to 160, so only the part of a rolling pair inside
      // it shows; the word is not clipped.
      EXPECT_EQ(ClipOf(c), c.graph == Scene(60) ? FULL : (Rect{0, 80, 640, 160}));
    }
  }
}

TEST_F(BannerTest, RightHitCounterMirrorsTheColumns) {
  // With a pop of 0, the rolling ones digit's first copy sits at y 80 to 160; got[2] is its second
  // copy and is not checked. The columns run from 500 to 600, and the word reaches 690, past the
  // screen edge.
  gHitCounterDisplays[1] = {-50, 0, 0, 45, 0};
  const auto got = CounterDraws(Draw());
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].image, 4);
  EXPECT_EQ(got[0].rect, (Rect{500, 80, 550, 160}));
  EXPECT_EQ(got[1].image, 5);
  EXPECT_EQ(got[1].rect, (Rect{550, 80, 600, 160}));
  EXPECT_EQ(got[3].image, 10);
  EXPECT_EQ(got[3].rect, (Rect{600, 120, 690, 160}));
}

TEST_F(BannerTest, FadeOverlayLast) {
  // A fade of 0 adds no overlay. Any other value ends the frame with a full-screen black Scene(1)
  // whose weight is gFade itself, 265 included.
  for (int fade : {0, 15, 265}) {
    SCOPED_TRACE(fade);
    gFade = fade;
    const auto draws = Draw();
    const DrawCall& last = draws.back();
    if (fade == 0) {
      EXPECT_NE(last.graph, Scene(1));
      continue;
    }
    EXPECT_EQ(last.graph, Scene(1));
    EXPECT_EQ(RectOf(last), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(last.tint[0], 0);
    EXPECT_EQ(last.blendMode, 1);
    EXPECT_EQ(last.blendWeight, fade);
  }
}

}  // namespace
