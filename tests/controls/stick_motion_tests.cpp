// The stick as numpad directions and the nine stick motions: on which step
// each motion is recognised, facing mirrors, skipped directions, the two
// time-outs and motion 1's early completion.
#include <cstdint>
#include <string>
#include <vector>

#include "app/input.h"
#include "battle/controls.h"
#include "battle/fighter.h"
#include "controls_fixture.h"

namespace {

class StickMotionTest : public ControlsTest {
 protected:
  // Feeds directions one control step each; returns motionCommand after each.
  static std::vector<int32_t> Feed(const std::vector<int32_t>& dirs) {
    std::vector<int32_t> seen;
    for (int32_t dir : dirs) {
      Stick(0, dir);
      ReadStickMotion(0);
      seen.push_back(gFighters[0].motionCommand);
    }
    return seen;
  }
  static void Hold(int32_t dir, int steps) {
    for (int i = 0; i < steps; ++i) Feed({dir});
  }
};

int32_t Mirror(int32_t dir) {
  switch (dir) {
    case 4: return 6;
    case 6: return 4;
    case 1: return 3;
    case 3: return 1;
    case 7: return 9;
    case 9: return 7;
    default: return dir;
  }
}

std::string Describe(const std::vector<int32_t>& dirs) {
  std::string s;
  for (int32_t d : dirs) s += std::to_string(d) + " ";
  return s;
}

TEST_F(StickMotionTest, DirectionsInNumpadNotation) {
  struct Case { int32_t h, v, dir; };
  const Case cases[] = {{1, 0, 6},  {1, -1, 3}, {0, -1, 2}, {-1, -1, 1}, {-1, 0, 4},
                        {-1, 1, 7}, {0, 1, 8},  {1, 1, 9},  {0, 0, 5}};
  for (const Case& c : cases) {
    gPlayerInput[1].horizontal = c.h;
    gPlayerInput[1].vertical = c.v;
    ReadStickMotion(1);
    EXPECT_EQ(gStickDir[1], c.dir) << c.h << "," << c.v;
    EXPECT_EQ(gPrevStickDir[1], c.dir);
  }
  EXPECT_EQ(gStickDir[0], 0);  // the other player's entry is untouched
}

struct MotionCase {
  std::vector<int32_t> dirs;      // facing right
  std::vector<int32_t> commands;  // motionCommand after each step
};

// Every motion from a fresh stick, and the sequences where motions overlap.
const MotionCase kMotionCases[] = {
    {{6, 2, 3, 6}, {0, 0, 1, 1}},  // motion 1 on its third step and again on the fourth
    {{2, 6}, {0, 2}},
    {{6, 5, 6}, {0, 0, 3}},
    {{4, 5, 4}, {0, 0, 4}},
    {{4, 2, 6}, {0, 0, 5}},        // motion 2 completes too; 5 is tried later
    {{6, 2, 4}, {0, 0, 6}},
    {{2, 6, 2, 6}, {0, 2, 2, 7}},  // motion 2 first, then 7 wins over 2 again
    {{2, 4, 2, 6}, {0, 0, 0, 8}},
    {{6, 4, 2, 6}, {0, 0, 0, 9}},
    {{6, 3, 2, 3}, {0, 0, 0, 1}},  // the first 3 does not match and is skipped
    {{6, 8, 5, 6}, {0, 0, 0, 3}},  // other directions may come between the steps
    {{6, 1, 5, 9, 6}, {0, 0, 0, 0, 3}},
};

TEST_F(StickMotionTest, EachMotionOnItsStepFacingRight) {
  for (const MotionCase& c : kMotionCases) {
    SetUp();
    EXPECT_EQ(Feed(c.dirs), c.commands) << Describe(c.dirs);
  }
}

TEST_F(StickMotionTest, FacingLeftReadsTheMirroredSteps) {
  for (const MotionCase& c : kMotionCases) {
    SetUp();
    gFighters[0].facingLeft = 1;
    std::vector<int32_t> mirrored;
    for (int32_t d : c.dirs) mirrored.push_back(Mirror(d));
    EXPECT_EQ(Feed(mirrored), c.commands) << Describe(mirrored);
  }
}

TEST_F(StickMotionTest, FacingDecidesWhichMotionASequenceMakes) {
  gFighters[0].facingLeft = 1;
  EXPECT_EQ(Feed({6, 5, 6}).back(), 4);  // toward-toward facing right is back-back facing left
  SetUp();
  gFighters[0].facingLeft = 1;
  EXPECT_EQ(Feed({2, 6}).back(), 0);
}

// Motion 1 stays made at progress 3: further directions do not make it
// again until the fourth step, which makes it once more and starts it over.
TEST_F(StickMotionTest, MotionOneWaitsAtThreeForItsFourthStep) {
  Feed({6, 2, 3});
  EXPECT_EQ(gFighters[0].motionCommand, 1);
  EXPECT_EQ(gMotionProgress[0][0], 3);
  gFighters[0].motionCommand = 0;  // a command reader consumes it
  EXPECT_EQ(Feed({2, 3, 5, 3}), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(gMotionProgress[0][0], 3);
  EXPECT_EQ(Feed({6}).back(), 1);
  EXPECT_EQ(gMotionProgress[0][0], 0);
}

TEST_F(StickMotionTest, ProgressBuildsPerMotionAndPlayer) {
  Feed({2, 4, 2});
  EXPECT_EQ(gMotionProgress[0][1], 1);  // motion 2: 2, waiting for 6
  EXPECT_EQ(gMotionProgress[0][7], 3);  // motion 8: 2, 4, 2
  EXPECT_EQ(gMotionProgress[0][4], 2);  // motion 5: 4, 2
  for (int32_t k = 0; k < MOTION_PROGRESS_SLOTS; ++k) EXPECT_EQ(gMotionProgress[1][k], 0);
}

// Neutral held for seven control steps in a row drops half-made motions and
// an unconsumed command; six do not.
TEST_F(StickMotionTest, NeutralTimeOutOnTheSeventhStep) {
  struct Case { int neutralSteps; int32_t expected; };
  const Case cases[] = {{6, 2}, {7, 0}, {12, 0}};
  for (const Case& c : cases) {
    SetUp();
    Feed({2});
    Hold(5, c.neutralSteps);
    EXPECT_EQ(Feed({6}).back(), c.expected) << c.neutralSteps << " neutral steps";

    SetUp();
    Feed({2, 6});
    Hold(5, c.neutralSteps);
    EXPECT_EQ(gFighters[0].motionCommand, c.expected) << "unconsumed, " << c.neutralSteps;
  }
}

// Any other direction times out on its 21st step in a row. The time-out
// comes before the step is matched, so the held direction may start a
// motion again at once: 2, 6, then 2 held and 6 makes motion 7 without the
// time-out and motion 2 with it.
TEST_F(StickMotionTest, HeldDirectionTimeOutOnTheTwentyFirstStep) {
  struct Case { int heldSteps; int32_t expected; };
  const Case cases[] = {{20, 7}, {21, 2}, {40, 2}};
  for (const Case& c : cases) {
    SetUp();
    Feed({2, 6});
    Hold(2, c.heldSteps);
    EXPECT_EQ(Feed({6}).back(), c.expected) << c.heldSteps << " steps of down";

    SetUp();
    Feed({2});
    Hold(6, c.heldSteps);  // the 6 that makes motion 2 is the first of the run
    EXPECT_EQ(gFighters[0].motionCommand, c.expected == 7 ? 2 : 0) << "unconsumed, " << c.heldSteps;
  }
}

// The time-out falls on the 21st step only: a direction held on does not
// clear again. Toward held while the fighter turns round keeps the motion 3
// it started facing right and starts motion 4 facing left; 5, 4 then
// completes motion 3 (facing left: 4, 5, 4).
TEST_F(StickMotionTest, HeldDirectionTimesOutOnce) {
  Hold(6, 25);
  gFighters[0].facingLeft = 1;
  Hold(6, 2);
  EXPECT_EQ(gMotionProgress[0][2], 1);  // motion 3 from facing right
  EXPECT_EQ(gMotionProgress[0][3], 1);  // motion 4 facing left: 6, ...
  EXPECT_EQ(Feed({5, 4}), (std::vector<int32_t>{0, 3}));
}

TEST_F(StickMotionTest, TimeOutClearsEveryProgressEntry) {
  for (int32_t k = 0; k < MOTION_PROGRESS_SLOTS; ++k) gMotionProgress[0][k] = 1;
  gFighters[0].motionCommand = 9;
  Hold(8, 21);
  for (int32_t k = 0; k < MOTION_PROGRESS_SLOTS; ++k) EXPECT_EQ(gMotionProgress[0][k], 0) << k;
  EXPECT_EQ(gFighters[0].motionCommand, 0);
}

TEST_F(StickMotionTest, HoldCountRestartsOnAChangeAndStopsAtItsCeiling) {
  Feed({6, 6, 6});
  EXPECT_EQ(gStickHoldFrames[0], 2);
  Feed({3});
  EXPECT_EQ(gStickHoldFrames[0], 0);
  gStickHoldFrames[0] = INT32_MAX;
  Feed({3});
  EXPECT_EQ(gStickHoldFrames[0], INT32_MAX);
}

}  // namespace
