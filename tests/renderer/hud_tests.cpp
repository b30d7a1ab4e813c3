// Life bars, gauges and stock icons.
#include <array>

#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "renderer_fixture.h"

namespace {

using Rect = std::array<int, 4>;

Rect ClipOf(const DrawCall& c) { return {c.clip[0], c.clip[1], c.clip[2], c.clip[3]}; }
Rect RectOf(const DrawCall& c) { return {c.x[0], c.y[0], c.x[1], c.y[1]}; }
bool OnLeft(const DrawCall& c) { return std::min(c.x[0], c.x[1]) < 320; }

class HudTest : public RendererTest {};

// The bar's clip shrinks toward its outer end; at or below 0 life the clip
// is empty or inverted, so nothing of the bar shows.
TEST_F(HudTest, LifeBarClipFollowsLife) {
  struct Row {
    float life, maxLife;
    int leftClipRight;  // player 0's clip: (86, 21, this, 33)
    int rightClipLeft;  // player 1's clip: (this, 21, 554, 33)
  };
  const Row rows[] = {
      {20000.0f, 20000.0f, 286, 354},  // full
      {10000.0f, 20000.0f, 186, 454},  // half
      {17999.0f, 18000.0f, 285, 354},  // truncated toward zero, not rounded
      {1.0f, 18000.0f, 86, 553},       // 0.011 px: gone on the left, 1 px on the right
      {0.0f, 20000.0f, 86, 554},       // empty
      {-5000.0f, 20000.0f, 36, 604},   // inverted
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.life);
    for (Fighter& f : gFighters) {
      f.life = row.life;
      f.maxLife = row.maxLife;
    }
    const auto bars = DrawsOf(Draw(), Scene(16));
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(ClipOf(bars[0]), (Rect{86, 21, row.leftClipRight, 33}));
    EXPECT_EQ(RectOf(bars[0]), (Rect{86, 21, 286, 33}));
    EXPECT_EQ(ClipOf(bars[1]), (Rect{row.rightClipLeft, 21, 554, 33}));
    EXPECT_EQ(RectOf(bars[1]), (Rect{554, 21, 354, 33}));  // mirrored
  }
}

TEST_F(HudTest, LifeBarShimmersThroughItsCells) {
  const std::pair<int, int> rows[] = {{0, 16}, {3, 16}, {4, 17}, {20, 21}, {24, 20}, {39, 17}};
  for (auto [blink, cell] : rows) {
    SCOPED_TRACE(blink);
    gHudBlink = blink;
    EXPECT_EQ(DrawsOf(Draw(), Scene(cell)).size(), 2u);
  }
  // A counter beyond the table draws no bar rather than a stray image.
  gHudBlink = 40;
  for (const DrawCall& c : Draw()) EXPECT_FALSE(c.graph >= Scene(16) && c.graph <= Scene(21));
}

TEST_F(HudTest, GaugeFrameClipAndBarByStyleAndFill) {
  struct Row {
    int player, style;
    float gauge;
    int blink;
    int frame;
    Rect frameRect;
    Rect clip;
    std::vector<int> bars;  // scene indices, in drawing order
    Rect barRect;
  };
  const Row rows[] = {
      {0, 0, 0.0f, 0, 81, {0, 466, 320, 480}, {207, 0, 207, 480}, {82}, {16, 469, 207, 477}},
      {0, 0, 150.0f, 0, 81, {0, 466, 320, 480}, {111, 0, 207, 480}, {83}, {16, 469, 207, 477}},
      {0, 0, 250.0f, 0, 81, {0, 466, 320, 480}, {47, 0, 207, 480}, {84}, {16, 469, 207, 477}},
      // Just short of full: the level-3 bar over almost the whole width.
      {0, 0, 299.9f, 0, 81, {0, 466, 320, 480}, {16, 0, 207, 480}, {84}, {16, 469, 207, 477}},
      {0, 0, 300.0f, 8, 81, {0, 466, 320, 480}, {16, 0, 207, 480}, {87}, {16, 469, 207, 477}},
      // The level tests overlap between 99 and 100: both bars are drawn.
      {0, 0, 99.5f, 0, 81, {0, 466, 320, 480}, {143, 0, 207, 480}, {82, 83}, {16, 469, 207, 477}},
      {0, 1, 75.0f, 0, 103, {13, 466, 220, 480}, {116, 0, 217, 480}, {104}, {16, 466, 217, 480}},
      {0, 1, 150.0f, 12, 103, {13, 466, 220, 480}, {16, 0, 217, 480}, {108}, {16, 466, 217, 480}},
      {1, 0, 300.0f, 36, 81, {640, 466, 320, 480}, {433, 0, 624, 480}, {86}, {624, 469, 433, 477}},
      {1, 0, 150.0f, 0, 81, {640, 466, 320, 480}, {433, 0, 528, 480}, {83}, {624, 469, 433, 477}},
      {1, 1, 150.0f, 16, 103, {627, 466, 420, 480}, {423, 0, 624, 480}, {109}, {624, 466, 423, 480}},
      {1, 1, 30.0f, 0, 103, {627, 466, 420, 480}, {423, 0, 464, 480}, {104}, {624, 466, 423, 480}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "player " << row.player << " style " << row.style
                                    << " gauge " << row.gauge);
    ResetBattleGlobals();
    gFighters[row.player].style = row.style;
    gFighters[row.player].gauge = row.gauge;
    gHudBlink = row.blink;
    std::vector<DrawCall> mine;
    for (const DrawCall& c : Draw()) {
      const bool gauge = (c.graph >= Scene(81) && c.graph <= Scene(88)) ||
                         (c.graph >= Scene(103) && c.graph <= Scene(109));
      if (gauge && OnLeft(c) == (row.player == 0)) mine.push_back(c);
    }
    ASSERT_EQ(mine.size(), 1 + row.bars.size());
    EXPECT_EQ(mine[0].graph, Scene(row.frame));
    EXPECT_EQ(RectOf(mine[0]), row.frameRect);
    EXPECT_EQ(ClipOf(mine[0]), (Rect{0, 0, 640, 480}));
    for (size_t i = 0; i < row.bars.size(); ++i) {
      EXPECT_EQ(mine[1 + i].graph, Scene(row.bars[i]));
      EXPECT_EQ(ClipOf(mine[1 + i]), row.clip);
      EXPECT_EQ(RectOf(mine[1 + i]), row.barRect);
    }
  }
}

TEST_F(HudTest, StockIconsAdditiveFromEachEdge) {
  gFighters[0].stocks = 2;
  gFighters[1].stocks = 1;
  const auto icons = DrawsOf(Draw(), Scene(15));
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(RectOf(icons[0]), (Rect{0, 58, 43, 90}));
  EXPECT_EQ(RectOf(icons[1]), (Rect{43, 58, 86, 90}));
  EXPECT_EQ(RectOf(icons[2]), (Rect{597, 58, 640, 90}));
  for (const DrawCall& c : icons) {
    EXPECT_EQ(c.blendMode, 2);
    EXPECT_EQ(c.blendWeight, 255);
  }
}

}  // namespace
