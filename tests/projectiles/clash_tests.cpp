// Clashes between the two players' projectiles.
#include <cstdint>

#include "battle/battle_state.h"
#include "projectile_fixture.h"

namespace {

using ClashTest = ProjectileTest;

// A standing arrow at (x, 500) with its boxes and properties in place;
// at x 300 facing right its box is 306..428 x 509..521.
int32_t PlaceArrow(int32_t owner, float x, int32_t facing) {
  SpawnProjectile(owner, PROJ_ARROW, x, 500, 0, 0, 128, 32, facing);
  for (int32_t s = PROJECTILE_COUNT - 1; s >= 0; --s) {
    if (gProjectiles[s].age == 1 && gProjectiles[s].x == x && gProjectiles[s].owner == owner) {
      SetProjectileBoxes(s);
      SetProjectileAttackProps(s);
      return s;
    }
  }
  return -1;
}

TEST_F(ClashTest, BeamOutranksArrowsOneAfterAnother) {
  const int32_t beam = Spawn(1, PROJ_BEAM, 0, 200, 0, 0, 1);  // box 334..621 x 273..617
  Prime(beam);
  const int32_t first = PlaceArrow(0, 300, 0);
  const int32_t second = PlaceArrow(0, 350, 0);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[beam].age, 2);
  EXPECT_EQ(gProjectiles[beam].hitsLeft, 1);
  EXPECT_EQ(gProjectiles[first].age, 0);
  EXPECT_EQ(gProjectiles[second].age, 0);
  // Each arrow bursts facing the way it flew, at its front end.
  ASSERT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 2);
  EXPECT_EQ(gBurstEffects[0].x, 300 + 128);
  EXPECT_EQ(gBurstEffects[0].facing, 0);
  EXPECT_EQ(gBurstEffects[0].kind, PROJ_ARROW);
  EXPECT_EQ(gBurstEffects[1].x, 350 + 128);
}

TEST_F(ClashTest, TwoChainsMeetingBothBurstDespiteStayingWhenSpent) {
  const int32_t a = Spawn(0, PROJ_CHAIN, 0, 500, 0, 0, 0);     // box 600..640
  const int32_t b = Spawn(1, PROJ_CHAIN, 620, 500, 0, 0, 1);   // box 620..660
  Prime(a);
  Prime(b);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[a].age, 0);
  EXPECT_EQ(gProjectiles[b].age, 0);
  // The other chain bursts first, facing against the first one's flight.
  EXPECT_EQ(gBurstEffects[0].x, 620);
  EXPECT_EQ(gBurstEffects[0].y, 500);
  EXPECT_EQ(gBurstEffects[0].facing, 1);
  EXPECT_EQ(gBurstEffects[0].kind, PROJ_CHAIN);
  EXPECT_EQ(gBurstEffects[1].x, 640);
  EXPECT_EQ(gBurstEffects[1].facing, 0);
}

// The other projectile's box is read from the pair of the opposite facing:
// two projectiles flying the same way never clash. Nor do one player's own.
struct NoClashCase {
  int32_t secondOwner, secondFacing;
};

class NoClashTest : public ProjectileTest, public ::testing::WithParamInterface<NoClashCase> {};

TEST_P(NoClashTest, BothFlyOn) {
  const int32_t a = PlaceArrow(0, 300, 0);
  const int32_t b = PlaceArrow(GetParam().secondOwner, 320, GetParam().secondFacing);
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[a].age, 2);
  EXPECT_EQ(gProjectiles[b].age, 2);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NoClashTest,
                         ::testing::Values(NoClashCase{1, 0}, NoClashCase{0, 1}));

// A slot sees the slots below it already moved and those above it where they
// were at the end of the last step. The receding arrow overlaps only at its
// old place.
struct OrderCase {
  bool recedingAbove;
  bool clash;
};

class ClashOrderTest : public ProjectileTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ClashOrderTest, SeesLowerSlotsMovedAndHigherOnesNot) {
  auto placeStill = [&] { return PlaceArrow(0, 300, 0); };
  auto placeReceding = [&] {
    const int32_t s = PlaceArrow(1, 400, 1);  // box 404..521
    gProjectiles[s].vx = 200;                         // next place 604..721
    return s;
  };
  int32_t still, receding;
  if (GetParam().recedingAbove) {
    still = placeStill();
    receding = placeReceding();
  } else {
    receding = placeReceding();
    still = placeStill();
  }
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[still].age == 0, GetParam().clash);
  EXPECT_EQ(gProjectiles[receding].age == 0, GetParam().clash);
  if (GetParam().clash) {
    // The receding arrow burst where it stood before it moved.
    EXPECT_EQ(gBurstEffects[0].x, 400);
    EXPECT_EQ(gBurstEffects[0].facing, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Order, ClashOrderTest,
                         ::testing::Values(OrderCase{true, true}, OrderCase{false, false}));

TEST_F(ClashTest, SwordFreedByTheCameraBandStillClashesThisStep) {
  gCameraX = 100;
  const int32_t sword = Spawn(0, PROJ_SWORD, 1338, 500, 5, 0, 0);  // to 1343, past 1340
  Prime(sword);
  const int32_t arrow = PlaceArrow(1, 1300, 1);  // box 1304..1421 x 509..521
  UpdateProjectiles();
  EXPECT_EQ(gProjectiles[sword].age, 0);
  EXPECT_EQ(gProjectiles[sword].hitsLeft, 0);
  EXPECT_EQ(gProjectiles[arrow].age, 0);
  ASSERT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 2);
  EXPECT_EQ(gBurstEffects[0].x, 1300);      // the arrow, facing left
  EXPECT_EQ(gBurstEffects[1].x, 1343 + 60); // the sword, at its new place
  EXPECT_EQ(gBurstEffects[1].kind, PROJ_SWORD);
}

}  // namespace
