// The moves' own events frame by frame: the dive, the rush, the forward D,
// the back hop, the air dash, the dash and its slide, and what runs once
// more in the update after a hit has cut a move short.
#include <cstdint>
#include <cstring>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "fighters/mirun/mirun.h"
#include "mirun_fixture.h"

namespace {

class MirunEventTest : public MirunScriptTest {
 protected:
  // Runs frames first..last of `move`, clearing attackLive before each; the
  // frames in which the script re-armed the attack, and those (other than
  // the start at frame 2) in which the swish, gSounds entry 9, played.
  static std::vector<int32_t> ArmedFrames(int32_t move, int32_t first, int32_t last,
                                          std::vector<int32_t>* swishFrames) {
    std::vector<int32_t> armed;
    for (int32_t frame = first; frame <= last; ++frame) {
      // Cleared first, so a 1 afterwards means this frame re-armed the attack, not an earlier one.
      Mirun().attackLive = 0;
      RunFrame(move, frame);
      if (Mirun().attackLive == 1) armed.push_back(frame);
      for (int handle : TakeSounds()) {
        // Frame 2 is skipped because some moves' start sounds include entry 9, which would look
        // like a swish.
        if (handle == SoundHandle(9) && frame != 2) swishFrames->push_back(frame);
      }
    }
    return armed;
  }
};

TEST_F(MirunEventTest, RushArmsSixBlowsEachWithASwish) {
  std::vector<int32_t> swishes;
  // The blows come 9 frames apart (14, 23, 32, 41), then 6 (47), then 9 again (56).
  EXPECT_EQ(ArmedFrames(14, 1, 70, &swishes), (std::vector<int32_t>{14, 23, 32, 41, 47, 56}));
  EXPECT_EQ(swishes, (std::vector<int32_t>{14, 23, 32, 41, 47, 56}));
}

TEST_F(MirunEventTest, ForwardDArmsOnceAtTwentyThreeWithoutASound) {
  std::vector<int32_t> swishes;
  EXPECT_EQ(ArmedFrames(18, 1, 60, &swishes), (std::vector<int32_t>{23}));
  EXPECT_TRUE(swishes.empty());
}

// One dive update. swish is set on frames that are multiples of 3, and forward is the px moved
// toward the faced side.
struct DiveRow {
  int32_t frame;
  bool swish;  // attack re-armed and gSounds entry 9
  float vy;
  float forward;
};

// Hangs until frame 14, drops from 15; every third frame swishes.
const DiveRow kDiveRows[] = {
    {1, false, 0.0f, 0.0f},    {2, false, 0.0f, 0.0f},    {3, true, 0.0f, 0.0f},
    {4, false, 0.0f, 0.0f},    {6, true, 0.0f, 0.0f},     {12, true, 0.0f, 0.0f},
    {13, false, 0.0f, 0.0f},   {14, false, 0.0f, 0.0f},   {15, true, -20.0f, 10.0f},
    {16, false, -20.0f, 10.0f}, {17, false, -20.0f, 10.0f}, {18, true, -20.0f, 10.0f},
    {40, false, -20.0f, 10.0f}, {42, true, -20.0f, 10.0f},
};

TEST_F(MirunScriptTest, DiveFrameByFrameForBothFacings) {
  for (int32_t facingLeft : {0, 1}) {
    for (const DiveRow& row : kDiveRows) {
      SCOPED_TRACE(::testing::Message() << "facing " << facingLeft << " frame " << row.frame);
      // Each row starts from the same state, so every row checks one update alone. vy of 7.5 must
      // become 0 before frame 15 and -20 from then on, and travelDirX must always be cleared.
      Mirun().facingLeft = facingLeft;
      Mirun().x = MIRUN_X;
      Mirun().vy = 7.5f;
      Mirun().travelDirX = facingLeft == 0 ? 1 : -1;
      Mirun().attackLive = 0;
      RunFrame(27, row.frame);
      std::vector<int> swish;
      if (row.swish) swish.push_back(SoundHandle(9));
      EXPECT_EQ(TakeSounds(), swish);
      EXPECT_EQ(Mirun().attackLive, row.swish ? 1 : 0);
      EXPECT_EQ(Mirun().vy, row.vy);
      EXPECT_EQ(Mirun().travelDirX, 0);
      EXPECT_EQ(Mirun().x, facingLeft == 0 ? MIRUN_X + row.forward : MIRUN_X - row.forward);
    }
  }
}

TEST_F(MirunScriptTest, WholeDiveFallsTenPixelsPerUpdateFromFrameFifteen) {
  Mirun().facingLeft = 1;
  for (int32_t frame = 1; frame <= 30; ++frame) RunFrame(27, frame);
  // Frames 15 to 30 are 16 updates of 10 px each, so x = 400.75 - 160 = 240.75.
  EXPECT_EQ(Mirun().x, MIRUN_X - 16 * 10.0f);
  int swishes = 0;
  for (int handle : TakeSounds()) swishes += handle == SoundHandle(9);
  EXPECT_EQ(swishes, 10);  // frames 3, 6, ..., 30
}

TEST_F(MirunScriptTest, BackHopLeavesAtFourAndBacksOffThroughNineteen) {
  for (int32_t facingLeft : {0, 1}) {
    SCOPED_TRACE(facingLeft);
    Mirun().facingLeft = facingLeft;
    Mirun().x = MIRUN_X;
    Mirun().airborne = 0;
    Mirun().vy = 0.0f;
    // Backward is -15 facing right and +15 facing left. Frames 4 to 19 are 16 steps, so the hop
    // moves 240 px in all.
    const float back = facingLeft == 0 ? -15.0f : 15.0f;
    for (int32_t frame = 1; frame <= 22; ++frame) {
      SCOPED_TRACE(frame);
      const float x = Mirun().x;
      RunFrame(21, frame);
      EXPECT_EQ(TakeSounds(), frame == 4 ? std::vector<int>{SoundHandle(16)} : std::vector<int>{});
      EXPECT_EQ(Mirun().x, frame >= 4 && frame <= 19 ? x + back : x);
      EXPECT_EQ(Mirun().airborne, frame >= 4 ? 1 : 0);
      EXPECT_EQ(Mirun().vy, frame >= 4 ? 8.0f : 0.0f);
    }
    EXPECT_EQ(Mirun().x, MIRUN_X + 16 * back);
  }
}

TEST_F(MirunScriptTest, AirDashFliesLevelAndLeavesItsTrailAtFour) {
  for (int32_t facingLeft : {0, 1}) {
    SCOPED_TRACE(facingLeft);
    std::memset(gAirDashTrails, 0, sizeof gAirDashTrails);
    Mirun().facingLeft = facingLeft;
    Mirun().x = MIRUN_X;
    const float forward = facingLeft == 0 ? 15.0f : -15.0f;
    for (int32_t frame = 1; frame <= 6; ++frame) {
      SCOPED_TRACE(frame);
      // Resetting vy and travelDirX every frame shows the script sets them on each update, not
      // only at frame 4.
      Mirun().vy = 3.0f;
      Mirun().travelDirX = 0;
      const float x = Mirun().x;
      RunFrame(22, frame);
      EXPECT_EQ(TakeSounds(), frame == 4 ? std::vector<int>{SoundHandle(7)} : std::vector<int>{});
      EXPECT_EQ(Mirun().x, x + forward);
      EXPECT_EQ(Mirun().vy, 0.0f);
      EXPECT_EQ(Mirun().travelDirX, facingLeft == 0 ? 1 : -1);
      if (frame == 4) {
        // Placed from the position before this update's step.
        const EffectRecord& trail = gAirDashTrails[0];
        EXPECT_EQ(trail.timer, 1);
        // Frame 4 facing right: x before the step is 400.75 + 3 × 15 = 445.75, truncated to 445,
        // so the trail is at 445 + 160 = 605.
        EXPECT_EQ(trail.x, static_cast<int32_t>(x) + 240 - 80);
        EXPECT_EQ(trail.y, 482 + 224);
        EXPECT_EQ(trail.facing, facingLeft);
        EXPECT_EQ(trail.kind, 0);
      }
    }
    EXPECT_EQ(gAirDashTrails[1].timer, 0) << "one trail per air dash";
  }
}

TEST_F(MirunScriptTest, DashSlidesTwentyEightUpdatesFromFrameFour) {
  for (int32_t frame = 1; frame <= 3; ++frame) RunFrame(20, frame);
  EXPECT_EQ(Mirun().x, MIRUN_X);
  EXPECT_TRUE(TakeSounds().empty());

  RunFrame(20, 4);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(7)});
  // There are 28 slides in all: one in this update, then 27 more counting dashTimer down to 0.
  EXPECT_EQ(Mirun().dashTimer, 27) << "the first slide comes in the same update";
  EXPECT_EQ(Mirun().x, MIRUN_X + 20.0f);

  // The slide goes on after the move has ended.
  for (int i = 0; i < 27; ++i) RunFrame(0, 0);
  EXPECT_EQ(Mirun().dashTimer, 0);
  EXPECT_EQ(Mirun().x, MIRUN_X + 28 * 20.0f);
  RunFrame(0, 0);
  EXPECT_EQ(Mirun().x, MIRUN_X + 28 * 20.0f);
}

TEST_F(MirunScriptTest, DashSlideInTheAirFacingLeftDriftsFivePixels) {
  Mirun().facingLeft = 1;
  Mirun().airborne = 1;
  // Airborne, the slide is 5 px instead of 20, and the timer still counts down by one.
  Mirun().dashTimer = 1000;  // a dash jump
  RunFrame(0, 0);
  EXPECT_EQ(Mirun().x, MIRUN_X - 5.0f);
  EXPECT_EQ(Mirun().dashTimer, 999);
}

struct PushCase {
  float walkSpeed;
  int32_t push;
};

TEST_F(MirunScriptTest, DashSlidePushesByFourTimesTheTruncatedWalkSpeed) {
  // The push is 4 × walkSpeed, truncated: 5.0 gives 20, and 2.9 gives 11.6, which becomes 11.
  for (const PushCase& c : {PushCase{5.0f, 20}, PushCase{2.9f, 11}}) {
    SCOPED_TRACE(c.walkSpeed);
    Mirun().x = MIRUN_X;
    Mirun().walkSpeed = c.walkSpeed;
    Mirun().dashTimer = 5;
    Mirun().pushBoxRight = 480;
    Mirun().pushBoxBottom = 448;
    Opponent().x = 700.0f;  // centre to the right of mirun's
    Opponent().y = MIRUN_Y;
    Opponent().pushBoxRight = 288;
    Opponent().pushBoxBottom = 320;
    RunFrame(0, 0);
    EXPECT_EQ(Opponent().x, 700.0f + c.push);
    // Mirun slides its 20 px and gives back what the opponent was pushed, so the pair moves apart.
    EXPECT_EQ(Mirun().x, MIRUN_X + 20.0f - c.push);
  }
}

// The events go by moveId alone: with moveFrame 0 and the id still set, the
// rows without a frame condition run once more.
TEST_F(MirunScriptTest, RowsWithoutAFrameRunAgainAtFrameZero) {
  Mirun().vy = 6.0f;
  Mirun().travelDirX = 1;
  // Frame 0 is below 15, so the dive hangs: it swishes, re-arms, zeroes vy and travelDirX, and
  // does not move.
  RunFrame(27, 0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(9)}) << "0 is a multiple of 3";
  EXPECT_EQ(Mirun().attackLive, 1);
  EXPECT_EQ(Mirun().vy, 0.0f);
  EXPECT_EQ(Mirun().travelDirX, 0);
  EXPECT_EQ(Mirun().x, MIRUN_X);

  Mirun().vy = 6.0f;
  // The air dash steps 15 px toward the default right facing, without its frame-4 sound.
  RunFrame(22, 0);
  EXPECT_EQ(Mirun().x, MIRUN_X + 15.0f);
  EXPECT_EQ(Mirun().vy, 0.0f);
  EXPECT_EQ(Mirun().travelDirX, 1);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(MirunScriptTest, FramedRowsStayQuietAtFrameZero) {
  // Every one of these moves' events is tied to a frame, so at frame 0 none of them may change any
  // watched value.
  for (int32_t move : {14, 15, 17, 18, 20, 21, 25, 26, 28}) {
    SCOPED_TRACE(move);
    Mirun().attackLive = 0;
    Mirun().vy = 6.0f;
    RunFrame(move, 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Mirun().attackLive, 0);
    EXPECT_EQ(Mirun().vy, 6.0f);
    EXPECT_EQ(Mirun().x, MIRUN_X);
    EXPECT_EQ(Mirun().dashTimer, 0);
    EXPECT_EQ(gSuperFreeze, 0);
    EXPECT_TRUE(LiveProjectiles().empty());
    EXPECT_EQ(Opponent().x, OPPONENT_X);
  }
}

}  // namespace
