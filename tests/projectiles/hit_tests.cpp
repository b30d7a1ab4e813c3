// A projectile reaching the fighter who did not shoot it: clean hit, guard
// or just-defend, with push, gauges, hit-stop, stun, damage and effects.
#include <cstdint>
#include <vector>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "projectile_fixture.h"

namespace {

// Each test starts with player 1's hurt box over the whole stage, so any shot from `Shoot` touches
// it in the first `UpdateProjectiles` unless the test calls `SetBody` again to move it.
class HitTest : public ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    // Player 1 stands at x 300 facing left, hurt box 0 over the whole stage.
    SetBody(1, -300, 980, -610, 350);
  }
  // Player 0 shoots `kind` to the right from (400, 400), standing still.
  int32_t Shoot(int32_t kind) { return Spawn(0, kind, 400, 400, 0, 0, 0); }
  // Player 1 holds away from player 0, crouching or standing.
  void HoldGuard(bool crouch) {
    // A horizontal of 1 counts as away here because player 1 faces left. The guard tests then read
    // `guardStance` 1 when standing and 2 when crouching.
    gPlayerInput[1].horizontal = 1;
    gFighters[1].crouching = crouch ? 1 : 0;
  }
};

// Expected result of one clean hit on a grounded fighter for each kind. Life starts at 20000 and
// is checked as `20000 - lifeLost`. The two gauges are the values after the hit.
struct CleanCase {
  int32_t kind;
  float lifeLost;
  int32_t hitStun, hitStop, reaction, pushSlide;
  float victimGauge, ownerGauge;
  int32_t sound;
  bool stays;  // the chain and the beam stay in flight when spent
};

class CleanHitTest : public HitTest, public ::testing::WithParamInterface<CleanCase> {};

// One step is enough because the hurt box covers the stage. Every kind must give exactly one
// combo, one sound, one slash spark and use up its only hit. `stays` then decides between an age
// above 0 with no burst and a freed slot with one burst.
TEST_P(CleanHitTest, HitsAGroundedFighter) {
  const CleanCase& c = GetParam();
  const int32_t slot = Shoot(c.kind);
  UpdateProjectiles();
  const Fighter& v = gFighters[1];
  EXPECT_FLOAT_EQ(v.life, 20000 - c.lifeLost);
  EXPECT_EQ(v.hitStun, c.hitStun);
  EXPECT_EQ(gHitStop, c.hitStop);
  EXPECT_EQ(v.hitReaction, c.reaction);
  EXPECT_EQ(v.pushSlide, c.pushSlide);
  EXPECT_EQ(v.comboCount, 1);
  EXPECT_FLOAT_EQ(v.gauge, c.victimGauge);
  EXPECT_FLOAT_EQ(gFighters[0].gauge, c.ownerGauge);
  EXPECT_EQ(PlayedSounds(), std::vector<int32_t>{c.sound});
  EXPECT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_COUNT), 1);
  EXPECT_EQ(gProjectiles[slot].hitsLeft, 0);
  // An age of 0 marks a freed slot throughout these tests, and a flying projectile keeps an age
  // above 0.
  EXPECT_EQ(gProjectiles[slot].age > 0, c.stays);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), c.stays ? 0 : 1);
}

// Fields run kind, life lost, hit stun, hit stop, reaction, push, victim gauge, owner gauge,
// sound, stays. For example the arrow costs 1000 life with stun 19, stop 3 and push 6, while the
// big arrow costs 10000, pushes 40 and plays sound 14.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CleanHitTest,
    ::testing::Values(CleanCase{PROJ_SWORD, 500, 15, 2, 0, 2, 10, 4, 3, false},
                      CleanCase{PROJ_ARROW, 1000, 19, 3, 3, 6, 10, 4, 3, false},
                      CleanCase{PROJ_DIAG_ARROW, 1000, 19, 3, 3, 6, 10, 4, 3, false},
                      CleanCase{PROJ_BIG_ARROW, 10000, 19, 3, 3, 40, 8, 0, 14, false},
                      CleanCase{PROJ_VOLLEY_ARROW, 500, 19, 3, 3, 3, 6, 0, 3, false},
                      CleanCase{PROJ_FALLING_ARROW, 1000, 19, 3, 3, 3, 6, 0, 3, false},
                      CleanCase{PROJ_CHAIN, 1000, 19, 3, 3, 3, 6, 0, 3, true},
                      CleanCase{PROJ_BEAM, 1000, 19, 3, 3, 3, 6, 0, 3, true}));

// A grounded victim of the big arrow is made airborne with vy 20, a down counter of 1 and recovery
// blocked. The projectile's `launchSpeed` drops to 0 so it cannot launch twice.
TEST_F(HitTest, BigArrowLaunchesAGroundedFighterWithoutRecovery) {
  const int32_t slot = Shoot(PROJ_BIG_ARROW);
  UpdateProjectiles();
  const Fighter& v = gFighters[1];
  EXPECT_EQ(v.airborne, 1);
  EXPECT_FLOAT_EQ(v.vy, 20);
  EXPECT_EQ(v.downCounter, 1);
  EXPECT_EQ(v.recoveryBlocked, 1);
  EXPECT_EQ(gProjectiles[slot].launchSpeed, 0) << "the launch is used up";
}

// Worked number: the big arrow's 10000 shared between 2 combo shots leaves 20000 - 5000 = 15000
// life.
TEST_F(HitTest, BigArrowDamageIsSharedAmongTheComboShots) {
  gFighters[0].comboSuperShots = 2;
  Shoot(PROJ_BIG_ARROW);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(gFighters[1].life, 15000);
}

// The clean beam costs 1000, and with an owner of style 1 it costs 1700.
TEST_F(HitTest, BeamOfAStyleOneOwnerHitsHarder) {
  gFighters[0].style = 1;
  Shoot(PROJ_BEAM);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(gFighters[1].life, 20000 - 1700);
}

struct AirCase {
  int32_t kind;
  float vy;
  int32_t recoveryBlocked;
};

class AirHitTest : public HitTest, public ::testing::WithParamInterface<AirCase> {};

// The victim's `recoveryBlocked` starts at the opposite of the expected value and vy starts at -7,
// so each check only passes if the hit wrote the field.
TEST_P(AirHitTest, SetsTheAirborneVictimsSpeedAndRecovery) {
  Fighter& v = gFighters[1];
  v.airborne = 1;
  v.vy = -7;
  v.recoveryBlocked = 1 - GetParam().recoveryBlocked;
  Shoot(GetParam().kind);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(v.vy, GetParam().vy);
  EXPECT_EQ(v.recoveryBlocked, GetParam().recoveryBlocked);
}

// Only the arrow leaves vy at 3, and only the beam and the big arrow block recovery.
INSTANTIATE_TEST_SUITE_P(Kinds, AirHitTest,
                         ::testing::Values(AirCase{PROJ_ARROW, 3, 0}, AirCase{PROJ_CHAIN, 20, 0},
                                           AirCase{PROJ_BEAM, 20, 1},
                                           AirCase{PROJ_BIG_ARROW, 20, 1}));

// `sounds` may be empty: the volley arrow, when guarded, plays nothing and gives the victim no
// gauge.
struct GuardCase {
  int32_t kind;
  float lifeLost;
  int32_t hitStop, guardStun;
  float victimGauge;
  std::vector<int32_t> sounds;
};

class GuardTest : public HitTest, public ::testing::WithParamInterface<GuardCase> {};

// The chip is a quarter of the clean damage in each row: 500 gives 125, 1000 gives 250 and 10000
// gives 2500. A guard adds no hit stun or combo and makes a guard spark facing 0 instead of a
// slash spark.
TEST_P(GuardTest, CrouchingGuardTakesAQuarterAsChip) {
  const GuardCase& c = GetParam();
  HoldGuard(true);
  Shoot(c.kind);
  UpdateProjectiles();
  const Fighter& v = gFighters[1];
  EXPECT_EQ(v.guardStance, 2);
  EXPECT_FLOAT_EQ(v.life, 20000 - c.lifeLost);
  EXPECT_EQ(gHitStop, c.hitStop);
  EXPECT_EQ(v.guardStun, c.guardStun);
  EXPECT_EQ(v.hitStun, 0);
  EXPECT_EQ(v.comboCount, 0);
  EXPECT_FLOAT_EQ(v.gauge, c.victimGauge);
  EXPECT_EQ(PlayedSounds(), c.sounds);
  EXPECT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_COUNT), 0);
  ASSERT_EQ(LiveCount(gGuardSparks, GUARD_SPARK_COUNT), 1);
  EXPECT_EQ(gGuardSparks[0].facing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GuardTest,
    ::testing::Values(GuardCase{PROJ_SWORD, 125, 4, 8, 6, {23}},
                      GuardCase{PROJ_ARROW, 250, 4, 12, 6, {23}},
                      GuardCase{PROJ_BIG_ARROW, 2500, 12, 8, 10, {24}},
                      GuardCase{PROJ_VOLLEY_ARROW, 125, 3, 8, 0, {}}));

// The arrow at (300, 700) meets the moved hurt box. The guard spark lands 40 left of and 40 above
// the point where the just-defend spark sits in the same setup, (380, 715). The y of 715 is the
// middle of the box's 709..721.
TEST_F(HitTest, GuardSparkSitsBeforeTheVictimsFront) {
  // Box 306..428 x 709..721 against hurt box 400..500 x 660..910.
  SetBody(1, 100, 200, 50, 300);
  HoldGuard(false);
  Spawn(0, PROJ_ARROW, 300, 700, 0, 0, 0);
  UpdateProjectiles();
  EXPECT_EQ(gFighters[1].guardStance, 1);
  EXPECT_EQ(gGuardSparks[0].x, 300 + 80 - 40);  // push box left: it faces left
  EXPECT_EQ(gGuardSparks[0].y, 715 - 40);
}

// Which window and stance give which outcome.
struct OutcomeCase {
  int32_t window;
  bool guarding;
  int32_t slashSparks, guardSparks, justDefendSparks;
};

class OutcomeTest : public HitTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Window 1 just-defends whether or not the victim guards. Window 2 only guards when the victim
// holds away, and otherwise is hit as with window 0.
TEST_P(OutcomeTest, ForwardTapWindowAloneJustDefends) {
  const OutcomeCase& c = GetParam();
  gFighters[1].justDefendWindow = c.window;
  if (c.guarding) HoldGuard(false);
  Shoot(PROJ_ARROW);
  UpdateProjectiles();
  EXPECT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_COUNT), c.slashSparks);
  EXPECT_EQ(LiveCount(gGuardSparks, GUARD_SPARK_COUNT), c.guardSparks);
  EXPECT_EQ(LiveCount(gJustDefendSparks, JUST_DEFEND_SPARK_COUNT), c.justDefendSparks);
}

INSTANTIATE_TEST_SUITE_P(Windows, OutcomeTest,
                         ::testing::Values(OutcomeCase{0, false, 1, 0, 0},
                                           OutcomeCase{2, false, 1, 0, 0},  // down tap: hit
                                           OutcomeCase{2, true, 0, 1, 0},
                                           OutcomeCase{1, false, 0, 0, 1},
                                           OutcomeCase{1, true, 0, 0, 1}));

// A just-defend costs no life, stun, combo or push, yet both gauges still rise to 4. It freezes
// play with 12 hit stop, sets a 12-step just-defend timer and a 24-step forward-tap timer, plays
// sound 5 and frees the arrow.
TEST_F(HitTest, JustDefendTakesNothingAndFreezes) {
  SetBody(1, 100, 200, 50, 300);
  Fighter& v = gFighters[1];
  v.justDefendWindow = 1;
  // Both entries start at 2 so the checks can show that only entry 2 is cleared.
  gMotionProgress[1][1] = 2;
  gMotionProgress[1][2] = 2;
  const int32_t slot = Spawn(0, PROJ_ARROW, 300, 700, 0, 0, 0);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(v.life, 20000);
  EXPECT_EQ(v.hitStun, 0);
  EXPECT_EQ(v.guardStun, 0);
  EXPECT_EQ(v.comboCount, 0);
  EXPECT_EQ(v.pushSlide, 0);
  EXPECT_FLOAT_EQ(v.gauge, 4);
  EXPECT_FLOAT_EQ(gFighters[0].gauge, 4) << "the shooter still gains at contact";
  EXPECT_EQ(gHitStop, 12);
  EXPECT_EQ(v.justDefendTimer, 12);
  EXPECT_EQ(v.forwardTapTimer, 24);
  EXPECT_EQ(gMotionProgress[1][2], 0);
  EXPECT_EQ(gMotionProgress[1][1], 2);
  EXPECT_EQ(PlayedSounds(), std::vector<int32_t>{5});
  EXPECT_EQ(gProjectiles[slot].age, 0);
  ASSERT_EQ(LiveCount(gJustDefendSparks, JUST_DEFEND_SPARK_COUNT), 1);
  EXPECT_EQ(gJustDefendSparks[0].x, 300 + 80);
  EXPECT_EQ(gJustDefendSparks[0].y, 715);
  EXPECT_EQ(gJustDefendSparks[0].facing, 1);
}

struct AirDefendCase {
  float vy;
  int32_t facing;
  float vyAfter;
  int32_t pushSlide;
};

class AirJustDefendTest : public HitTest, public ::testing::WithParamInterface<AirDefendCase> {};

// With vy -4 the just-defender is set to vy 5 and slid 3 along the shot's facing, -3 for facing 0
// and +3 for facing 1. With vy 4 neither speed nor push changes.
TEST_P(AirJustDefendTest, FallingDefenderIsBounced) {
  const AirDefendCase& c = GetParam();
  Fighter& v = gFighters[1];
  v.airborne = 1;
  v.vy = c.vy;
  v.justDefendWindow = 1;
  Spawn(0, PROJ_ARROW, 400, 400, 0, 0, c.facing);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(v.vy, c.vyAfter);
  EXPECT_EQ(v.pushSlide, c.pushSlide);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AirJustDefendTest,
                         ::testing::Values(AirDefendCase{-4, 0, 5, -3}, AirDefendCase{-4, 1, 5, 3},
                                           AirDefendCase{4, 0, 4, 0}));

// Slash spark placement: facing right it sits between the nearer left edge
// and the projectile box's right edge; facing left at the box's middle.
struct SparkCase {
  int32_t owner, facing;
  float x, y;
  int32_t sparkX, sparkY;
};

class SparkTest : public HitTest, public ::testing::WithParamInterface<SparkCase> {};

// Both fighters get bodies so either player can be the shooter. In the third row player 1 fires
// left at player 0's box 100..300.
TEST_P(SparkTest, PlacesTheSlashSpark) {
  const SparkCase& c = GetParam();
  SetBody(1, 100, 200, 50, 300);  // 400..500 x 660..910
  SetBody(0, 0, 200, 50, 300);    // 100..300 x 660..910
  Spawn(c.owner, PROJ_ARROW, c.x, c.y, 0, 0, c.facing);
  UpdateProjectiles();
  ASSERT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_COUNT), 1);
  EXPECT_EQ(gSlashSparks[0][0].x, c.sparkX);
  EXPECT_EQ(gSlashSparks[0][0].y, c.sparkY);
  EXPECT_EQ(gSlashSparks[0][0].facing, c.facing);
  EXPECT_EQ(gSlashSparks[0][0].kind, 0);
}

INSTANTIATE_TEST_SUITE_P(Facings, SparkTest,
                         ::testing::Values(SparkCase{0, 0, 300.5f, 700, 414, 715},
                                           SparkCase{0, 0, 420.5f, 700.5f, 487, 715},
                                           SparkCase{1, 1, 50.5f, 700.5f, 113, 715}));

// A victim whose push box already reaches the screen edge is not pushed.
struct CornerCase {
  int32_t facing, pushBoxLeft, pushBoxRight, pushSlide;
};

class CornerTest : public HitTest, public ::testing::WithParamInterface<CornerCase> {};

// The hit itself, with 19 stun, still lands whether or not the push is dropped.
TEST_P(CornerTest, NoPushPastTheScreenEdge) {
  const CornerCase& c = GetParam();
  gFighters[1].pushBoxLeft = c.pushBoxLeft;
  gFighters[1].pushBoxRight = c.pushBoxRight;
  Spawn(0, PROJ_ARROW, 400, 400, 0, 0, c.facing);
  UpdateProjectiles();
  EXPECT_EQ(gFighters[1].pushSlide, c.pushSlide);
  EXPECT_EQ(gFighters[1].hitStun, 19);
}

// For facing 0 a push box right edge of 339 still allows the 6 push and 340 stops it. For facing 1
// a left edge of -299 allows -6 and -300 stops it.
INSTANTIATE_TEST_SUITE_P(Edges, CornerTest,
                         ::testing::Values(CornerCase{0, 80, 339, 6}, CornerCase{0, 80, 340, 0},
                                           CornerCase{1, -299, 208, -6},
                                           CornerCase{1, -300, 208, 0}));

// The invulnerable fighter takes nothing and gives no gauge. The arrow keeps its hit and flies on
// to age 2.
TEST_F(HitTest, InvulnerableFighterIsPassedThrough) {
  gFighters[1].invulnerable = 1;
  const int32_t slot = Shoot(PROJ_ARROW);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].hitsLeft, 1);
  EXPECT_EQ(gProjectiles[slot].age, 2);
  EXPECT_FLOAT_EQ(gFighters[1].life, 20000);
  EXPECT_FLOAT_EQ(gFighters[0].gauge, 0);
}

// The owner's box is spread over the stage and the victim's moved away. The arrow must keep its
// hit and leave the owner unstunned.
TEST_F(HitTest, NeverTouchesItsOwner) {
  SetBody(0, -100, 1180, -610, 350);
  SetBody(1, -1000, -1000, -1000, -1000);
  const int32_t slot = Shoot(PROJ_ARROW);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].hitsLeft, 1);
  EXPECT_EQ(gFighters[0].hitStun, 0);
}

// With vx 10 over 30 steps the chain adds one combo in total. It ends freed (age 0) without a
// burst, unlike the clashing chains.
TEST_F(HitTest, ChainHitsOnceThenStaysToTheEndOfItsFlight) {
  const int32_t slot = Spawn(0, PROJ_CHAIN, 100, 400, 10, 0, 0);
  int32_t hits = 0;
  for (int32_t step = 0; step < 30; ++step) {
    const int32_t before = gFighters[1].comboCount;
    UpdateProjectiles();
    hits += gFighters[1].comboCount - before;
  }
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(gProjectiles[slot].age, 0);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 0);
}

// Spawning leaves age 1 and each step adds one, so `age` in the loop equals the beam's age after
// that step. The first contact happens at age 2, before any multiple of 5.
TEST_F(HitTest, BeamHitsAgainEachTimeItsAgeReachesAMultipleOfFive) {
  Spawn(1, PROJ_BEAM, 0, 300, 0, 0, 1);
  SetBody(0, -100, 1180, -610, 350);
  std::vector<int32_t> hitAges;
  for (int32_t age = 2; age <= 60; ++age) {
    const int32_t before = gFighters[0].comboCount;
    UpdateProjectiles();
    if (gFighters[0].comboCount != before) hitAges.push_back(age);
  }
  // Age 60 frees the beam, but it is re-armed and still hits in that step.
  const std::vector<int32_t> expected = {2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  EXPECT_EQ(hitAges, expected);
  EXPECT_EQ(gProjectiles[0].age, 0);
}

// The first step stops the sword's box short of the fighter at 1340. The second takes it past the
// band's end at 1280, and the hit and burst still happen at the new place. 1283.5 is truncated to
// 1283 and then 60 is added.
TEST_F(HitTest, SwordFreedByTheCameraBandStillHitsAtItsNewPlace) {
  gCameraX = 40;                      // the band ends at 1280
  SetBody(1, 1040, 1120, -610, 350);  // 1340..1420
  const int32_t slot = Spawn(0, PROJ_SWORD, 1273, 400, 5, 0, 0);
  UpdateProjectiles();  // to 1278, box 1279..1337: in the band, short of the fighter
  EXPECT_EQ(gFighters[1].hitStun, 0);
  UpdateProjectiles();  // to 1283.5, box 1284.5..1342.5: out of the band
  EXPECT_EQ(gFighters[1].hitStun, 15);
  EXPECT_FLOAT_EQ(gFighters[1].life, 19500);
  EXPECT_EQ(gProjectiles[slot].age, 0);
  ASSERT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 1);
  EXPECT_EQ(gBurstEffects[0].x, 1283 + 60);
  EXPECT_EQ(gBurstEffects[0].kind, PROJ_SWORD);
}

}  // namespace
