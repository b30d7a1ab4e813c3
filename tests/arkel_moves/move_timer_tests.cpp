// Arkel's move timer: how long each move runs, what its end clears, what an
// idle update clears, and what it leaves alone.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/move_set.h"

namespace {

class ArkelMoveTimerTest : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(gFighters, 0, sizeof(gFighters));
    for (auto& row : gMoveRequests)
      for (int32_t& slot : row) slot = -1;
  }

  // Starts `moveId` on player p as a command reader does.
  static Fighter& Start(int p, int32_t moveId) {
    Fighter& f = gFighters[p];
    f.character = CHARACTER_ARKEL;
    f.moveId = moveId;
    f.moveFrame = 1;
    f.moveLevel = 4.5f;
    f.attackLive = 1;
    f.grabComboCount = 3;
    return f;
  }
};

// A move of duration D started at frame 1 runs D - 1 updates: the timer
// raises moveFrame to 2 .. D - 1 and ends the move when it would reach D.
TEST_F(ArkelMoveTimerTest, EachMoveRunsItsDurationLessOne) {
  struct Row {
    int32_t move, duration;
  };
  const Row rows[] = {
      {0, 12},  {1, 16},  {2, 12},  {3, 14},  {4, 14},  {5, 18},   {6, 18},   {7, 26},
      {8, 22},  {9, 19},  {10, 33}, {11, 31}, {12, 20}, {13, 116}, {14, 35},  {15, 66},
      {16, 42}, {17, 51}, {18, 18}, {19, 28}, {20, 18}, {21, 18},  {22, 16},  {23, 54},
      {24, 46}, {25, 40}, {26, 40}, {27, 28}, {28, 34}, {29, 206}, {30, 200},
  };
  ASSERT_EQ(std::size(rows), static_cast<size_t>(ARKEL_MOVE_COUNT));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.move);
    Fighter& f = Start(0, r.move);
    for (int32_t frame = 2; frame < r.duration; ++frame) {
      AdvanceMoveFrameArkel(0);
      ASSERT_EQ(f.moveFrame, frame);
      ASSERT_EQ(f.moveId, r.move);
      ASSERT_EQ(f.attackLive, 1);
    }
    AdvanceMoveFrameArkel(0);
    EXPECT_EQ(f.moveFrame, 0);
    EXPECT_EQ(f.moveId, 0);
  }
}

// Ids past the 31 moves (a kept field carried over) have no duration: the
// move ends at the next update, whatever its frame.
TEST_F(ArkelMoveTimerTest, UnknownMoveIdsEndAtTheNextUpdate) {
  for (int32_t id : {31, 99, 100, 5000, -1, INT_MIN}) {
    SCOPED_TRACE(id);
    Fighter& f = Start(1, id);
    AdvanceMoveFrameArkel(1);
    EXPECT_EQ(f.moveFrame, 0);
    EXPECT_EQ(f.moveId, 0);
  }
  EXPECT_EQ(MoveDurationArkel(31), 0);
  EXPECT_EQ(MoveDurationArkel(-1), 0);
  EXPECT_EQ(MoveDurationArkel(100), 0);
}

// A move whose id was swapped for a shorter one past that one's length
// ends at the next update; so does one at the largest frame.
TEST_F(ArkelMoveTimerTest, FramePastTheDurationEndsTheMove) {
  for (int32_t frame : {30, INT_MAX}) {
    SCOPED_TRACE(frame);
    Fighter& f = Start(0, 7);  // standing C, duration 26
    f.moveFrame = frame;
    AdvanceMoveFrameArkel(0);
    EXPECT_EQ(f.moveFrame, 0);
  }
}

// The end clears the move's fields and the waiting requests in slots 30..1;
// slot 0 and every other field stay.
TEST_F(ArkelMoveTimerTest, EndOfMoveClearsMoveFieldsAndOlderRequests) {
  Fighter& f = Start(0, 0);
  f.moveFrame = 11;  // the last update of standing A
  f.gauge = 150.0f;
  f.cancelFrame = 7;
  f.moveOnContact = 19;
  for (int32_t s = 0; s < MOVE_REQUEST_SLOTS; ++s) {
    gMoveRequests[0][s] = s;
    gMoveRequests[1][s] = 100 + s;
  }
  Fighter expected = f;
  expected.moveFrame = 0;
  expected.attackLive = 0;
  expected.moveLevel = 0.0f;
  expected.moveId = 0;
  expected.grabComboCount = 0;
  const Fighter other = gFighters[1];

  AdvanceMoveFrameArkel(0);

  EXPECT_EQ(std::memcmp(&f, &expected, sizeof(Fighter)), 0);
  EXPECT_EQ(std::memcmp(&gFighters[1], &other, sizeof(Fighter)), 0);
  EXPECT_EQ(gMoveRequests[0][0], 0);
  for (int32_t s = 1; s < MOVE_REQUEST_SLOTS; ++s) EXPECT_EQ(gMoveRequests[0][s], -1) << s;
  for (int32_t s = 0; s < MOVE_REQUEST_SLOTS; ++s) EXPECT_EQ(gMoveRequests[1][s], 100 + s) << s;
}

// One update short of the end nothing but moveFrame changes.
TEST_F(ArkelMoveTimerTest, RunningMoveOnlyAdvancesItsFrame) {
  Fighter& f = Start(0, 29);
  f.moveFrame = 204;
  gMoveRequests[0][5] = 27;
  Fighter expected = f;
  expected.moveFrame = 205;
  AdvanceMoveFrameArkel(0);
  EXPECT_EQ(std::memcmp(&f, &expected, sizeof(Fighter)), 0);
  EXPECT_EQ(gMoveRequests[0][5], 27);
}

// Idle updates clear attackLive, moveLevel and moveId every time and touch
// neither the request history nor grabComboCount; a negative frame counts
// as idle and is left as it is.
TEST_F(ArkelMoveTimerTest, IdleUpdateClearsWhatOtherStepsSet) {
  for (int32_t frame : {0, -3}) {
    SCOPED_TRACE(frame);
    Fighter& f = Start(1, 17);
    f.moveFrame = frame;
    gMoveRequests[1][4] = 12;
    AdvanceMoveFrameArkel(1);
    EXPECT_EQ(f.moveFrame, frame);
    EXPECT_EQ(f.attackLive, 0);
    EXPECT_EQ(f.moveLevel, 0.0f);
    EXPECT_EQ(f.moveId, 0);
    EXPECT_EQ(f.grabComboCount, 3);
    EXPECT_EQ(gMoveRequests[1][4], 12);
  }
}

// A mirun fighter (or an empty select cell) passed to arkel's timer is left
// as it is, and so are the requests; a bad player index does nothing.
TEST_F(ArkelMoveTimerTest, OtherCharactersAreLeftUnchanged) {
  for (int32_t character : {CHARACTER_MIRUN, -1}) {
    SCOPED_TRACE(character);
    for (int32_t frame : {0, 1, 11}) {
      Fighter& f = Start(0, 0);
      f.character = character;
      f.moveFrame = frame;
      gMoveRequests[0][3] = 4;
      const Fighter before = f;
      AdvanceMoveFrameArkel(0);
      EXPECT_EQ(std::memcmp(&f, &before, sizeof(Fighter)), 0);
      EXPECT_EQ(gMoveRequests[0][3], 4);
    }
  }
  Start(0, 0);
  Start(1, 0);
  const Fighter before[2] = {gFighters[0], gFighters[1]};
  AdvanceMoveFrameArkel(2);
  AdvanceMoveFrameArkel(-1);
  EXPECT_EQ(std::memcmp(gFighters, before, sizeof(before)), 0);
}

// Standing A from its start, update by update, as the per-player update sees
// it: the script (before the timer) sees frames 1 to 11, the steps after the
// timer 2 to 11 and then idle; a request waiting when the move ends is lost.
TEST_F(ArkelMoveTimerTest, StandingAFrameByFrame) {
  Fighter& f = Start(0, 0);
  f.moveLevel = 1.0f;
  std::vector<int32_t> scriptSees, stepsSee;
  for (int update = 0; update < 12; ++update) {
    scriptSees.push_back(f.moveFrame);
    if (update == 10) gMoveRequests[0][1] = 4;  // standing B, shifted in this frame
    AdvanceMoveFrameArkel(0);
    stepsSee.push_back(f.moveFrame);
  }
  EXPECT_EQ(scriptSees, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
  EXPECT_EQ(stepsSee, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0}));
  EXPECT_EQ(f.moveId, 0);
  EXPECT_EQ(f.moveLevel, 0.0f);
  EXPECT_EQ(gMoveRequests[0][1], -1);
}

}  // namespace
