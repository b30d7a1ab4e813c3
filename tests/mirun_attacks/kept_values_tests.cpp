// Values that outlive their move: update sequences in which a move that
// writes nothing inherits what the move (or idle update) before it wrote,
// and the launched-opponent override on top of every move.
#include "attack_fixture.h"
#include "fighters/mirun/mirun.h"

namespace {

// One update of player 0 at `move`, `frame`.
void Update(int32_t move, int32_t frame) {
  gFighters[0].moveId = move;
  gFighters[0].moveFrame = frame;
  RunAttackSteps(0);
}

TEST_F(MirunAttackTest, GuardCancelContactsWithTheIdleUpdatesValues) {
  Fighter& f = MarkedMirun(0, 7, 5);
  RunAttackSteps(0);  // standing C near before it all
  Update(0, 0);       // idle updates
  Update(0, 0);
  for (int32_t frame = 1; frame <= 3; ++frame) {
    Update(26, frame);
    EXPECT_FLOAT_EQ(f.damageFactor, 0.3f);
    EXPECT_EQ(f.guardType, 0);
    EXPECT_EQ(f.hitStopOnHit, 6);
    EXPECT_EQ(f.hitStopOnGuard, 8);
    EXPECT_EQ(f.hitStunGiven, 15);
    EXPECT_EQ(f.guardSound, 21);
    EXPECT_EQ(f.justDefendFreeze, 22);
    EXPECT_EQ(f.moveOnContact, 0);  // a contact turns the fighter into move 0
    // The reset fields stay at their reset values.
    EXPECT_EQ(f.hitSound, 0);
    EXPECT_EQ(f.sparkType, 0);
    EXPECT_EQ(f.impactEffect, 0);
    EXPECT_EQ(f.airHitSpeed, 0);
    EXPECT_EQ(f.cancelFrame, -1);
  }
}

TEST_F(MirunAttackTest, ThrowCarriesTheGuardSideOfTheMoveItCancelledAndExecutionKeepsTheThrows) {
  Fighter& f = MarkedMirun(1, 7, 5);
  RunAttackSteps(0);
  Update(24, 1);  // throw attempt cancelling standing C near
  EXPECT_EQ(f.throwKind, 50.0f);
  EXPECT_EQ(f.hitStopOnGuard, 12);
  EXPECT_EQ(f.guardStunGiven, 16);
  EXPECT_EQ(f.guardSound, 21);  // style 1's sound for move 7
  EXPECT_EQ(f.justDefendFreeze, 22);

  Update(25, 2);  // the contact made it the execution
  EXPECT_EQ(f.throwKind, 0.0f);
  EXPECT_EQ(f.damageFactor, 0.0f);
  EXPECT_EQ(f.hitStunGiven, 28);
  EXPECT_EQ(f.reactionGiven, 100);
  EXPECT_EQ(f.hitStopOnHit, 16);
  EXPECT_EQ(f.moveOnContact, 25);
  EXPECT_EQ(f.hitSound, 0);
  EXPECT_EQ(f.attackBoxLeft[0], BOX_RESET_X);
}

TEST_F(MirunAttackTest, DiveLandingKeepsTheDivesValues) {
  Fighter& f = MarkedMirun(0, 27, 4);
  RunAttackSteps(0);
  EXPECT_EQ(f.cancelFrame, 80);
  Update(28, 9);
  EXPECT_FLOAT_EQ(f.damageFactor, 0.4f);
  EXPECT_EQ(f.guardType, 2);
  EXPECT_EQ(f.hitStunGiven, 23);
  EXPECT_EQ(f.reactionGiven, 5);
  EXPECT_EQ(f.guardSound, 24);
  EXPECT_EQ(f.moveOnContact, 27);
  EXPECT_EQ(f.cancelFrame, -1);
  EXPECT_EQ(f.sparkType, 0);
}

TEST_F(MirunAttackTest, LightStarterIsSetOnlyAtAnOpeningAndNeverCleared) {
  Fighter& f = MarkedMirun(0, 0, 0);
  f.lightStarter = 0;
  gFighters[1].comboCount = 1;
  Update(2, 3);  // the combo is already running: no mark
  EXPECT_EQ(f.lightStarter, 0);
  gFighters[1].comboCount = 0;
  Update(3, 3);
  EXPECT_EQ(f.lightStarter, 1);
  gFighters[1].comboCount = 4;
  Update(7, 4);
  Update(0, 0);
  EXPECT_EQ(f.lightStarter, 1);
}

TEST_F(MirunAttackTest, DashClearsItsLiveFlagAndAllowsAJumpEarlyOn) {
  Fighter& f = MarkedMirun(0, 0, 0);
  RunAttackSteps(0);  // the idle update the dash starts from
  for (int32_t frame = 0; frame <= 14; ++frame) {
    f.attackLive = 1;
    Update(20, frame);
    EXPECT_EQ(f.attackLive, 0) << frame;
    EXPECT_EQ(f.jumpCancel, frame <= 11 ? 1 : 0) << frame;
    EXPECT_FLOAT_EQ(f.damageFactor, 0.3f) << frame;  // kept from the idle update at frame 0
  }
}

TEST_F(MirunAttackTest, LaunchedOpponentOverridesEveryMove) {
  struct Case {
    int32_t style, move, frame, launched;
    float vy;
    int32_t launchSpeed, airHitSpeed, noAirRecovery;
    bool levelCleared;
  };
  // clang-format off
  const Case cases[] = {
      {0, 16, 5, 1, 0.0f, 0, 5, 1, true},     // stays at the move's 5
      {0, 16, 5, 1, 7.9f, 0, 7, 1, true},     // the rising opponent's speed, truncated
      {0, 16, 5, 1, -3.0f, 0, 5, 1, true},    // falling: the move's own
      {0, 16, 5, 0, 7.9f, 10, 5, 1, false},   // not launched: the move's values
      {0, 16, 5, -1, 7.9f, 10, 5, 1, false},  // only above 0 counts
      {1, 16, 5, 2, 0.0f, 0, 5, 1, true},
      {0, 0, 0, 1, 12.5f, 0, 12, 1, true},    // idle as well
      {0, 1, 8, 1, 0.0f, 0, 0, 1, true},      // a move without values: the reset 0
      {1, 23, 5, 1, 0.5f, 0, 0, 1, true},     // truncates to 0
      {1, 10, 5, 1, 3.0f, 0, 3, 1, true},
      {1, 10, 5, 0, 3.0f, 0, 7, 0, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    Fighter& f = MarkedMirun(c.style, c.move, c.frame);
    gFighters[1].launched = c.launched;
    gFighters[1].vy = c.vy;
    RunAttackSteps(0);
    const auto where = testing::Message() << "style " << c.style << " move " << c.move
                                          << " launched " << c.launched << " vy " << c.vy;
    EXPECT_EQ(f.launchSpeed, c.launchSpeed) << where;
    EXPECT_EQ(f.airHitSpeed, c.airHitSpeed) << where;
    EXPECT_EQ(f.noAirRecovery, c.noAirRecovery) << where;
    if (c.levelCleared) {
      EXPECT_EQ(f.moveLevel, 0.0f) << where;
    } else {
      EXPECT_EQ(f.moveLevel, MarkFloat()) << where;
    }
  }
}

TEST_F(MirunAttackTest, PlayerOneReadsPlayerZeroAsItsOpponent) {
  MarkFighter(gFighters[1]);
  Fighter& f = gFighters[1];
  f.character = CHARACTER_MIRUN;
  f.style = 0;
  f.moveId = 16;
  f.moveFrame = 3;
  f.spriteWidth = 480;
  gFighters[0].launched = 1;
  gFighters[0].vy = 9.0f;
  gFighters[0].comboCount = 0;
  SetAttackPropsStyle0Mirun(1);
  EXPECT_EQ(f.launchSpeed, 0);
  EXPECT_EQ(f.airHitSpeed, 9);
  EXPECT_EQ(f.moveLevel, 0.0f);
  EXPECT_FLOAT_EQ(f.damageFactor, 1.1f);
}

}  // namespace
