// Walking and air drift, push-apart, stage walls and screen edges.
#include <cstdint>

#include "battle/battle_state.h"
#include "battle/fighter_update.h"
#include "physics_fixture.h"

namespace {

struct WalkCase {
  int32_t character;
  int32_t facingLeft;
  int32_t travelDirX;
  int32_t airborne;
  float dx;  // expected change of x
  int32_t walkRelDir;
};

class WalkTest : public PhysicsTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, StepsByWalkSpeedBackwardFractionAndAirDrift) {
  const WalkCase& c = GetParam();
  Place(0, c.character, 500.0f);
  Fighter& f = gFighters[0];
  f.facingLeft = c.facingLeft;
  f.travelDirX = c.travelDirX;
  f.airborne = c.airborne;
  if (c.airborne) f.y = 100.0f;  // high above the floor, no landing
  f.walkTick = 5;
  f.crouchLevel = 3;
  const float x0 = f.x;

  UpdateFighter(0);

  EXPECT_FLOAT_EQ(f.x, x0 + c.dx);
  EXPECT_EQ(f.walkRelDir, c.walkRelDir);
  if (c.travelDirX == 0) {
    EXPECT_EQ(f.walkTick, 0);
    EXPECT_EQ(f.crouchLevel, 2);  // eases out of the crouch
  } else {
    EXPECT_EQ(f.walkTick, 6);
    EXPECT_EQ(f.crouchLevel, 0);
  }
}

constexpr int32_t A = CHARACTER_ARKEL;
constexpr int32_t M = CHARACTER_MIRUN;

INSTANTIATE_TEST_SUITE_P(
    Speeds, WalkTest,
    ::testing::Values(
        // arkel: 3.0 forward, 2.4 back; in the air +1.5 forward, +1.2 back
        WalkCase{A, 0, 1, 0, 3.0f, 1}, WalkCase{A, 0, -1, 0, -2.4f, -1},
        WalkCase{A, 1, 1, 0, 2.4f, -1}, WalkCase{A, 1, -1, 0, -3.0f, 1},
        WalkCase{A, 0, 1, 1, 4.5f, 1}, WalkCase{A, 0, -1, 1, -3.6f, -1},
        WalkCase{A, 1, 1, 1, 3.6f, -1}, WalkCase{A, 1, -1, 1, -4.5f, 1},
        // mirun: 5.0 forward, 4.0 back; in the air +1.5 forward, +2.0 back
        WalkCase{M, 0, 1, 0, 5.0f, 1}, WalkCase{M, 0, -1, 0, -4.0f, -1},
        WalkCase{M, 1, 1, 1, 6.0f, -1}, WalkCase{M, 1, -1, 1, -6.5f, 1},
        WalkCase{A, 0, 0, 0, 0.0f, 0}, WalkCase{M, 1, 0, 1, 0.0f, 0}));

struct WalkIntoCase {
  int32_t character;
  int32_t facingLeft;
  int32_t travelDirX;
  int32_t airborne;
  float opponentCentre;
  float dx;          // walker
  float opponentDx;  // the fighter walked into
};

class WalkIntoTest : public PhysicsTest, public ::testing::WithParamInterface<WalkIntoCase> {};

TEST_P(WalkIntoTest, EveryStepPushesBothApartByTruncatedAmount) {
  const WalkIntoCase& c = GetParam();
  Place(0, c.character, 500.0f);
  Place(1, CHARACTER_ARKEL, c.opponentCentre);
  Fighter& f = gFighters[0];
  f.facingLeft = c.facingLeft;
  f.travelDirX = c.travelDirX;
  f.airborne = c.airborne;
  const float x0 = f.x;
  const float ox0 = gFighters[1].x;

  UpdateFighter(0);

  EXPECT_FLOAT_EQ(f.x, x0 + c.dx);
  EXPECT_FLOAT_EQ(gFighters[1].x, ox0 + c.opponentDx);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, WalkIntoTest,
    ::testing::Values(
        // arkel walks 3.0 into a fighter on its right and is pushed back 3
        WalkIntoCase{A, 0, 1, 0, 540.0f, 0.0f, 3.0f},
        // in the air: +3 -3 +1.5 -3, the opponent takes both pushes
        WalkIntoCase{A, 0, 1, 1, 540.0f, -1.5f, 6.0f},
        // arkel backs 2.4 into a fighter behind it: pushed by 2, not 2.4
        WalkIntoCase{A, 1, 1, 0, 540.0f, 0.4f, 2.0f},
        // mirun backs 4.0 into a fighter behind it and is pushed 4
        WalkIntoCase{M, 0, -1, 0, 450.0f, 0.0f, -4.0f}));

struct PushCase {
  float centre;
  float otherCentre;
  float otherDy;  // the other fighter's height above the floor line
  int32_t amount;
  float dx;
  float otherDx;
};

class PushApartTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushApartTest, MovesBothOnlyWhenBoxesOverlapStrictly) {
  const PushCase& c = GetParam();
  Place(0, CHARACTER_ARKEL, c.centre);
  Place(1, CHARACTER_ARKEL, c.otherCentre);
  gFighters[1].y -= c.otherDy;
  const float x0 = gFighters[0].x;
  const float ox0 = gFighters[1].x;

  PushFightersApart(0, c.amount);

  EXPECT_FLOAT_EQ(gFighters[0].x, x0 + c.dx);
  EXPECT_FLOAT_EQ(gFighters[1].x, ox0 + c.otherDx);
}

// The push box spans x + 97 .. x + 158 and y + 49 .. y + 255.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PushApartTest,
    ::testing::Values(PushCase{500.0f, 540.0f, 0.0f, 6, -6.0f, 6.0f},   // other on the right
                      PushCase{540.0f, 500.0f, 0.0f, 6, 6.0f, -6.0f},   // other on the left
                      PushCase{500.0f, 500.0f, 0.0f, 10, 10.0f, -10.0f},  // equal: caller right
                      PushCase{500.0f, 560.0f, 0.0f, 6, -6.0f, 6.0f},   // 1 px overlap
                      PushCase{500.0f, 561.0f, 0.0f, 6, 0.0f, 0.0f},    // edges touch
                      PushCase{500.0f, 439.0f, 0.0f, 6, 0.0f, 0.0f},    // edges touch, left
                      PushCase{500.0f, 520.0f, 205.0f, 6, -6.0f, 6.0f},  // 1 px overlap above
                      PushCase{500.0f, 520.0f, 206.0f, 6, 0.0f, 0.0f}));  // clear above

TEST_F(PhysicsTest, PushApartAppliesNoWallThatTheNextBoundsStepDoes) {
  gCameraX = 0.0f;
  Place(0, CHARACTER_ARKEL, 32.0f);
  Place(1, CHARACTER_ARKEL, 40.0f);
  PushFightersApart(1, 6);
  EXPECT_FLOAT_EQ(Centre(0), 26.0f);
  UpdateFighter(0);
  EXPECT_FLOAT_EQ(Centre(0), 30.0f);
}

struct BoundsCase {
  int32_t character;
  float centre;
  float otherCentre;
  float cameraX;
  float expected;
};

class BoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsTest, KeepsCentreInsideWallsAndScreen) {
  const BoundsCase& c = GetParam();
  Place(0, c.character, c.centre);
  Place(1, CHARACTER_MIRUN, c.otherCentre);
  gCameraX = c.cameraX;
  UpdateFighter(0);
  EXPECT_FLOAT_EQ(Centre(0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WallsAndEdges, BoundsTest,
    ::testing::Values(
        BoundsCase{A, 20.0f, 500.0f, 0.0f, 30.0f},     // left wall
        BoundsCase{A, 30.5f, 500.0f, 0.0f, 30.5f},     // inside
        BoundsCase{A, 20.0f, 30.0f, 0.0f, 31.0f},      // opponent at the wall
        BoundsCase{A, 30.5f, 25.0f, 0.0f, 31.0f},      // opponent past the wall
        BoundsCase{A, 31.0f, 30.0f, 0.0f, 31.0f},
        BoundsCase{A, 1260.0f, 800.0f, 640.0f, 1250.0f},  // right wall
        BoundsCase{M, 1260.0f, 800.0f, 640.0f, 1250.0f},
        BoundsCase{A, 1260.0f, 1250.0f, 640.0f, 1249.0f},  // opponent at the wall
        BoundsCase{A, 1249.5f, 1255.0f, 640.0f, 1249.0f},
        BoundsCase{A, 1249.0f, 1250.0f, 640.0f, 1249.0f},
        BoundsCase{A, 950.0f, 500.0f, 300.0f, 910.0f},  // right screen edge
        BoundsCase{M, 320.0f, 800.0f, 300.0f, 330.0f},  // left screen edge
        BoundsCase{A, 600.0f, 800.0f, 300.0f, 600.0f}));

}  // namespace

namespace {

TEST_F(PhysicsTest, UpdateOpensWithTheGaugeLevelSoundAndTicks) {
  Fighter& f = gFighters[0];
  f.gauge = 120.0f;
  gPrevGauge[0] = 90;
  f.animTick = 99;
  f.crouching = 1;
  f.crouchLevel = 3;
  UpdateFighter(0);
  EXPECT_EQ(TakePlayedSounds(), std::vector<int>{SoundHandle(8)});
  EXPECT_EQ(gPrevGauge[0], 120);
  EXPECT_EQ(f.animTick, 0);
  EXPECT_EQ(f.crouchLevel, 4);
  UpdateFighter(0);
  EXPECT_TRUE(TakePlayedSounds().empty());
  EXPECT_EQ(f.animTick, 1);
  EXPECT_EQ(f.crouchLevel, 4);
}

}  // namespace
