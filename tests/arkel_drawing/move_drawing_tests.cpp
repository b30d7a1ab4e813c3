// Arkel in a move: the move's pose at its frame, offsets only for the moves
// drawn from animations; and tables with bad values drawing safely.
#include <cstdint>
#include <optional>

#include "battle/battle_state.h"
#include "battle/tables.h"
#include "drawing_fixture.h"

namespace {

// Every move case reads its pose from one of these rows, which hold 30 ticks with the end marker
// at 30; idle row 0 gets 40 ticks, so its tick 6 holds a real value.
class MoveDrawingTest : public ArkelDrawingTest {
 protected:
  void SetUp() override {
    ArkelDrawingTest::SetUp();
    // No case here uses moveFrame 6, so offsets equal to Generated(0, 6) show they come from idle
    // at animTick and not from the move's own tick.
    fighter().animTick = 6;
    // Idle offsets: every move drawn from an animation takes them at animTick.
    FillRow(0, 40);
    for (int32_t row : {100, 117, 120, 121, 122, 123, 150, 151, 152, 153, 154, 155, 161}) {
      FillRow(row, 30);
    }
  }
  std::optional<Drawn> DrawMove(int32_t moveId, int32_t moveFrame) {
    fighter().moveId = moveId;
    fighter().moveFrame = moveFrame;
    return DrawOnce();
  }
};

TEST_F(MoveDrawingTest, MovesFromAnimationsTakeIdleOffsetsAtAnimTick) {
  struct Case {
    int32_t moveId;
    int32_t moveFrame;
    int32_t row;
    int32_t tick;
  };
  const Case cases[] = {
      {0, 5, 100, 5},    {11, 30, 117, 30}, {20, 3, 120, 3},    {21, 3, 121, 3}, {22, 3, 122, 3},
      {23, 9, 123, 9},   {24, 1, 150, 1},   {28, 12, 154, 12},  {29, 2, 155, 2}, {30, 13, 161, 13},
      {30, 14, 161, 15}, {30, 20, 161, 15}, {30, 150, 161, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.moveId << " frame " << c.moveFrame);
    // Tick 30 of row 117 is the end marker FillRow wrote, so move 11 at frame 30 needs a real tick
    // there first; move 30 reads tick 15 from frame 14 up to frame 150, which needs no write.
    if (c.tick >= 30) SetTick(c.row, c.tick, Generated(c.row, c.tick));
    EXPECT_EQ(Expected(Generated(c.row, c.tick).pose, Generated(0, 6).dx, Generated(0, 6).dy),
              DrawMove(c.moveId, c.moveFrame));
  }
}

TEST_F(MoveDrawingTest, ArrowVolleyReadsOnIntoTheFollowingAnimations) {
  // Rows 156 and 157 are not filled, so only these two ticks can give the poses: frame 150 of move
  // 29 reads row 156 at tick 50 and frame 205 reads row 157 at tick 5.
  SetTick(156, 50, {321, 0, 0});
  SetTick(157, 5, {322, 0, 0});
  EXPECT_EQ(Expected(321, Generated(0, 6).dx, Generated(0, 6).dy), DrawMove(29, 150));
  EXPECT_EQ(Expected(322, Generated(0, 6).dx, Generated(0, 6).dy), DrawMove(29, 205));
}

TEST_F(MoveDrawingTest, MovesFromPoseListsDrawWithoutOffsets) {
  struct Case {
    int32_t moveId;
    int32_t moveFrame;
    int32_t pose;
  };
  // These moves take a fixed pose per frame and no table offsets, so Expected gets 0, 0; move 19
  // keeps pose 240 for frames 2 and 3.
  const Case cases[] = {
      {1, 1, 49},
      {2, 11, 54},
      {7, 10, 94},
      {8, 10, 107},
      {10, 32, 146},
      {13, 115, 198},
      {14, 2, 201},
      {19, 1, 237},
      {19, 2, 240},
      {19, 3, 240},
      {19, 27, 246},
      {17, 50, 219},
      // Standing C's id kept by a contact past its own list: the last pose.
      {7, 30, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.moveId << " frame " << c.moveFrame);
    EXPECT_EQ(Expected(c.pose, 0, 0), DrawMove(c.moveId, c.moveFrame));
  }
}

TEST_F(MoveDrawingTest, MoveIsDrawnBeforeAnyOtherState) {
  Fighter& f = fighter();
  // Each of these would select another state if no move were set, yet the move's pose is drawn.
  f.hitStun = 9;
  f.downCounter = 4;
  f.airborne = 1;
  f.hitReaction = 0;
  EXPECT_EQ(Expected(94, 0, 0), DrawMove(7, 10));
}

TEST_F(MoveDrawingTest, MoveIdsOutsideTheSetDrawNothing) {
  // Ids run from 0 to 30, so -1 and 31 sit just outside and 1 << 30 far outside.
  for (int32_t moveId : {-1, 31, 99, 1 << 30}) {
    EXPECT_FALSE(DrawMove(moveId, 3).has_value()) << moveId;
  }
}

TEST_F(MoveDrawingTest, BothFacingsOfAMove) {
  for (int32_t facingLeft : {0, 1}) {
    fighter().facingLeft = facingLeft;
    const auto drawn = DrawMove(0, 5);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(facingLeft == 1, drawn->mirrored);
    EXPECT_EQ(Expected(Generated(100, 5).pose, Generated(0, 6).dx, Generated(0, 6).dy), *drawn);
  }
}

// ---- Bad table values ---------------------------------------------------------

class BadTableTest : public ArkelDrawingTest {};

TEST_F(BadTableTest, PosesOutsideTheSheetDrawNothing) {
  for (int32_t pose : {500, -2, INT32_MIN, INT32_MAX, 1 << 24}) {
    SCOPED_TRACE(pose);
    FillRow(0, 40);
    FillRow(100, 30);
    FillRow(30, 30);
    // The same bad pose goes where idle at tick 7, move 0 at frame 7 and the standing hit reel at
    // stun 9 each read it.
    SetTick(0, 7, {pose, 5, 5});
    SetTick(100, 7, {pose, 5, 5});
    SetTick(30, 9, {pose, 5, 5});
    Fighter& f = fighter();
    f.animTick = 7;
    // Idle rewinds at a negative pose; a pose past the sheet is skipped.
    const auto idle = DrawOnce();
    if (pose < 0) {
      // A negative pose makes idle rewind to tick 0 in the same frame, so the first generated pose
      // is drawn instead.
      EXPECT_EQ(Generated(0, 0).pose, idle->pose);
    } else {
      EXPECT_FALSE(idle.has_value());
    }
    f.animTick = 7;
    f.moveId = 0;
    f.moveFrame = 7;
    EXPECT_FALSE(DrawOnce().has_value()) << "move 0 at frame 7";
    f.moveFrame = 0;
    // With hitReaction 0 and not crouching the reel reads row 30, whose tick 9 holds the bad pose.
    f.hitStun = 9;
    EXPECT_FALSE(DrawOnce().has_value()) << "hit reel at stun 9";
    f.hitStun = 0;
  }
}

TEST_F(BadTableTest, HugeOffsetsDoNotOverflowTheRectangle) {
  // Tick 1 is the end marker, so only tick 0 with its extreme offsets can be drawn.
  SetTick(0, 0, {10, INT32_MAX, INT32_MIN});
  SetTick(0, 1, {-1, 0, 0});
  const auto drawn = DrawOnce();
  ASSERT_TRUE(drawn.has_value());
  // The table's values reach the drawing limited to +-2^24.
  EXPECT_EQ(Expected(10, TABLE_VALUE_LIMIT, -TABLE_VALUE_LIMIT), *drawn);
}

TEST_F(BadTableTest, TicksOutsideTheTableReadAsTheEnd) {
  struct Case {
    const char* name;
    int32_t animTick;
    int32_t hitStun;
    int32_t downCounter;
    int32_t moveFrame;
  };
  FillRow(0, 40);
  // Huge or negative counters read past the table: nothing is drawn, nothing
  // outside the table is touched.
  const Case cases[] = {
      {"reel, stun past the table", 2, 1 << 30, 0, 0},
      {"reel, negative stun", 2, -5, 0, 0},
      {"knock-down past the table", 2, 0, 1 << 30, 0},
      {"knock-down with a negative counter", 2, 0, -7, 0},
      {"move 11 past the table", 2, 0, 0, 1 << 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fighter& f = fighter();
    f.animTick = c.animTick;
    f.hitStun = c.hitStun;
    f.downCounter = c.downCounter;
    f.moveFrame = c.moveFrame;
    f.moveId = 11;
    EXPECT_FALSE(DrawOnce().has_value());
  }
}

TEST_F(BadTableTest, LoopsWithATickPastTheTableStartOver) {
  FillRow(0, 40);
  FillRow(1, 40);
  // A tick far past 40, one just below the int limit and a negative one all restart the walk at
  // its tick 0 and write 0 back.
  for (int32_t tick : {1 << 20, INT32_MAX - 1, -200}) {
    SCOPED_TRACE(tick);
    fighter().walkRelDir = 1;
    fighter().animTick = tick;
    EXPECT_EQ(Generated(1, 0).pose, DrawOnce()->pose);
    EXPECT_EQ(0, fighter().animTick);
  }
}

TEST_F(BadTableTest, ShortOrEmptyWinPoseNeverTakesTheTickBelowZero) {
  FillRow(0, 40);
  // A KO timer above 200 selects the win pose, which reads row 20.
  gKoTimer = 250;
  Fighter& f = fighter();

  FillRow(20, 2);  // two ticks, then the end
  // Tick 2 is the end marker; stepping back three ticks would give -1, so the tick is held at 0
  // and row 20's tick 0 is drawn.
  f.animTick = 2;
  EXPECT_EQ(Generated(20, 0).pose, DrawOnce()->pose);
  EXPECT_EQ(0, f.animTick);

  for (int32_t t = 0; t < 3; ++t) SetTick(20, t, {-1, 0, 0});  // no tick at all
  for (int32_t start : {0, 1, 5}) {
    f.animTick = start;
    EXPECT_FALSE(DrawOnce().has_value());
    // With no ticks at all nothing is drawn and the tick still falls by three, but not below 0: 5
    // becomes 2, while 0 and 1 stay at 0.
    EXPECT_EQ(start < 3 ? 0 : start - 3, f.animTick);
  }
}

TEST_F(BadTableTest, EmptyLoopAnimationsDrawNothingAndRestAtZero) {
  for (int32_t row = 0; row <= 22; ++row) {
    SetTick(row, 0, {-1, 0, 0});
    SetTick(row, 1, {-1, 0, 0});
  }
  Fighter& f = fighter();
  f.walkRelDir = -1;
  f.animTick = 0;
  EXPECT_FALSE(DrawOnce().has_value());
  EXPECT_EQ(0, f.animTick);
  // Airborne with jumpLooping 0 reads the empty jump start, whose next tick is already the end, so
  // the drawing turns to the loop.
  f.airborne = 1;
  EXPECT_FALSE(DrawOnce().has_value());
  EXPECT_EQ(1, f.jumpLooping);
}

// A jump start whose tick is at the int limit looks ahead past the table
// (the end) without overflowing, and hands over to the loop.
TEST_F(BadTableTest, JumpStartAtTheTickLimitHandsOverToTheLoop) {
  FillRow(8, 40);
  Fighter& f = fighter();
  f.airborne = 1;
  f.jumpLooping = 0;
  f.animTick = INT32_MAX;
  EXPECT_FALSE(DrawOnce().has_value());
  EXPECT_EQ(1, f.jumpLooping);
}

}  // namespace
