// Each move followed frame by frame over its whole run, for both facings:
// how far the fighter steps, which frames re-arm its attack, which frames
// shoot, and which battle sounds play (voices are left to the start tests).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/effects.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/move_set.h"
#include "script_fixture.h"

namespace {

// An inclusive frame range with a per-update step. Ranges may overlap and then add up:
// RisingAttackD's frame 49 lies in both of its ranges, so it steps 2 + 6 = 8.
struct Steps {
  int32_t first;
  int32_t last;
  float forward;  // px per update toward the facing; negative = back
};

// One move's full expected timeline. Any frame not listed in a field is expected to do nothing for
// that field.
struct TimelineCase {
  const char* name;
  int32_t move;
  std::vector<Steps> steps;
  std::vector<std::pair<int32_t, int32_t>> sounds;  // frame, gSounds entry
  std::vector<int32_t> attackFrames;                // frames setting attackLive
  std::vector<int32_t> shotFrames;                  // frames spawning one projectile
};

// A function-local static is built on its first call. The suite registration and the name
// generator both index this list at static-init time, so it must exist by then.
const std::vector<TimelineCase>& TimelineCases() {
  static const std::vector<TimelineCase> cases = {
      {"StandingA", 0, {}, {{2, 9}}, {}, {}},
      {"StandingE", 23, {}, {{2, 13}}, {}, {}},
      {"ThrowAttempt", 18, {}, {{2, 9}}, {}, {}},
      // Forward 2 on the ground up to the leap at 49, then 6 while airborne.
      {"RisingAttackD", 13, {{1, 49, 2.0f}, {49, 115, 6.0f}}, {{2, 13}, {50, 12}},
       {42, 50, 58}, {}},
      {"SwordThrow", 14, {}, {{2, 11}}, {}, {23}},
      {"RisingAttackC", 15, {{1, 13, 2.0f}}, {{2, 12}}, {14, 20}, {}},
      {"StandingFarD", 17, {{10, 15, 4.0f}, {28, 34, 4.0f}}, {{2, 13}, {27, 13}}, {27}, {}},
      {"ThrowExecution", 19, {{3, 14, -2.0f}}, {{15, 4}}, {}, {}},
      // The slide runs 14 updates from frame 4, the last at frame 17.
      {"Dash", 20, {{4, 17, 20.0f}}, {{4, 7}}, {}, {}},
      {"BackHop", 21, {{4, 13, -10.0f}}, {{4, 16}}, {}, {}},
      {"AirDash", 22, {{1, 15, 10.0f}}, {{2, 7}}, {}, {}},
      {"ThreeArrows", 24, {}, {{2, 14}, {18, 15}, {26, 15}, {34, 15}}, {}, {18, 26, 34}},
      {"AirArrows", 25, {}, {{2, 14}, {18, 15}, {24, 15}, {30, 15}}, {}, {18, 24, 30}},
      {"AirDiagonalArrows", 26, {}, {{2, 14}, {18, 15}, {24, 15}, {30, 15}}, {}, {18, 24, 30}},
      {"SuperBigArrow", 27, {}, {{2, 14}, {13, 6}, {14, 25}}, {}, {14}},
      {"SuperGrab", 28, {{6, 25, 10.0f}}, {{2, 11}, {5, 6}}, {}, {}},
      {"ArrowVolley",
       29,
       {{168, 173, 30.0f}},
       {{89, 15}, {97, 15}, {105, 15}, {113, 15}, {121, 15}, {129, 15}, {137, 15}, {144, 15},
        {152, 15}, {160, 15}},
       {3, 6, 12, 19, 28, 41, 56, 70, 170, 174, 178},
       {89, 97, 105, 113, 121, 129, 137, 144, 152, 160}},
  };
  return cases;
}

// Sums the steps of every range that holds the frame and negates the total when facing left. For
// RisingAttackD at frame 49 facing left this gives -(2 + 6) = -8. A frame outside every range
// gives 0.
float ExpectedStep(const TimelineCase& c, int32_t frame, int32_t facingLeft) {
  float d = 0.0f;
  for (const Steps& s : c.steps) {
    if (frame >= s.first && frame <= s.last) d += s.forward;
  }
  return facingLeft == 0 ? d : -d;
}

// A linear search, which is enough for lists of a dozen frames.
bool Contains(const std::vector<int32_t>& frames, int32_t frame) {
  for (int32_t f : frames) {
    if (f == frame) return true;
  }
  return false;
}

// The parameter pairs an index into TimelineCases with a facingLeft value of 0 or 1.
class TimelineTest : public ScriptTest,
                     public ::testing::WithParamInterface<std::pair<size_t, int32_t>> {};

// Frames run from 1 up to one below the move's duration. Each check compares against state taken
// just before that single frame, so a failure points to one frame.
TEST_P(TimelineTest, EveryFrameOfTheMoveDoesWhatItsTimelineSays) {
  const TimelineCase& c = TimelineCases()[GetParam().first];
  const int32_t facingLeft = GetParam().second;
  Arkel().facingLeft = facingLeft;
  const int32_t duration = MoveDurationArkel(c.move);
  for (int32_t frame = 1; frame < duration; ++frame) {
    SCOPED_TRACE(frame);
    // Clears attackLive so that a 1 can come only from this frame re-arming it.
    Arkel().attackLive = 0;
    const float before = Arkel().x;
    const size_t shotsBefore = LiveProjectiles().size();
    RunFrame(c.move, frame);

    EXPECT_EQ(Arkel().x - before, ExpectedStep(c, frame, facingLeft));
    EXPECT_EQ(Arkel().attackLive, Contains(c.attackFrames, frame) ? 1 : 0);
    // Exactly one new projectile is expected on a shot frame and none on any other frame.
    EXPECT_EQ(LiveProjectiles().size() - shotsBefore, Contains(c.shotFrames, frame) ? 1u : 0u);
    std::vector<int> sounds;
    for (const auto& [at, slot] : c.sounds) {
      if (at == frame) sounds.push_back(SoundHandle(slot));
    }
    // TakeSounds also empties the queue, so the next frame starts with no sounds.
    EXPECT_EQ(TakeSounds(), sounds);
  }
}

// Each case appears twice, facing right first and then facing left.
std::vector<std::pair<size_t, int32_t>> AllCasesBothFacings() {
  std::vector<std::pair<size_t, int32_t>> all;
  for (size_t i = 0; i < TimelineCases().size(); ++i) {
    all.push_back({i, 0});
    all.push_back({i, 1});
  }
  return all;
}

// Builds the test name from the case name and the facing, for example DashFacingLeft.
INSTANTIATE_TEST_SUITE_P(Moves, TimelineTest, ::testing::ValuesIn(AllCasesBothFacings()),
                         [](const auto& info) {
                           return std::string(TimelineCases()[info.param.first].name) +
                                  (info.param.second == 0 ? "FacingRight" : "FacingLeft");
                         });

// Moves that leave the ground (or float) set their speed on one frame only.
struct LiftCase {
  // The move id.
  int32_t move;
  // The only frame on which the move leaves the ground and sets vy.
  int32_t frame;
  // The vertical speed set on that frame.
  float vy;
};

class LiftTest : public ScriptTest, public ::testing::WithParamInterface<LiftCase> {};

// RunFrame runs just the given frame. The frame before must leave the fixture's grounded state and
// zero vy untouched.
TEST_P(LiftTest, LeavesTheGroundOnItsFrameOnly) {
  const LiftCase& c = GetParam();
  RunFrame(c.move, c.frame - 1);
  EXPECT_EQ(Arkel().airborne, 0);
  EXPECT_EQ(Arkel().vy, 0.0f);
  RunFrame(c.move, c.frame);
  EXPECT_EQ(Arkel().airborne, 1);
  EXPECT_EQ(Arkel().vy, c.vy);
}

INSTANTIATE_TEST_SUITE_P(Moves, LiftTest,
                         ::testing::Values(LiftCase{13, 49, 28.6f}, LiftCase{15, 14, 21.1f},
                                           LiftCase{19, 2, 4.0f}, LiftCase{21, 4, 4.0f},
                                           LiftCase{29, 174, 11.0f}));

// vy and travelDirX are set again before every frame. A zero at a frame can then only come from
// that frame's hold, which covers frames 1 to 29 of both moves.
TEST_F(ScriptTest, HoveringArrowMovesHoldTheFighterUntilFrameTwentyNine) {
  for (int32_t move : {25, 26}) {
    for (int32_t frame = 1; frame < 40; ++frame) {
      SCOPED_TRACE(frame);
      Arkel().vy = -3.5f;
      Arkel().travelDirX = 1;
      RunFrame(move, frame);
      const bool held = frame <= 29;
      EXPECT_EQ(Arkel().vy, held ? 0.0f : -3.5f);
      EXPECT_EQ(Arkel().travelDirX, held ? 0 : 1);
    }
  }
}

// The air dash zeroes vy and points travelDirX at the facing on every frame from 1 to 15.
TEST_F(ScriptTest, AirDashFliesLevelAndLeavesOneTrailAtFrameTwo) {
  for (int32_t facingLeft : {0, 1}) {
    SCOPED_TRACE(facingLeft);
    // Resets the fixture so the second facing does not start from the first facing's position and
    // trails.
    SetUp();
    Arkel().facingLeft = facingLeft;
    Arkel().airborne = 1;
    for (int32_t frame = 1; frame < 16; ++frame) {
      Arkel().vy = -7.0f;
      Arkel().travelDirX = 0;
      RunFrame(22, frame);
      EXPECT_EQ(Arkel().vy, 0.0f);
      EXPECT_EQ(Arkel().travelDirX, facingLeft == 0 ? 1 : -1);
    }
    // Placed from the position before frame 2's step: 400.25 +- 10.
    const int32_t xAtTrail = facingLeft == 0 ? 410 + 144 - 80 : 390 + 144 - 80;
    // The timer is 1 in slot 0 only, so exactly one trail was placed. 410.25 truncates to 410, and
    // 410 + 144 - 80 gives 474 when facing right.
    EXPECT_EQ(gAirDashTrails[0].timer, 1);
    EXPECT_EQ(gAirDashTrails[0].x, xAtTrail);
    EXPECT_EQ(gAirDashTrails[0].y, 610 + 160 - 80);
    EXPECT_EQ(gAirDashTrails[0].facing, facingLeft);
    EXPECT_EQ(gAirDashTrails[0].kind, 0);
    EXPECT_EQ(gAirDashTrails[1].timer, 0);
  }
}

// Frame 26 ends the rush by clearing both the attack and the travel direction. Frame 25 still
// keeps them.
TEST_F(ScriptTest, GrabSuperStopsItsRushAtFrameTwentySix) {
  Arkel().attackLive = 1;
  Arkel().travelDirX = 1;
  RunFrame(28, 25);
  EXPECT_EQ(Arkel().attackLive, 1);
  EXPECT_EQ(Arkel().travelDirX, 1);
  RunFrame(28, 26);
  EXPECT_EQ(Arkel().attackLive, 0);
  EXPECT_EQ(Arkel().travelDirX, 0);
}

}  // namespace
