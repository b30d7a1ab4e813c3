// Fields a move does not write keep what the update before left there: the
// idle update's standing A, the window before in a rising attack, the grab
// before its follow-up. Only the reset fields start over.
#include <gtest/gtest.h>

#include "attack_fixture.h"

namespace {

class KeptValues : public ArkelAttackTest {
 protected:
  // One update of player 0 in `move` at `frame`.
  static void Update(int32_t style, int32_t move, int32_t frame) {
    StartMove(style, move, frame);
    RunStep();
  }
};

TEST_F(KeptValues, ArrowsStartedFromIdleHitWithStandingAValues) {
  MarkProps(0);
  Update(0, 0, 0);
  Update(0, 24, 2);
  EXPECT_EQ(Mismatches("damageFactor=0.3 guardType=0 hitStopOnHit=6 hitStopOnGuard=8 "
                       "hitStunGiven=15 guardStunGiven=12 pushGiven=4 reactionGiven=0 "
                       "guardSound=21 moveOnContact=0 justDefendFreeze=22"),
            "");
}

TEST_F(KeptValues, RisingAttackHoldsItsLastWindowAfterIt) {
  MarkProps(0);
  Update(0, 13, 23);
  Update(0, 13, 24);
  EXPECT_EQ(Mismatches("damageFactor=0.7 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 "
                       "hitStunGiven=23 guardStunGiven=12 pushGiven=10 reactionGiven=4 "
                       "guardSound=24 moveOnContact=13 justDefendFreeze=22 noAirRecovery=1"),
            "");
}

TEST_F(KeptValues, ThrowExecutionKeepsTheAttemptButNotItsThrowKind) {
  MarkProps(0);
  Update(0, 0, 0);
  Update(0, 18, 17);
  Update(0, 19, 17);  // the contact swapped the move id, frame unchanged
  EXPECT_EQ(Mismatches("damageFactor=0 guardType=0 hitStopOnHit=16 hitStopOnGuard=8 "
                       "hitStunGiven=28 guardStunGiven=12 pushGiven=0 reactionGiven=100 "
                       "guardSound=21 moveOnContact=19 justDefendFreeze=22"),
            "");
  EXPECT_EQ(gFighters[0].throwKind, 0.0f);
}

TEST_F(KeptValues, VolleyGuardsWithTheGrabsValuesUntilItsLastShot) {
  MarkProps(0);
  Update(0, 28, 10);
  gFighters[0].grabComboCount = 3;  // what the grab's hit left there
  Update(0, 29, 169);
  EXPECT_EQ(Mismatches("damageFactor=0.2 guardType=0 hitStopOnHit=2 hitStopOnGuard=12 "
                       "hitStunGiven=23 guardStunGiven=12 pushGiven=0 reactionGiven=4 "
                       "guardSound=22 moveOnContact=29 justDefendFreeze=22 grabComboCount=3 "
                       "cancelFrame=206 noAirRecovery=1 preventKo=1"),
            "");
  Update(0, 29, 170);
  EXPECT_EQ(Mismatches("damageFactor=1.6 guardType=0 hitStopOnHit=12 hitStopOnGuard=6 "
                       "hitStunGiven=23 guardStunGiven=12 pushGiven=10 reactionGiven=4 "
                       "guardSound=22 moveOnContact=29 justDefendFreeze=12 grabComboCount=3 "
                       "launchSpeed=10 airHitSpeed=10 hitSound=19 sparkType=2 cancelFrame=206 "
                       "noAirRecovery=1"),
            "");
}

TEST_F(KeptValues, ArrowRainKeepsTheStyleOneGrab) {
  MarkProps(0);
  Update(1, 28, 10);
  Update(1, 30, 2);
  EXPECT_EQ(Mismatches("damageFactor=1.5 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 "
                       "hitStunGiven=23 guardStunGiven=16 pushGiven=0 reactionGiven=4 "
                       "guardSound=22 moveOnContact=28 justDefendFreeze=22 grabComboCount=1 "
                       "preventKo=1"),
            "");
}

// The launched-opponent rule lowers moveLevel; nothing here raises it
// again, so it stays 0 for the rest of the move.
TEST_F(KeptValues, LaunchedOpponentClearsMoveLevelForGood) {
  gFighters[0].moveLevel = 3.0f;
  gFighters[1].launched = 1;
  Update(0, 10, 5);
  EXPECT_EQ(gFighters[0].moveLevel, 0.0f);
  gFighters[1].launched = 0;
  Update(0, 10, 6);
  EXPECT_EQ(gFighters[0].moveLevel, 0.0f);
  EXPECT_EQ(gFighters[0].noAirRecovery, 0);
  EXPECT_EQ(gFighters[0].airHitSpeed, 7);
}

}  // namespace
