// Stun counters, invulnerability, lost stocks, knock-down and KO.
#include <cstdint>

#include "battle/battle_state.h"
#include "battle/fighter_update.h"
#include "physics_fixture.h"

namespace {

// Inputs for one update at life -50, then the state expected after it. name is used to name the
// instance.
struct LifeZeroCase {
  const char* name;
  int32_t airborne;
  int32_t facingLeft;
  int32_t downCounter;
  int32_t stocks;
  int32_t guardStun;
  int32_t crouching;
  // expected
  int32_t downCounterAfter;
  int32_t airborneAfter;
  float vy;
  int32_t pushSlide;
  int32_t stocksAfter;
  int32_t koTimer;
  int32_t banner;
  int32_t knockdownAnim;
  bool koVoice;
};

class LifeZeroTest : public PhysicsTest, public ::testing::WithParamInterface<LifeZeroCase> {};

TEST_P(LifeZeroTest, TakesAStockOrDeclaresTheKo) {
  const LifeZeroCase& c = GetParam();
  Fighter& f = gFighters[0];
  f.airborne = c.airborne;
  // Set high with vy 3, so the fighter cannot land in this update.
  if (c.airborne) {
    f.y = 200.0f;
    f.vy = 3.0f;
  }
  f.facingLeft = c.facingLeft;
  f.downCounter = c.downCounter;
  f.stocks = c.stocks;
  f.guardStun = c.guardStun;
  // A guard stance of 1 is standing and 2 is crouching, set only while guard stun runs.
  f.guardStance = c.guardStun > 0 ? 1 + c.crouching : 0;
  f.crouching = c.crouching;
  f.life = -50.0f;

  UpdateFighter(0);

  EXPECT_EQ(f.downCounter, c.downCounterAfter);
  EXPECT_EQ(f.airborne, c.airborneAfter);
  EXPECT_EQ(f.vy, c.vy);
  EXPECT_EQ(f.pushSlide, c.pushSlide);
  EXPECT_EQ(f.stocks, c.stocksAfter);
  EXPECT_EQ(gKoTimer, c.koTimer);
  // The KO case records player 0 with the KO timer's 1. A stock loss alone leaves both entries at
  // 0.
  EXPECT_EQ(gLastStockLost[0], c.koTimer);  // the KO records its loser
  EXPECT_EQ(gLastStockLost[1], 0);
  EXPECT_EQ(gDownBannerTimer, c.banner);
  EXPECT_EQ(f.knockdownAnim, c.knockdownAnim);
  // Recovery is blocked exactly when this update started the fall, that is when downCounter became
  // 1.
  EXPECT_EQ(f.recoveryBlocked, c.downCounterAfter == 1 ? 1 : 0);
  EXPECT_EQ(f.invulnerable, 1);  // no life left
  EXPECT_EQ(f.prevLife, -50.0f);
  const std::vector<int> voice{VoiceHandle(0, 22)};
  if (c.koVoice) {
    EXPECT_EQ(TakePlayedSounds(), voice);
  } else {
    EXPECT_TRUE(TakePlayedSounds().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifeZeroTest,
    ::testing::Values(
        LifeZeroCase{"StockLostOnTheGround", 0, 0, 0, 2, 0, 0, 1, 1, 22.0f, -40, 1, 0, 40, 0, false},
        LifeZeroCase{"StockLostInTheAir", 1, 1, 0, 1, 0, 0, 1, 1, 15.0f, 40, 0, 0, 40, 0, false},
        // already down long enough: no new fall, the stock still goes
        LifeZeroCase{"StockLostWhileDown", 0, 0, 82, 1, 0, 0, 83, 0, 0.0f, 0, 0, 0, 40, 0, false},
        LifeZeroCase{"Ko", 0, 0, 0, 0, 0, 0, 1, 1, 22.0f, -40, 0, 1, 0, 0, true},
        // knocked out through a guard: collapses where it stands
        LifeZeroCase{"KoThroughStandingGuard", 0, 1, 0, 0, 5, 0, 1, 0, 0.0f, 40, 0, 1, 0, 1, true},
        LifeZeroCase{"KoThroughCrouchingGuard", 0, 0, 0, 0, 5, 1, 1, 0, 0.0f, -40, 0, 1, 0, 2, true}),
    [](const ::testing::TestParamInfo<LifeZeroCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LifeAlreadyAtZeroTakesNoFurtherStock) {
  Fighter& f = gFighters[0];
  f.life = -50.0f;
  UpdateFighter(0);
  // Starts from 2 stocks. Once life is below zero, a further hit takes none.
  ASSERT_EQ(f.stocks, 1);
  f.life = -900.0f;  // hit again while down
  UpdateFighter(0);
  EXPECT_EQ(f.stocks, 1);
}

TEST_F(PhysicsTest, EitherFightersKoGuardRaisesLifeToOne) {
  for (int guard = 0; guard < 2; ++guard) {
    // Re-runs the fixture setup so the second pass starts clean. The guard flag works from either
    // fighter.
    SetUp();
    gFighters[guard].preventKo = 1;
    gFighters[0].life = -300.0f;
    UpdateFighter(0);
    EXPECT_EQ(gFighters[0].life, 1.0f);
    EXPECT_EQ(gFighters[0].stocks, 2);
    EXPECT_EQ(gFighters[0].downCounter, 0);
  }
}

// A stock lost on the ground: thrown up and back, lands 41 updates later,
// gets its life back when the counter reaches 80 and stands at 87.
TEST_F(PhysicsTest, LostStockTimelineFromFallToStandUp) {
  Place(0, CHARACTER_ARKEL, 640.0f);
  Fighter& f = gFighters[0];
  f.hitStun = 12;
  f.life = -10.0f;
  // This update starts the fall (counter 1). The 40 updates after it stay airborne, and the 41st
  // lands.
  UpdateFighter(0);
  ASSERT_EQ(f.downCounter, 1);
  TakePlayedSounds();

  for (int update = 1; update < 41; ++update) {
    UpdateFighter(0);
    ASSERT_EQ(f.airborne, 1) << update;
    EXPECT_EQ(f.invulnerable, 1);
    EXPECT_GE(f.hitStun, 1);  // held while down
  }
  UpdateFighter(0);  // the landing
  EXPECT_EQ(f.airborne, 0);
  // Landing counts 2, and the same update counts once more, giving 3.
  EXPECT_EQ(f.downCounter, 3);
  EXPECT_EQ(TakePlayedSounds(), std::vector<int>{SoundHandle(4)});
  // 40 updates of 5 px of slide give 200 px.
  EXPECT_FLOAT_EQ(Centre(0), 640.0f - 200.0f);  // slid back 40 x 5 px
  EXPECT_EQ(f.pushSlide, 0);

  gMoveRequests[0][0] = 4;
  gMoveRequests[0][3] = 7;
  // From 3 to 79 with life and requests untouched. At 80, life is refilled and every request slot
  // but 0 is set to -1.
  Run(0, 76);
  EXPECT_EQ(f.downCounter, 79);
  EXPECT_EQ(f.life, -10.0f);
  EXPECT_EQ(f.invulnerable, 1);
  EXPECT_EQ(gMoveRequests[0][3], 7);

  UpdateFighter(0);
  EXPECT_EQ(f.downCounter, 80);
  EXPECT_EQ(f.life, 20000.0f);
  EXPECT_EQ(f.invulnerable, 0);
  EXPECT_EQ(gMoveRequests[0][3], -1);
  EXPECT_EQ(gMoveRequests[0][0], 4);
  EXPECT_EQ(f.stocks, 1);

  Place(1, CHARACTER_ARKEL, 200.0f);  // the opponent crossed over meanwhile
  f.hitStun = 3;
  Run(0, 6);
  EXPECT_EQ(f.downCounter, 86);
  // Still facing right until the stand-up at 87 turns it toward the opponent now on the left.
  EXPECT_EQ(f.facingLeft, 0);
  EXPECT_EQ(f.recoveryBlocked, 1);

  UpdateFighter(0);
  EXPECT_EQ(f.downCounter, 0);
  EXPECT_EQ(f.hitStun, 0);
  EXPECT_EQ(f.recoveryBlocked, 0);
  EXPECT_EQ(f.facingLeft, 1);
}

TEST_F(PhysicsTest, KnockedOutLoserLiesHeldShortOfRefillAndStandUp) {
  Fighter& f = gFighters[0];
  f.stocks = 0;
  f.life = -10.0f;
  UpdateFighter(0);
  ASSERT_EQ(gKoTimer, 1);
  Run(0, 300);
  EXPECT_EQ(f.airborne, 0);
  // After the KO the loser lands and is held at 27, short of the refill at 80.
  EXPECT_EQ(f.downCounter, 27);
  EXPECT_EQ(f.life, -10.0f);
  EXPECT_EQ(f.invulnerable, 1);
}

TEST_F(PhysicsTest, NoRefillWhileTheKoSequenceRuns) {
  Fighter& f = gFighters[0];
  f.downCounter = 79;
  f.life = 0.0f;
  f.prevLife = 0.0f;
  f.stocks = 1;
  gKoTimer = 40;  // the opponent was knocked out meanwhile
  // A running KO timer blocks the 79 → 80 refill and drops the count to the held 27.
  UpdateFighter(0);
  EXPECT_EQ(f.life, 0.0f);
  // The held count of the KO applies to every fighter without life.
  EXPECT_EQ(f.downCounter, 27);
}

TEST_F(PhysicsTest, HitStunRunsDownAndEndsTheCombo) {
  Fighter& f = gFighters[0];
  Fighter& opponent = gFighters[1];
  f.hitStun = 3;
  f.comboCount = 4;
  f.invulTimer = 5.0f;
  f.dashTimer = 9;
  f.justDefendWindow = 1;
  f.forwardTapTimer = 3;
  f.downTapTimer = 2;
  opponent.comboSuperShots = 2;
  opponent.lightStarter = 1;

  UpdateFighter(0);
  // The first stun update clears the invulnerability, dash and just-defend window, and sets both
  // tap timers to 24.
  EXPECT_EQ(f.hitStun, 2);
  EXPECT_EQ(f.invulTimer, 0.0f);
  EXPECT_EQ(f.invulnerable, 0);
  EXPECT_EQ(f.dashTimer, 0);
  EXPECT_EQ(f.justDefendWindow, 0);
  EXPECT_EQ(f.forwardTapTimer, 24);
  EXPECT_EQ(f.downTapTimer, 24);
  EXPECT_EQ(f.jumpLooping, 1);
  EXPECT_EQ(f.comboCount, 4);

  UpdateFighter(0);
  EXPECT_EQ(f.hitStun, 1);
  EXPECT_EQ(opponent.comboSuperShots, 2);

  UpdateFighter(0);
  EXPECT_EQ(f.hitStun, 0);
  EXPECT_EQ(f.comboCount, 0);
  // Only when stun reaches 0 does the combo end, and that also clears the opponent's combo
  // counters.
  EXPECT_EQ(opponent.comboSuperShots, 0);
  EXPECT_EQ(opponent.lightStarter, 0);
}

TEST_F(PhysicsTest, KnockedDownHitStunCyclesUntilStandUp) {
  Fighter& f = gFighters[0];
  f.downCounter = 10;
  f.hitStun = 2;
  std::vector<int32_t> seen;
  for (int i = 0; i < 8; ++i) {
    UpdateFighter(0);
    seen.push_back(f.hitStun);
  }
  // While down, stun counts 7 down to 2, then restarts at 7.
  EXPECT_EQ(seen, (std::vector<int32_t>{7, 6, 5, 4, 3, 2, 7, 6}));
}

TEST_F(PhysicsTest, GuardStunRunsOnlyWhileAGuardStanceIsHeld) {
  Fighter& f = gFighters[0];
  f.guardStance = 2;
  f.guardStun = 2;
  UpdateFighter(0);
  EXPECT_EQ(f.guardStun, 1);
  EXPECT_EQ(f.guardStance, 2);
  UpdateFighter(0);
  EXPECT_EQ(f.guardStun, 0);
  // The stance is dropped when its stun reaches 0.
  EXPECT_EQ(f.guardStance, 0);

  f.guardStun = 5;  // no stance: the stun waits
  Run(0, 3);
  EXPECT_EQ(f.guardStun, 5);
}

TEST_F(PhysicsTest, InvulnerabilityLastsWhileTheTimerRuns) {
  Fighter& f = gFighters[0];
  f.invulTimer = 2.0f;
  std::vector<int32_t> seen;
  for (int i = 0; i < 3; ++i) {
    UpdateFighter(0);
    seen.push_back(f.invulnerable);
  }
  // A timer of 2 gives two invulnerable updates, and the third is vulnerable.
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 1, 0}));
  EXPECT_EQ(f.invulTimer, 0.0f);
}

TEST_F(PhysicsTest, LaunchEndsWithTheHitStunOrOnceFalling) {
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.y = 100.0f;
  f.launched = 1;
  f.hitStun = 20;
  f.vy = 1.0f;  // 0.45 after this update's half-speed gravity
  UpdateFighter(0);
  EXPECT_EQ(f.launched, 1);
  // 0.45 - 0.55 = -0.1, so the fighter is falling and the launch ends.
  UpdateFighter(0);  // vy below 0 now
  EXPECT_EQ(f.launched, 0);

  f.launched = 1;
  f.vy = 10.0f;
  f.hitStun = 1;
  // Stun going from 1 to 0 ends the launch even while the fighter is still rising.
  UpdateFighter(0);  // hit stun runs out
  EXPECT_EQ(f.launched, 0);
}

}  // namespace
