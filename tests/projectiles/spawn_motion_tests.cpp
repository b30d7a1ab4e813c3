// Spawning into the pool, ageing and motion per kind, the ends of a
// projectile's flight, and the boxes and properties its kind gives it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "battle/battle_state.h"
#include "projectile_fixture.h"

namespace {

using SpawnTest = ProjectileTest;
using MotionTest = ProjectileTest;

// Slots 0 and 2 are busy, so slot 1, the first with age 0, takes the shot even though slot 2 is
// also free.
TEST_F(SpawnTest, TakesFirstFreeSlotAndSetsItsFlightFields) {
  gProjectiles[0].age = 3;
  gProjectiles[2].age = 1;
  SpawnProjectile(1, PROJ_ARROW, 250.5f, 700.25f, -12.0f, 0.5f, 128, 32, 1);

  const Projectile& p = gProjectiles[1];
  EXPECT_EQ(p.owner, 1);
  EXPECT_EQ(p.age, 1);
  EXPECT_EQ(p.kind, PROJ_ARROW);
  EXPECT_EQ(p.width, 128);
  EXPECT_EQ(p.height, 32);
  EXPECT_EQ(p.hitsLeft, 1);
  EXPECT_EQ(p.facing, 1);
  EXPECT_FLOAT_EQ(p.x, 250.5f);
  EXPECT_FLOAT_EQ(p.y, 700.25f);
  EXPECT_FLOAT_EQ(p.vx, -12.0f);
  EXPECT_FLOAT_EQ(p.vy, 0.5f);
  EXPECT_EQ(gProjectiles[3].age, 0) << "one call fills one slot";
}

// SpawnProjectile sets only the flight fields and hitsLeft. Priority 10, the two flags and the box
// values seen here are the beam's, written by Prime, and they stay until a step rewrites them.
TEST_F(SpawnTest, KeepsTheSlotsOtherFieldsFromItsLastProjectile) {
  // A beam spent its life in slot 0; an arrow takes the slot over.
  const int32_t slot = Spawn(0, PROJ_BEAM, 100, 200, 0, 0, 0);
  Prime(slot);
  gProjectiles[slot].age = 0;
  gProjectiles[slot].hitsLeft = 0;

  ASSERT_EQ(Spawn(1, PROJ_ARROW, 300, 400, -8, 0, 1), slot);
  const Projectile& p = gProjectiles[slot];
  EXPECT_EQ(p.priority, 10);
  EXPECT_EQ(p.vanishOnOwnerHit, 1);
  EXPECT_EQ(p.persistsWhenSpent, 1);
  EXPECT_EQ(p.boxLeft[1], 362) << "the beam's boxes until the first step";
  EXPECT_EQ(p.hitsLeft, 1);
}

// With every slot at a non-zero age the chain is dropped, and the whole pool compares byte for
// byte equal to the copy taken before the call.
TEST_F(SpawnTest, FullPoolDropsTheShotSilently) {
  for (int32_t i = 0; i < PROJECTILE_COUNT; ++i) {
    ASSERT_EQ(Spawn(i % 2, PROJ_SWORD, static_cast<float>(i), 0, 5, 0, 0), i);
  }
  Projectile before[PROJECTILE_COUNT];
  std::memcpy(before, gProjectiles, sizeof before);
  SpawnProjectile(0, PROJ_CHAIN, 1, 2, 3, 4, 640, 40, 1);
  EXPECT_EQ(std::memcmp(before, gProjectiles, sizeof before), 0);
}

// Owners outside 0 and 1 are refused, so slot 0 stays free.
TEST_F(SpawnTest, ShotWithoutAPlayerIsNotSpawned) {
  SpawnProjectile(2, PROJ_ARROW, 0, 0, 0, 0, 128, 32, 0);
  SpawnProjectile(-1, PROJ_ARROW, 0, 0, 0, 0, 128, 32, 0);
  EXPECT_EQ(gProjectiles[0].age, 0);
}

// x after each of the first steps, for the kinds whose speed is their own.
struct FlightCase {
  int32_t kind;
  int32_t facing;
  float vx, vy;
  // These hold the position after step 1, 2 and so on. The length of xs sets how many steps the
  // test runs, and ys must be at least as long.
  std::vector<float> xs, ys;
};

class FlightTest : public ProjectileTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, MovesBySpeedEveryStep) {
  const FlightCase& c = GetParam();
  // Every case spawns at (400, 500). Spawn sets age 1, so after step n the age must be n + 1.
  const int32_t slot = Spawn(0, c.kind, 400, 500, c.vx, c.vy, c.facing);
  for (size_t step = 0; step < c.xs.size(); ++step) {
    UpdateProjectiles();
    EXPECT_FLOAT_EQ(gProjectiles[slot].x, c.xs[step]) << "step " << step + 1;
    EXPECT_FLOAT_EQ(gProjectiles[slot].y, c.ys[step]) << "step " << step + 1;
    EXPECT_EQ(gProjectiles[slot].age, static_cast<int32_t>(step) + 2);
  }
}

// The mirrored sword with vx -5 gains the same 0.5 px per move toward the left. Every other kind
// keeps its spawn speed, and the beam with zero speed stays put.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FlightTest,
    ::testing::Values(
        // The sword speeds up after each move: 5, 5.5, 6, 6.5 px.
        FlightCase{PROJ_SWORD, 0, 5, 0, {405, 410.5f, 416.5f, 423}, {500, 500, 500, 500}},
        FlightCase{PROJ_SWORD, 1, -5, 0, {395, 389.5f, 383.5f, 377}, {500, 500, 500, 500}},
        FlightCase{PROJ_ARROW, 1, -20, 0, {380, 360, 340}, {500, 500, 500}},
        FlightCase{PROJ_DIAG_ARROW, 0, 12, 6, {412, 424, 436}, {506, 512, 518}},
        FlightCase{PROJ_BIG_ARROW, 1, -12, -6, {388, 376, 364}, {494, 488, 482}},
        FlightCase{PROJ_FALLING_ARROW, 0, 0, 15, {400, 400, 400}, {515, 530, 545}},
        FlightCase{PROJ_BEAM, 1, 0, 0, {400, 400}, {500, 500}}));

// The chain moves back 10 px on each step from age 15 through age 30, which is 16 steps from 630
// down to 470. The step to age 31 frees the slot.
TEST_F(MotionTest, ChainGoesOutComesBackAndEndsAtAge31) {
  const int32_t slot = Spawn(1, PROJ_CHAIN, 500, 600, 10, 0, 0);
  const Projectile& p = gProjectiles[slot];
  for (int32_t age = 2; age <= 14; ++age) UpdateProjectiles();
  EXPECT_FLOAT_EQ(p.x, 630) << "13 steps out at spawn speed";
  UpdateProjectiles();  // age 15 already moves back
  EXPECT_EQ(p.age, 15);
  EXPECT_FLOAT_EQ(p.x, 620);
  for (int32_t age = 16; age <= 30; ++age) UpdateProjectiles();
  EXPECT_EQ(p.age, 30);
  EXPECT_FLOAT_EQ(p.x, 470);
  UpdateProjectiles();
  EXPECT_EQ(p.age, 0);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 0) << "a lifetime end leaves no burst";
}

// 58 steps bring the beam to age 59; the next step frees it instead of reaching age 60.
TEST_F(MotionTest, BeamStandsUntilAge60) {
  const int32_t slot = Spawn(0, PROJ_BEAM, 100, 200, 0, 0, 0);
  for (int32_t age = 2; age <= 59; ++age) UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].age, 59);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].age, 0);
}

// Nothing in 1000 steps frees an arrow falling straight down at x 700. It reaches y 0 + 1000 × 30
// = 30000 and age 1001.
TEST_F(MotionTest, FallingArrowThatMissesHoldsItsSlot) {
  const int32_t slot = Spawn(0, PROJ_FALLING_ARROW, 700, 0, 0, 30, 0);
  for (int32_t i = 0; i < 1000; ++i) UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].age, 1001);
  EXPECT_FLOAT_EQ(gProjectiles[slot].y, 30000);
}

// From INT32_MAX - 1, one step reaches the maximum and the second step leaves it there instead of
// wrapping.
TEST_F(MotionTest, AgeStopsAtTheTopOfItsRange) {
  const int32_t slot = Spawn(0, PROJ_FALLING_ARROW, 700, 0, 0, 0, 0);
  gProjectiles[slot].age = INT32_MAX - 1;
  UpdateProjectiles();
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].age, INT32_MAX);
}

// The camera band [camera x - 700, camera x + 1240] frees what leaves it.
struct BandCase {
  float cameraX;
  float x, vx;
  bool live;
};

class CameraBandTest : public ProjectileTest, public ::testing::WithParamInterface<BandCase> {};

// Movement comes before the band check, and both edges count as inside. At camera 0, -690 - 10
// lands on -700 and lives, while -690 - 10.5 = -700.5 is freed. At camera 320 the right edge is
// 1560, which 1550 + 10 reaches exactly.
TEST_P(CameraBandTest, FreesWhatLeavesWithoutBurst) {
  const BandCase& c = GetParam();
  gCameraX = c.cameraX;
  // Facing follows the sign of vx, so the leftward cases fly mirrored.
  const int32_t slot = Spawn(0, PROJ_ARROW, c.x, 300, c.vx, 0, c.vx < 0 ? 1 : 0);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[slot].age > 0, c.live);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, CameraBandTest,
                         ::testing::Values(BandCase{0, -690, -10, true},
                                           BandCase{0, -690, -10.5f, false},
                                           BandCase{320, 1550, 10, true},
                                           BandCase{320, 1550, 10.5f, false}));

// The first step runs with no hit on the owner. Once fighter 1 has hit stun, the next step frees
// the chain, while the arrow, spawned at age 1, has aged twice.
TEST_F(MotionTest, ChainAndBeamVanishWhenTheirOwnerIsHit) {
  const int32_t chain = Spawn(1, PROJ_CHAIN, 500, 600, 10, 0, 0);
  const int32_t arrow = Spawn(1, PROJ_ARROW, 500, 300, 10, 0, 0);
  UpdateProjectiles();
  gFighters[1].hitStun = 5;
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[chain].age, 0);
  EXPECT_EQ(gProjectiles[arrow].age, 3) << "an arrow flies on";
}

TEST_F(MotionTest, FirstVanishTestReadsTheFlagTheSlotLastHeld) {
  gFighters[0].hitStun = 10;
  // A fresh slot: the chain's own flag is not set before its first step.
  const int32_t chain = Spawn(0, PROJ_CHAIN, 500, 600, 10, 0, 0);
  // Fighter 0 is already in hit stun, yet the chain survives this step and is freed only on the
  // next one.
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[chain].age, 2);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[chain].age, 0);
  // The chain's flag is still in the slot: an arrow spawned there vanishes.
  ASSERT_EQ(Spawn(0, PROJ_ARROW, 500, 600, 10, 0, 0), chain);
  // The arrow is freed on its first step by the chain's flag, where an arrow in a fresh slot would
  // fly on.
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[chain].age, 0);
}

struct BoxCase {
  int32_t kind, facing;
  std::vector<int32_t> lefts, rights, tops, bottoms;  // boxes 0 and 1 if present
};

class KindBoxTest : public ProjectileTest, public ::testing::WithParamInterface<BoxCase> {};

// The kind's boxes must land in the pair chosen by facing: plain for 0, mirrored for 1. Unused
// indices and every entry of the other pair must be -10000. Tops and bottoms are one array shared
// by both pairs.
TEST_P(KindBoxTest, WritesOnlyThePairOfItsFacing) {
  const BoxCase& c = GetParam();
  const int32_t slot = Spawn(0, c.kind, 0, 0, 0, 0, c.facing);
  Projectile& p = gProjectiles[slot];
  // Leftovers of an earlier projectile must all be overwritten.
  for (int32_t i = 0; i < PROJECTILE_BOX_COUNT; ++i) {
    p.boxLeft[i] = p.boxRight[i] = p.boxLeftMirrored[i] = p.boxRightMirrored[i] = 7;
    p.boxTop[i] = p.boxBottom[i] = 7;
  }
  SetProjectileBoxes(slot);
  const int32_t* lefts = c.facing == 0 ? p.boxLeft : p.boxLeftMirrored;
  const int32_t* rights = c.facing == 0 ? p.boxRight : p.boxRightMirrored;
  const int32_t* otherLefts = c.facing == 0 ? p.boxLeftMirrored : p.boxLeft;
  const int32_t* otherRights = c.facing == 0 ? p.boxRightMirrored : p.boxRight;
  for (int32_t i = 0; i < PROJECTILE_BOX_COUNT; ++i) {
    const bool real = i < static_cast<int32_t>(c.lefts.size());
    EXPECT_EQ(lefts[i], real ? c.lefts[i] : -10000) << i;
    EXPECT_EQ(rights[i], real ? c.rights[i] : -10000) << i;
    EXPECT_EQ(p.boxTop[i], real ? c.tops[i] : -10000) << i;
    EXPECT_EQ(p.boxBottom[i], real ? c.bottoms[i] : -10000) << i;
    EXPECT_EQ(otherLefts[i], -10000) << i;
    EXPECT_EQ(otherRights[i], -10000) << i;
  }
}

// The beam's box 1 starting at 362 is the value SpawnTest finds left in a reused slot.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindBoxTest,
    ::testing::Values(BoxCase{PROJ_SWORD, 1, {0}, {58}, {17}, {41}},
                      BoxCase{PROJ_VOLLEY_ARROW, 0, {6}, {128}, {9}, {21}},
                      BoxCase{PROJ_DIAG_ARROW, 1, {49, 6}, {92, 50}, {12, 32}, {37, 59}},
                      BoxCase{PROJ_BIG_ARROW, 0, {2, 52}, {51, 101}, {25, 3}, {62, 37}},
                      BoxCase{PROJ_FALLING_ARROW, 1, {11}, {20}, {120}, {124}},
                      BoxCase{PROJ_CHAIN, 1, {0}, {40}, {10}, {30}},
                      BoxCase{PROJ_BEAM, 0, {97, 362}, {375, 720}, {73, 96}, {417, 366}}));

TEST_F(MotionTest, BeamHitsHarderForAStyleOneOwner) {
  const int32_t slot = Spawn(1, PROJ_BEAM, 0, 0, 0, 0, 1);
  SetProjectileAttackProps(slot);
  EXPECT_FLOAT_EQ(gProjectiles[slot].damageFactor, 1.0f);
  gFighters[1].style = 1;
  SetProjectileAttackProps(slot);
  EXPECT_FLOAT_EQ(gProjectiles[slot].damageFactor, 1.7f);
}

// At age 0 the slot is skipped, so the cleared launch speed stays 0. At age 4 the big arrow's 20
// is written again.
TEST_F(MotionTest, PropertiesAreLeftAloneInAFreeSlot) {
  const int32_t slot = Spawn(1, PROJ_BIG_ARROW, 0, 0, 0, 0, 1);
  SetProjectileAttackProps(slot);
  gProjectiles[slot].launchSpeed = 0;
  gProjectiles[slot].age = 0;
  SetProjectileAttackProps(slot);
  EXPECT_EQ(gProjectiles[slot].launchSpeed, 0);
  gProjectiles[slot].age = 4;
  SetProjectileAttackProps(slot);
  EXPECT_EQ(gProjectiles[slot].launchSpeed, 20) << "restored at the next live step";
}

}  // namespace
