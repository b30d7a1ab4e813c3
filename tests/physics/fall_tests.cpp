// Gravity, the jump arc and landing.
#include <cstdint>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter_update.h"
#include "physics_fixture.h"

namespace {

struct ArcCase {
  int32_t character;
  float vy;
  bool opponentLaunched;
  int landingUpdate;
};

class JumpArcTest : public PhysicsTest, public ::testing::WithParamInterface<ArcCase> {};

// Starting on the floor with speed v and gravity g, the fighter is back at
// the floor after n updates where n v - g n (n - 1) / 2 <= 0 first holds:
// n = 1 + 2v/g rounded up (4v/g with the half-speed fall). Touching the floor
// exactly counts as landing.
TEST_P(JumpArcTest, LandsOnTheFloorLineAtTheExpectedUpdate) {
  const ArcCase& c = GetParam();
  Place(0, c.character, 500.0f);
  Place(1, CHARACTER_ARKEL, 900.0f);
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.vy = c.vy;
  if (c.opponentLaunched) {
    gFighters[1].launched = 1;
    gFighters[1].hitStun = 1000;  // the opponent does not update here
  }
  float highest = f.y;
  for (int update = 1; update < c.landingUpdate; ++update) {
    UpdateFighter(0);
    ASSERT_EQ(f.airborne, 1) << "landed early, update " << update;
    if (f.y < highest) highest = f.y;
  }
  EXPECT_TRUE(TakePlayedSounds().empty());
  UpdateFighter(0);
  EXPECT_EQ(f.airborne, 0);
  EXPECT_EQ(f.y + f.spriteHeight, 930.0f);
  EXPECT_EQ(gFighters[1].launched, 0);  // a landing ends every launch
  EXPECT_EQ(TakePlayedSounds(), std::vector<int>{SoundHandle(17)});
  EXPECT_LT(highest, 930.0f - f.spriteHeight - 40.0f);  // it did rise
}

// arkel falls with 1.1 per update, mirun with 0.95; the jump starts at 22,
// 35 while the opponent is launched, 10 for a recovery hop.
INSTANTIATE_TEST_SUITE_P(Jumps, JumpArcTest,
                         ::testing::Values(ArcCase{CHARACTER_ARKEL, 22.0f, false, 41},
                                           ArcCase{CHARACTER_MIRUN, 22.0f, false, 48},
                                           ArcCase{CHARACTER_ARKEL, 22.0f, true, 81},
                                           ArcCase{CHARACTER_MIRUN, 22.0f, true, 94},
                                           ArcCase{CHARACTER_ARKEL, 35.0f, true, 129},
                                           ArcCase{CHARACTER_MIRUN, 10.0f, false, 23}));

struct LandingCase {
  int32_t character;
  float moveLevel;
  int32_t moveId;
  int32_t moveFrame;
  int32_t expectedMoveId;
  int32_t expectedMoveFrame;
  int32_t expectedFacingLeft;
};

class LandingTest : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, EndsLowMovesClearsJumpStateAndOlderRequests) {
  const LandingCase& c = GetParam();
  Place(0, c.character, 700.0f);
  Place(1, CHARACTER_ARKEL, 500.0f);  // on the left
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.y = 930.0f - f.spriteHeight - 3.0f;
  f.vy = -10.0f;  // 5 px down at the launched half speed
  f.facingLeft = 0;
  f.moveLevel = c.moveLevel;
  f.moveId = c.moveId;
  f.moveFrame = c.moveFrame;
  f.airDashUsed = 1;
  f.airJumpUsed = 1;
  f.dashTimer = 1000;
  f.hitStun = 5;
  f.launched = 1;
  for (int32_t slot = 0; slot < MOVE_REQUEST_SLOTS; ++slot) gMoveRequests[0][slot] = slot;
  gMoveRequests[1][5] = 9;

  UpdateFighter(0);

  EXPECT_EQ(f.airborne, 0);
  EXPECT_EQ(f.y + f.spriteHeight, 930.0f);
  EXPECT_EQ(f.moveId, c.expectedMoveId);
  EXPECT_EQ(f.moveFrame, c.expectedMoveFrame);
  EXPECT_EQ(f.facingLeft, c.expectedFacingLeft);
  EXPECT_EQ(f.airDashUsed, 0);
  EXPECT_EQ(f.airJumpUsed, 0);
  EXPECT_EQ(f.dashTimer, 0);
  EXPECT_EQ(f.hitStun, 0);
  EXPECT_EQ(f.launched, 0);
  EXPECT_EQ(gMoveRequests[0][0], 0);
  for (int32_t slot = 1; slot < MOVE_REQUEST_SLOTS; ++slot) EXPECT_EQ(gMoveRequests[0][slot], -1);
  EXPECT_EQ(gMoveRequests[1][5], 9);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, LandingTest,
    ::testing::Values(
        // The move timers run later in the same update: an ended move is
        // idle there (move id 0), a running one advances by a frame.
        // below level 5 the move ends and the fighter turns to the opponent
        LandingCase{CHARACTER_ARKEL, 4.9f, 12, 6, 0, 0, 1},
        // level 5 and above go on, facing kept
        LandingCase{CHARACTER_ARKEL, 5.0f, 27, 6, 27, 7, 0},
        LandingCase{CHARACTER_MIRUN, 5.0f, 12, 6, 12, 7, 0},
        // mirun's falling move 27 becomes its landing move 28 (the dive
        // hangs in the air before frame 15 and drops from then on)
        LandingCase{CHARACTER_MIRUN, 6.0f, 27, 15, 28, 2, 0},
        LandingCase{CHARACTER_MIRUN, 4.0f, 27, 15, 0, 0, 1}));

TEST_F(PhysicsTest, KnockDownFallLandsWithDustShakeAndHeavySound) {
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.y = 930.0f - f.spriteHeight - 1.0f;
  f.vy = -5.0f;
  f.downCounter = 1;
  gDustEffects[0].timer = 3;  // live: the dust takes the next entry
  gDustEffects[1].facing = 1;
  gDustEffects[1].kind = 4;

  UpdateFighter(0);

  EXPECT_EQ(gDustEffects[1].timer, 1);
  EXPECT_EQ(gDustEffects[1].x, 500 - 120);
  EXPECT_EQ(gDustEffects[1].y, 810);
  EXPECT_EQ(gDustEffects[1].facing, 1);  // left as it was
  EXPECT_EQ(gDustEffects[1].kind, 4);
  EXPECT_EQ(gDustEffects[2].timer, 0);
  EXPECT_EQ(gShakeYTimer, 10.0f);
  EXPECT_EQ(TakePlayedSounds(), std::vector<int>{SoundHandle(4)});
  // Landed (2), then the first grounded count of the same update.
  EXPECT_EQ(f.downCounter, 3);
}

TEST_F(PhysicsTest, KnockDownDustIsDroppedWhenEveryEntryIsLive) {
  for (EffectRecord& dust : gDustEffects) dust.timer = 2;
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.vy = -1.0f;
  f.y = 930.0f - f.spriteHeight - 0.5f;
  f.downCounter = 1;
  UpdateFighter(0);
  for (const EffectRecord& dust : gDustEffects) EXPECT_EQ(dust.timer, 2);
  EXPECT_EQ(f.downCounter, 3);
}

}  // namespace
