// Mirun's move timer: a move lasts until the first negative pose of its
// animation row (from tick 2 on), the guard cancel turns into the chain
// attack, and the end of a move drops the waiting requests.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/mirun/mirun.h"
#include "fighters/mirun/move_set.h"

namespace {

class MirunMoveTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(gFighters, 0, sizeof gFighters);
    std::memset(gAnimTable, 0, sizeof gAnimTable);
    for (auto& row : gMoveRequests)
      for (int32_t& slot : row) slot = -1;
    for (Fighter& f : gFighters) f.character = CHARACTER_MIRUN;
  }

  // Poses 0 (the lowest pose) at ticks 0 .. end-1 of `row`, then `marker` at tick `end`
  // (the rows of a plane are one run, so `end` may pass 99).
  static void EndRowAt(int player, int32_t row, int32_t end, int32_t marker = -1) {
    int32_t* plane = &gAnimTable[player][ANIM_POSE][0][0];
    for (int32_t t = 0; t < end; ++t) plane[row * ANIM_TICKS + t] = 0;
    plane[row * ANIM_TICKS + end] = marker;
  }

  static void Start(int player, int32_t moveId, float level = 3.0f) {
    Fighter& f = gFighters[player];
    f.moveId = moveId;
    f.moveFrame = 1;
    f.attackLive = 1;
    f.moveLevel = level;
  }

  // Runs the timer until the move ends; returns the frame count it raised
  // the move to in the ending update (0 if it never ended within `limit`).
  static int32_t RunToEnd(int player, int32_t limit = 1000) {
    for (int32_t update = 0; update < limit; ++update) {
      const int32_t before = gFighters[player].moveFrame;
      AdvanceMoveFrameMirun(player);
      if (gFighters[player].moveFrame == 0) return before + 1;
    }
    return 0;
  }
};

TEST_F(MirunMoveTimer, MoveToRowTable) {
  const int32_t rows[MOVE_COUNT_MIRUN] = {100, 0,   102, 107, 105, 109, 104, 110, 112, 114,
                                          115, 117, 119, 111, 150, 151, 124, 152, 155, 154,
                                          120, 121, 122, 123, 125, 126, 156, 157, 158};
  for (int32_t id = 0; id < MOVE_COUNT_MIRUN; ++id) EXPECT_EQ(MoveRowMirun(id), rows[id]) << id;
  for (int32_t id : {29, 99, 100, -1, 100000}) EXPECT_EQ(MoveRowMirun(id), 0) << id;
}

TEST_F(MirunMoveTimer, IdleFighterClearsMoveFieldsEveryUpdate) {
  Fighter& f = gFighters[0];
  f.moveId = 14;
  f.moveLevel = 5.0f;
  f.attackLive = 1;
  f.grabComboCount = 3;
  for (int32_t update = 0; update < 3; ++update) {
    AdvanceMoveFrameMirun(0);
    EXPECT_EQ(f.moveFrame, 0);
    EXPECT_EQ(f.moveId, 0);
    EXPECT_EQ(f.moveLevel, 0.0f);
    EXPECT_EQ(f.attackLive, 0);
    f.attackLive = 1;  // another step may set it again
  }
  EXPECT_EQ(f.grabComboCount, 3);  // only a move's end clears it
}

// A move whose row ends at tick k runs until the update that raises the
// frame to k, whatever negative value marks the end.
TEST_F(MirunMoveTimer, MoveEndsAtFirstNegativePoseOfItsRow) {
  struct Case {
    int player;
    int32_t moveId;
    int32_t end;
    int32_t marker;
  };
  const Case cases[] = {
      {0, 0, 20, -1},      // standing A, row 100
      {1, 0, 20, -1},      // player 1 reads its own part of the table
      {0, 14, 2, -1},      // the earliest end: tick 2
      {0, 17, 57, -2},     // any negative value ends the move
      {0, 28, 99, -1000},  // the last tick of the row
      {1, 24, 130, -1},    // a row running on into the next row
  };
  for (const Case& c : cases) {
    SetUp();
    const int32_t row = MoveRowMirun(c.moveId);
    EndRowAt(c.player, row, c.end, c.marker);
    Start(c.player, c.moveId);
    EXPECT_EQ(RunToEnd(c.player), c.end) << "move " << c.moveId << " player " << c.player;
    EXPECT_EQ(gFighters[1 - c.player].moveFrame, 0);
  }
}

// Ticks 0 and 1 of the row are never tested: the first test is at tick 2.
TEST_F(MirunMoveTimer, FirstTwoTicksAreNeverTested) {
  int32_t* row = gAnimTable[0][ANIM_POSE][MoveRowMirun(3)];
  row[0] = -1;
  row[1] = -1;
  for (int32_t t = 2; t < 10; ++t) row[t] = 5;
  row[10] = -1;
  Start(0, 3);
  EXPECT_EQ(RunToEnd(0), 10);
}

TEST_F(MirunMoveTimer, PoseAtOrAboveZeroKeepsTheMoveRunning) {
  EndRowAt(0, MoveRowMirun(10), 5);
  Fighter& f = gFighters[0];
  Start(0, 10, 4.0f);
  f.grabComboCount = 1;
  for (int32_t frame = 2; frame <= 4; ++frame) {
    AdvanceMoveFrameMirun(0);
    EXPECT_EQ(f.moveFrame, frame);
    EXPECT_EQ(f.moveId, 10);
    EXPECT_EQ(f.moveLevel, 4.0f);
    EXPECT_EQ(f.attackLive, 1);
    EXPECT_EQ(f.grabComboCount, 1);
  }
}

TEST_F(MirunMoveTimer, EndOfMoveClearsItsFieldsAndTheWaitingRequests) {
  EndRowAt(1, MoveRowMirun(4), 3);
  Fighter& f = gFighters[1];
  Start(1, 4);
  f.moveFrame = 2;
  f.grabComboCount = 2;
  for (int32_t j = 0; j < MOVE_REQUEST_SLOTS; ++j) gMoveRequests[1][j] = j;
  gMoveRequests[0][5] = 7;
  AdvanceMoveFrameMirun(1);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.moveId, 0);
  EXPECT_EQ(f.moveLevel, 0.0f);
  EXPECT_EQ(f.attackLive, 0);
  EXPECT_EQ(f.grabComboCount, 0);
  EXPECT_EQ(gMoveRequests[1][0], 0);  // this control step's slot is kept
  for (int32_t j = 1; j < MOVE_REQUEST_SLOTS; ++j) EXPECT_EQ(gMoveRequests[1][j], -1) << j;
  EXPECT_EQ(gMoveRequests[0][5], 7);  // the other player's history is its own
}

// The guard cancel plays row 156, then goes on as the chain attack from the
// same frame number in row 151.
TEST_F(MirunMoveTimer, GuardCancelTurnsIntoChainAttackWithoutRestarting) {
  EndRowAt(0, 156, 30);
  EndRowAt(0, 151, 40);
  Fighter& f = gFighters[0];
  Start(0, 26, 5.0f);
  f.moveFrame = 29;
  f.grabComboCount = 4;
  gMoveRequests[0][3] = 12;

  AdvanceMoveFrameMirun(0);  // frame 30 reads row 156's end
  EXPECT_EQ(f.moveId, 15);
  EXPECT_EQ(f.moveFrame, 30);
  EXPECT_EQ(f.moveLevel, 5.0f);
  EXPECT_EQ(f.attackLive, 1);
  EXPECT_EQ(f.grabComboCount, 4);
  EXPECT_EQ(gMoveRequests[0][3], 12);

  EXPECT_EQ(RunToEnd(0), 40);  // now row 151 decides
  EXPECT_EQ(gMoveRequests[0][3], -1);
}

// The chain row's own end marker lies before the frame the guard cancel
// reached: it is never read, and the move runs on to the next negative pose.
TEST_F(MirunMoveTimer, ChainRowEndPassedDuringGuardCancelIsNotSeen) {
  EndRowAt(0, 156, 30);
  EndRowAt(0, 151, 20);
  gAnimTable[0][ANIM_POSE][151][33] = -1;
  Fighter& f = gFighters[0];
  Start(0, 26, 5.0f);
  f.moveFrame = 29;
  AdvanceMoveFrameMirun(0);
  ASSERT_EQ(f.moveId, 15);
  EXPECT_EQ(RunToEnd(0), 33);
}

// A row without an end marker runs into the following rows and ends at the
// end of the pose plane, never reading past it.
TEST_F(MirunMoveTimer, RowWithoutEndMarkerEndsAtTheEndOfThePlane) {
  Fighter& f = gFighters[0];
  Start(0, 0);  // row 100, every pose 0 in the zeroed table
  const int32_t planeEnd =
      ANIM_ROWS * ANIM_TICKS - 100 * ANIM_TICKS;  // frame of the first tick past it
  f.moveFrame = planeEnd - 2;
  AdvanceMoveFrameMirun(0);
  EXPECT_EQ(f.moveFrame, planeEnd - 1);
  AdvanceMoveFrameMirun(0);
  EXPECT_EQ(f.moveFrame, 0);
}

TEST_F(MirunMoveTimer, UnknownMoveIdReadsTheIdleRow) {
  EndRowAt(0, 0, 6);
  Start(0, 40);
  EXPECT_EQ(RunToEnd(0), 6);
}

TEST_F(MirunMoveTimer, ArkelFighterIsLeftAlone) {
  Fighter& f = gFighters[0];
  f.character = CHARACTER_ARKEL;
  EndRowAt(0, MoveRowMirun(0), 2);
  Start(0, 0);
  f.grabComboCount = 1;
  gMoveRequests[0][4] = 3;
  Fighter before = f;
  AdvanceMoveFrameMirun(0);
  AdvanceMoveFrameMirun(0);
  EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
  EXPECT_EQ(gMoveRequests[0][4], 3);

  f.moveFrame = 0;  // idle arkel keeps its fields too
  before = f;
  AdvanceMoveFrameMirun(0);
  EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
}

}  // namespace
