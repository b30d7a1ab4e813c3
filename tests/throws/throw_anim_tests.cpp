// The thrown fighter's animation record: ageing, and drawing from the throw
// table and sheets through the floor-shadow helper.
#include <array>
#include <cstdint>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "battle/throws.h"
#include "platform/testing.h"
#include "throws_fixture.h"

namespace {

using kit::testing::DrawCall;
using kit::testing::DrawKind;
using kit::testing::DrawLog;
using Rect = std::array<int, 4>;  // x1, y1, x2, y2 as they reached the kit

Rect RectOf(const DrawCall& call) { return {call.x[0], call.y[0], call.x[1], call.y[1]}; }

// A recognisable handle for each cell of each colour variant.
int32_t HandleOf(int32_t variant, int32_t cell) { return 9000 + variant * 1000 + cell; }

class ThrowAnimTest : public ThrowTest {
 protected:
  void SetUp() override {
    ThrowTest::SetUp();
    for (int32_t variant = 0; variant < 2; variant++) {
      for (int32_t cell = 0; cell < THROW_SPRITE_COUNT; cell++) {
        gThrowSprites[variant][cell] = HandleOf(variant, cell);
      }
    }
    kit::testing::ClearDrawLog();
  }
  void FillTick(int32_t row, int32_t tick, int32_t xo, int32_t yo, int32_t cell) {
    gThrowTable[THROW_X][row][tick] = xo;
    gThrowTable[THROW_Y][row][tick] = yo;
    gThrowTable[THROW_CELL][row][tick] = cell;
  }
};

TEST_F(ThrowAnimTest, RecordEndsAtItsKindsLength) {
  struct Case {
    int32_t kind;
    int32_t ageings;  // from timer 1 until the record is free again
  };
  const Case cases[] = {{1, 26}, {2, 26}, {50, 22}, {51, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    gThrowAnims[0] = {0, 0, 1, 1, c.kind};
    gThrowAnims[1] = {0, 0, 0, 0, c.kind};  // free: stays free
    for (int32_t n = 1; n < c.ageings; n++) {
      AgeThrowAnims();
      ASSERT_EQ(1 + n, gThrowAnims[0].timer) << "after " << n;
    }
    AgeThrowAnims();
    EXPECT_EQ(0, gThrowAnims[0].timer);
    EXPECT_EQ(0, gThrowAnims[1].timer);
    AgeThrowAnims();
    EXPECT_EQ(0, gThrowAnims[0].timer) << "a free record is not restarted";
  }
}

TEST_F(ThrowAnimTest, RecordsAgeIndependentlyAndOnlyByEquality) {
  gThrowAnims[0] = {0, 0, 26, 1, 1};   // ends at this ageing
  gThrowAnims[1] = {0, 0, 30, 1, 50};  // already past 23: never equal again
  AgeThrowAnims();
  EXPECT_EQ(0, gThrowAnims[0].timer);
  EXPECT_EQ(31, gThrowAnims[1].timer);

  // A kind no throw makes keeps counting and is never drawn.
  gThrowAnims[0] = {0, 0, 1, 1, 3};
  gThrowAnims[1] = {};
  for (int32_t n = 0; n < 100; n++) AgeThrowAnims();
  EXPECT_EQ(101, gThrowAnims[0].timer);
  DrawThrows();
  EXPECT_TRUE(DrawLog().empty());
  gThrowAnims[0].timer = INT32_MAX;
  AgeThrowAnims();
  EXPECT_EQ(INT32_MAX, gThrowAnims[0].timer) << "the count stops at its end";
}

TEST_F(ThrowAnimTest, DrawsRowByKindTickByMoveFrameCellByTable) {
  // The thrower stands at x 100.9, y 610.5 (drawn from 100, 610) in move
  // frame 7; every used row has tick 7 = (xo 30, yo -40) and its own cell.
  FillTick(0, 7, 30, -40, 3);
  FillTick(1, 7, 30, -40, 8);
  FillTick(20, 7, 30, -40, 12);
  FillTick(21, 7, 30, -40, 17);
  struct Case {
    int32_t kind;
    int32_t facing;
    int32_t cell;
    Rect sprite;  // as the kit receives it: x1 > x2 when mirrored
  };
  const Case cases[] = {
      {1, 1, 3, {418, 570, 130, 858}},  // 288 x 288 at X + xo, mirrored
      {1, 0, 3, {70, 570, 358, 858}},   // X - xo
      {2, 1, 8, {530, 570, 130, 970}},  // 400 x 400
      {2, 0, 8, {-52, 570, 348, 970}},  // X - xo - 122
      {50, 1, 12, {530, 570, 130, 970}}, {50, 0, 12, {120, 570, 520, 970}},  // X - xo + 50
      {51, 1, 17, {530, 570, 130, 970}}, {51, 0, 17, {150, 570, 550, 970}},  // X - xo + 80
  };
  for (int32_t thrown = 0; thrown < 2; thrown++) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "thrown " << thrown << " kind " << c.kind << " facing " << c.facing);
      gThrowAnims[0] = gThrowAnims[1] = {};
      gThrowAnims[thrown] = {999, 999, 5, c.facing, c.kind};  // x, y are never read
      Fighter& thrower = gFighters[1 - thrown];
      thrower.x = 100.9f;
      thrower.y = 610.5f;
      thrower.moveFrame = 7;
      kit::testing::ClearDrawLog();

      DrawThrows();

      ASSERT_EQ(2u, DrawLog().size());
      const DrawCall& shadow = DrawLog()[0];
      const DrawCall& sprite = DrawLog()[1];
      const int32_t handle = HandleOf(gFighters[thrown].colourVariant, c.cell);
      EXPECT_EQ(DrawKind::Extend, sprite.kind);
      EXPECT_EQ(c.sprite, RectOf(sprite));
      EXPECT_EQ(handle, sprite.graph);
      EXPECT_EQ(1, sprite.trans);
      // The reflection about the floor line comes first.
      EXPECT_EQ((Rect{c.sprite[0], 1850 - c.sprite[1], c.sprite[2], 1850 - c.sprite[3]}),
                RectOf(shadow));
      EXPECT_EQ(handle, shadow.graph);
    }
  }
}

TEST_F(ThrowAnimTest, BothThrownFightersDrawnInPlayerOrder) {
  FillTick(0, 0, 0, 0, 1);
  FillTick(21, 0, 0, 0, 2);
  gThrowAnims[0] = {0, 0, 3, 1, 1};
  gThrowAnims[1] = {0, 0, 3, 1, 51};
  DrawThrows();
  ASSERT_EQ(4u, DrawLog().size());
  EXPECT_EQ(HandleOf(0, 1), DrawLog()[1].graph);
  EXPECT_EQ(HandleOf(1, 2), DrawLog()[3].graph);
}

TEST_F(ThrowAnimTest, BadTableValuesAndStateDrawSafely) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t timer;
    int32_t moveFrame;
    int32_t xo;
    int32_t cell;
    int32_t variant;
    int32_t graph;  // -2: nothing drawn
    int32_t spriteX1;
  };
  const int32_t limit = 1 << 24;
  const Case cases[] = {
      {"good", 1, 2, 4, 10, 5, 1, HandleOf(1, 5), 110 + 288},
      {"negative cell", 1, 2, 4, 10, -1, 1, -2, 0},
      {"cell past the sheets", 1, 2, 4, 10, THROW_SPRITE_COUNT, 1, -2, 0},
      {"huge cell", 1, 2, 4, 10, INT32_MAX, 1, -2, 0},
      {"move frame past the row", 1, 2, THROW_TICKS, 10, 5, 1, -2, 0},
      {"negative move frame", 1, 2, -3, 10, 5, 1, -2, 0},
      {"kind no throw makes", 3, 2, 4, 10, 5, 1, -2, 0},
      {"negative timer", 1, -4, 4, 10, 5, 1, -2, 0},
      {"huge offset is limited", 1, 2, 4, INT32_MAX, 5, 1, HandleOf(1, 5), 100 + limit + 288},
      {"unknown colour variant draws no image", 1, 2, 4, 10, 5, 7, -1, 110 + 288},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    gThrowAnims[1] = {0, 0, c.timer, 1, c.kind};
    gFighters[0].x = 100;
    gFighters[0].y = 300;
    gFighters[0].moveFrame = c.moveFrame;
    gFighters[1].colourVariant = c.variant;
    if (c.moveFrame >= 0 && c.moveFrame < THROW_TICKS) FillTick(0, c.moveFrame, c.xo, 0, c.cell);
    kit::testing::ClearDrawLog();

    DrawThrows();

    if (c.graph == -2) {
      EXPECT_TRUE(DrawLog().empty());
    } else {
      ASSERT_EQ(2u, DrawLog().size());
      EXPECT_EQ(c.graph, DrawLog()[1].graph);
      EXPECT_EQ(c.spriteX1, DrawLog()[1].x[0]);
    }
  }
}

TEST_F(ThrowAnimTest, ThrownFighterFollowsTheThrowerFrameByFrame) {
  // Cell = tick, and x offset 2 x tick, for the first ticks of row 0.
  for (int32_t tick = 0; tick < 30; tick++) FillTick(0, tick, 2 * tick, 0, tick);
  ArmThrow(0, 150, 100, 250, 200);
  SetBodyBox(1, 0, 20, 50, 120, 250);
  gFighters[0].hitStopOnHit = 3;
  ResolveThrow(0);
  ASSERT_EQ(1, gThrowAnims[1].timer);
  ASSERT_EQ(1, gFighters[0].moveFrame);

  // The driver's logic frames: hit-stop frames only count it down; other
  // frames advance the execution move, then age the record.
  std::vector<int32_t> cells;
  std::vector<int32_t> lefts;
  for (int32_t frame = 0; frame < 40; frame++) {
    if (gHitStop > 0) {
      gHitStop--;
    } else {
      gFighters[0].moveFrame++;
      AgeThrowAnims();
    }
    kit::testing::ClearDrawLog();
    DrawThrows();
    if (DrawLog().empty()) break;
    cells.push_back(DrawLog()[1].graph - HandleOf(1, 0));
    lefts.push_back(DrawLog()[1].x[1]);  // mirrored: the left edge arrives second
    if (frame == 20) {
      // Were the thrower hit out of its move, tick 0 would be drawn.
      const int32_t moveFrame = gFighters[0].moveFrame;
      gFighters[0].moveFrame = 0;
      kit::testing::ClearDrawLog();
      DrawThrows();
      ASSERT_EQ(2u, DrawLog().size());
      EXPECT_EQ(HandleOf(1, 0), DrawLog()[1].graph);
      gFighters[0].moveFrame = moveFrame;
    }
  }
  // Three frames held by the hit-stop at move frame 1, then move frames 2..26
  // while the record's timer runs 2..26; it ends with the 26th ageing.
  std::vector<int32_t> expected = {1, 1, 1};
  for (int32_t f = 2; f <= 26; f++) expected.push_back(f);
  ASSERT_EQ(expected.size(), cells.size());
  for (size_t i = 0; i < expected.size(); i++) {
    EXPECT_EQ(expected[i], cells[i]) << i;
    EXPECT_EQ(100 + 2 * expected[i], lefts[i]) << i;
  }
  EXPECT_EQ(0, gThrowAnims[1].timer);
}

}  // namespace
