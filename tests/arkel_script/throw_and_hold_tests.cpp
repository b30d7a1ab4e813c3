// The throw landing, the dash slide and the grab follow-ups' hold on the
// opponent.
#include <cstdint>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "fighters/arkel/arkel.h"
#include "script_fixture.h"

namespace {

// Parameters for one facing of the throw landing. The expected values trace as follows: 400.25 +
// 144 - 240 - 50 = 254.25 for a right-facing thrower. The opponent's centre is then 254.25 + 240 =
// 494.25, which truncates to 494, and 494 - 120 gives a dustX of 374.
struct LandingCase {
  int32_t facingLeft;
  float opponentX;  // 400.25 + 144 - 240 -+ 50: behind the thrower
  int32_t opponentFacing;
  int32_t dustX;  // truncated opponent centre - 120
};

// Each parameter runs the whole throw, from the lift to the landing, once for its facing.
class ThrowLandingTest : public ScriptTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(ThrowLandingTest, CarriesTheVictimBackThenThrowsItDownBehind) {
  const LandingCase& c = GetParam();
  Arkel().facingLeft = c.facingLeft;
  Arkel().gauge = 50.0f;
  Opponent().gauge = 20.0f;
  Opponent().hitStun = 30;
  Opponent().hitReaction = 100;

  // Hit reaction 100 marks the opponent as thrown, so frame 2 may lift Arkel off with vy 4.
  RunFrame(19, 2);
  EXPECT_EQ(Arkel().airborne, 1);
  EXPECT_EQ(Arkel().vy, 4.0f);
  // Each call runs one frame on the same fighter, so the backward step adds up. At frame 14 Arkel
  // is 2 x 12 = 24 behind ARKEL_X, and the held opponent shares his x every frame.
  for (int32_t frame = 3; frame <= 14; ++frame) {
    RunFrame(19, frame);
    const float back = 2.0f * static_cast<float>(frame - 2);
    EXPECT_EQ(Arkel().x, c.facingLeft == 0 ? ARKEL_X - back : ARKEL_X + back) << frame;
    EXPECT_EQ(Opponent().x, Arkel().x) << frame;
  }
  // Drops the sounds of frames 2 to 14, so the frame 15 check sees only the landing's sound.
  TakeSounds();
  // Puts Arkel back at ARKEL_X so the landing spot can be checked against the fixed 400.25 base in
  // opponentX.
  Arkel().x = ARKEL_X;
  RunFrame(19, 15);

  EXPECT_EQ(Opponent().x, c.opponentX);
  EXPECT_EQ(Opponent().downCounter, 12);
  EXPECT_EQ(Opponent().hitStun, 0);
  // 2.0 x arkel's power of 1000 against a victim at full life.
  EXPECT_EQ(Opponent().life, 18000.0f - 2000.0f);
  // The thrower's gauge gains 10 and the victim's gains 4.
  EXPECT_EQ(Arkel().gauge, 60.0f);
  EXPECT_EQ(Opponent().gauge, 24.0f);
  EXPECT_EQ(Opponent().facingLeft, c.opponentFacing);
  EXPECT_EQ(gDustEffects[0].timer, 1);
  EXPECT_EQ(gDustEffects[0].x, c.dustX);
  EXPECT_EQ(gDustEffects[0].y, 810);
  EXPECT_EQ(gDustEffects[0].facing, 0);
  EXPECT_EQ(gDustEffects[0].kind, 0);
  EXPECT_EQ(gShakeYTimer, 10.0f);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(4)});

  // Nothing more after the landing.
  RunFrame(19, 16);
  // Life stays at 16000, so the damage and the dust are applied on frame 15 only.
  EXPECT_EQ(Opponent().life, 16000.0f);
  EXPECT_EQ(gDustEffects[1].timer, 0);
}

// Facing right throws the opponent down 50 to the left, turned to face left. Facing left mirrors
// this.
INSTANTIATE_TEST_SUITE_P(BothFacings, ThrowLandingTest,
                         ::testing::Values(LandingCase{0, 254.25f, 1, 374},
                                           LandingCase{1, 354.25f, 0, 474}));

// Each update moves 20 and counts the timer down. Three updates give 60, and updates four and five
// move nothing once the timer is 0.
TEST_F(ScriptTest, DashSlideGoesOnAfterTheMoveUntilItsTimerRunsOut) {
  Arkel().dashTimer = 3;
  for (int update = 0; update < 5; ++update) RunMoveScriptArkel(0);
  EXPECT_EQ(Arkel().dashTimer, 0);
  EXPECT_EQ(Arkel().x, ARKEL_X + 60.0f);
}

// While airborne the step is 5 toward the facing instead of the ground slide's 20, and the timer
// still drops by one.
TEST_F(ScriptTest, DashJumpDriftsFiveInTheAirTowardTheFacing) {
  Arkel().dashTimer = 1000;
  Arkel().airborne = 1;
  Arkel().facingLeft = 1;
  RunMoveScriptArkel(0);
  EXPECT_EQ(Arkel().dashTimer, 999);
  EXPECT_EQ(Arkel().x, ARKEL_X - 5.0f);
}

// Both push boxes are 200 wide from x, so 400.25 to 600.25 overlaps 500 to 700. Arkel's 20 step
// nets only 5 because 15 is handed to the opponent.
TEST_F(ScriptTest, DashSlidePushesAnOverlappingOpponentFifteen) {
  for (Fighter* f : {&Arkel(), &Opponent()}) {
    f->pushBoxLeft = 0;
    f->pushBoxRight = 200;
    f->pushBoxTop = 0;
    f->pushBoxBottom = 300;
  }
  Opponent().x = 500.0f;  // centre 740, right of arkel's
  Arkel().dashTimer = 5;
  RunMoveScriptArkel(0);
  EXPECT_EQ(Arkel().x, ARKEL_X + 20.0f - 15.0f);
  EXPECT_EQ(Opponent().x, 515.0f);
}

// Every frame up to 159 rewrites the stun to 10 and keeps the opponent grounded, whatever the stun
// was set to before it. Frame 160 launches once, and frame 161 writes nothing.
TEST_F(ScriptTest, ArrowRainHoldsTheOpponentThenThrowsItUp) {
  for (int32_t frame = 1; frame <= 159; ++frame) {
    Opponent().hitStun = frame % 7 == 0 ? 19 : 0;  // whatever hits it meanwhile
    RunFrame(30, frame);
    ASSERT_EQ(Opponent().hitStun, 10) << frame;
    ASSERT_EQ(Opponent().airborne, 0) << frame;
  }
  RunFrame(30, 160);
  EXPECT_EQ(Opponent().downCounter, 1);
  EXPECT_EQ(Opponent().vy, 20.0f);
  EXPECT_EQ(Opponent().airborne, 1);
  EXPECT_EQ(Opponent().hitStun, 24);
  Opponent().hitStun = 3;
  RunFrame(30, 161);
  EXPECT_EQ(Opponent().hitStun, 3);
}

// Only frame 89, the volley's first shot, sets the stun to 23. The frames around it leave the stun
// alone.
TEST_F(ScriptTest, ArrowVolleyStunsTheOpponentOnceAtItsFirstArrow) {
  Opponent().hitStun = 2;
  RunFrame(29, 88);
  EXPECT_EQ(Opponent().hitStun, 2);
  RunFrame(29, 89);
  EXPECT_EQ(Opponent().hitStun, 23);
  Opponent().hitStun = 5;
  RunFrame(29, 90);
  EXPECT_EQ(Opponent().hitStun, 5);
}

}  // namespace
