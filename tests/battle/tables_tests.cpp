// Bad values in the data files are read safely through the accessors, and
// good values come back exactly as stored.
#include <climits>

#include "battle/resources.h"
#include "battle/tables.h"
#include "battle_fixture.h"

namespace {

class TablesTest : public BattleTest {};

TEST_F(TablesTest, BoxAtBoundsEveryIndex) {
  gBoxTable[1][BOX_RIGHT][499][19] = 77;
  gBoxTable[0][BOX_LEFT][0][0] = -12;
  EXPECT_EQ(BoxAt(1, BOX_RIGHT, 499, 19), 77);
  EXPECT_EQ(BoxAt(0, BOX_LEFT, 0, 0), -12);

  struct Bad {
    int32_t player, plane, pose, slot;
  };
  const Bad bad[] = {
      {0, BOX_LEFT, -2, 0},      {0, BOX_LEFT, -1, 0},   {0, BOX_LEFT, 500, 0},
      {0, BOX_LEFT, INT_MIN, 0}, {0, BOX_LEFT, INT_MAX, 0}, {0, BOX_LEFT, 0, 20},
      {0, BOX_LEFT, 0, -1},      {0, 4, 0, 0},           {0, -1, 0, 0},
      {2, BOX_LEFT, 0, 0},       {-1, BOX_LEFT, 0, 0},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(testing::Message() << b.player << " " << b.plane << " " << b.pose << " " << b.slot);
    EXPECT_EQ(BoxAt(b.player, b.plane, b.pose, b.slot), BOX_EDGE_NONE);
  }
  EXPECT_FALSE(IsPose(-2));
  EXPECT_FALSE(IsPose(500));
  EXPECT_TRUE(IsPose(499));
}

TEST_F(TablesTest, AnimAtReadsThePlaneAsOneRun) {
  gAnimTable[0][ANIM_POSE][6][0] = 42;   // tick 100 of row 5 is tick 0 of row 6
  gAnimTable[0][ANIM_X][0][99] = -7;     // tick -1 of row 1 is tick 99 of row 0
  gAnimTable[1][ANIM_Y][499][99] = 13;
  EXPECT_EQ(AnimAt(0, ANIM_POSE, 6, 0), 42);
  EXPECT_EQ(AnimAt(0, ANIM_POSE, 5, 100), 42);
  EXPECT_EQ(AnimAt(0, ANIM_X, 1, -1), -7);
  EXPECT_EQ(AnimAt(1, ANIM_Y, 499, 99), 13);

  // Past either end of the plane: pose -1 (every reader's end marker) and
  // no offset, whatever the stored values around it.
  gAnimTable[0][ANIM_X][0][0] = 5;
  gAnimTable[1][ANIM_POSE][0][0] = 9;  // the next table, right after the end
  struct Outside {
    int32_t row, tick;
  };
  const Outside outside[] = {{499, 100}, {0, -1}, {500, 0}, {-1, 99}, {INT_MAX, INT_MAX},
                             {INT_MIN, 0}, {0, INT_MIN}, {42949673, -4}, {5, 1000000}};
  for (const Outside& o : outside) {
    SCOPED_TRACE(testing::Message() << o.row << " " << o.tick);
    EXPECT_EQ(AnimAt(0, ANIM_POSE, o.row, o.tick), -1);
    EXPECT_EQ(AnimAt(0, ANIM_X, o.row, o.tick), 0);
    EXPECT_EQ(AnimAt(0, ANIM_Y, o.row, o.tick), 0);
  }
  // {42949673, -4}: row * 100 wraps a 32-bit int to 0; it must not read row 0.
  EXPECT_EQ(AnimAt(2, ANIM_POSE, 0, 0), -1);
  EXPECT_EQ(AnimAt(0, 3, 0, 0), 0);
}

TEST_F(TablesTest, ThrowAtBoundsTheTickWithinItsRow) {
  gThrowTable[THROW_CELL][21][99] = 19;
  gThrowTable[THROW_CELL][22][0] = 4;
  gThrowTable[THROW_X][0][0] = -30;
  EXPECT_EQ(ThrowAt(THROW_CELL, 21, 99), 19);
  EXPECT_EQ(ThrowAt(THROW_X, 0, 0), -30);
  const int32_t bad[][2] = {{21, 100}, {0, -1}, {2000, 0}, {-1, 0}, {INT_MIN, INT_MAX}};
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << b[0] << " " << b[1]);
    EXPECT_EQ(ThrowAt(THROW_CELL, b[0], b[1]), -1);  // no cell: nothing drawn
    EXPECT_EQ(ThrowAt(THROW_X, b[0], b[1]), 0);
    EXPECT_EQ(ThrowAt(THROW_Y, b[0], b[1]), 0);
  }
}

// Hostile values come back limited, keeping their sign and the -1 marker, so
// the sums readers build from them cannot overflow.
TEST_F(TablesTest, ExtremeValuesAreLimited) {
  gBoxTable[0][BOX_LEFT][1][1] = INT_MIN;
  gBoxTable[0][BOX_RIGHT][1][1] = INT_MAX;
  gAnimTable[0][ANIM_POSE][1][1] = INT_MIN;
  gAnimTable[0][ANIM_POSE][1][2] = -1;
  gAnimTable[0][ANIM_POSE][1][3] = -2;
  gThrowTable[THROW_Y][1][1] = INT_MAX;
  EXPECT_EQ(BoxAt(0, BOX_LEFT, 1, 1), -TABLE_VALUE_LIMIT);
  EXPECT_EQ(BoxAt(0, BOX_RIGHT, 1, 1), TABLE_VALUE_LIMIT);
  EXPECT_EQ(AnimAt(0, ANIM_POSE, 1, 1), -TABLE_VALUE_LIMIT);
  EXPECT_EQ(AnimAt(0, ANIM_POSE, 1, 2), -1);
  EXPECT_EQ(AnimAt(0, ANIM_POSE, 1, 3), -2);
  EXPECT_EQ(ThrowAt(THROW_Y, 1, 1), TABLE_VALUE_LIMIT);
  // A pose such as -2 passes arkel's "== -1" end test; it names no box and
  // no sprite cell.
  const int32_t pose = AnimAt(0, ANIM_POSE, 1, 3);
  EXPECT_EQ(BoxAt(0, BOX_TOP, pose, 0), BOX_EDGE_NONE);
  EXPECT_EQ(FighterSpriteAt(0, pose), -1);
  EXPECT_EQ(FighterSpriteAt(0, 500), -1);
  EXPECT_EQ(ThrowSpriteAt(1, 300), -1);
  EXPECT_EQ(ThrowSpriteAt(2, 0), -1);
  EXPECT_EQ(SoundAt(28), -1);
  EXPECT_EQ(SoundAt(-1), -1);
  EXPECT_EQ(VoiceAt(1, 100), -1);
  EXPECT_EQ(VoiceAt(-1, 0), -1);
}

}  // namespace
