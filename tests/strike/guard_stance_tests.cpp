// The guard stance rule, alone and at a contact.
#include <gtest/gtest.h>

#include "app/input.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/strike.h"
#include "strike_fixture.h"

namespace {

// Player 1 defends; it faces left, so holding away is +1.
struct StanceCase {
  const char* name;
  // Any nonzero move frame of fighter 0 counts as a threat that lets the defender take a stance;
  // the NoThreat row has 0 here and no live shot.
  int32_t opponentMoveFrame;
  int32_t projectileAge;  // of slot 42, whoever owns it
  int32_t horizontal;
  int32_t facingLeft;
  int32_t hitStun;
  int32_t moveFrame;
  int32_t airborne;
  int32_t crouching;
  // The stance left from an earlier update. StanceNeverCleared shows it is kept with no threat and
  // no input; StanceRetakenCrouching shows 1 is overwritten by 2.
  int32_t stanceBefore;
  // 0 for no stance, 1 standing, 2 crouching.
  int32_t expected;
};

// Rows follow the field order. Holding away with a threat gives 1, or 2 when crouching. Hit stun,
// an own move or being airborne each leave the stance at 0.
const StanceCase kStanceCases[] = {
    {"StandingHoldAway", 3, 0, 1, 1, 0, 0, 0, 0, 0, 1},
    {"CrouchingHoldAway", 3, 0, 1, 1, 0, 0, 0, 1, 0, 2},
    {"FacingRightHoldsLeft", 3, 0, -1, 0, 0, 0, 0, 0, 0, 1},
    {"HoldingTowardDoesNotGuard", 3, 0, -1, 1, 0, 0, 0, 0, 0, 0},
    {"NeutralDoesNotGuard", 3, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {"NoThreat", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
    {"ShotInFlightIsAThreat", 0, 1, 1, 1, 0, 0, 0, 0, 0, 1},
    {"InHitStun", 3, 0, 1, 1, 2, 0, 0, 0, 0, 0},
    {"InOwnMove", 3, 0, 1, 1, 0, 4, 0, 0, 0, 0},
    {"InTheAir", 3, 0, 1, 1, 0, 0, 1, 0, 0, 0},
    {"StanceNeverCleared", 0, 0, 0, 1, 0, 0, 0, 0, 2, 2},
    {"StanceRetakenCrouching", 3, 0, 1, 1, 0, 0, 0, 1, 1, 2},
};

class GuardStance : public StrikeTest, public ::testing::WithParamInterface<StanceCase> {};

TEST_P(GuardStance, FollowsTheRule) {
  const StanceCase& c = GetParam();
  gFighters[0].moveFrame = c.opponentMoveFrame;
  gProjectiles[42].age = c.projectileAge;
  gProjectiles[42].owner = 1;  // one's own shot counts too
  gPlayerInput[1].horizontal = c.horizontal;
  Fighter& d = gFighters[1];
  d.facingLeft = c.facingLeft;
  d.hitStun = c.hitStun;
  d.moveFrame = c.moveFrame;
  d.airborne = c.airborne;
  d.crouching = c.crouching;
  d.guardStance = c.stanceBefore;
  UpdateGuardStance(1);
  EXPECT_EQ(d.guardStance, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuardStance, ::testing::ValuesIn(kStanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Indexes 2 and -1 touch neither fighter, so both stances keep the 0 that SetUp leaves.
TEST_F(GuardStance, BadDefenderIndexIsIgnored) {
  UpdateGuardStance(2);
  UpdateGuardStance(-1);
  EXPECT_EQ(gFighters[0].guardStance, 0);
  EXPECT_EQ(gFighters[1].guardStance, 0);
}

// At a contact the stance is taken first, then the guard decision reads it.
struct HoldAwayCase {
  const char* name;
  int32_t guardType;
  int32_t crouching;
  bool guarded;
};

// Standing guards mid and high, crouching guards mid and low, and type 4 is guarded by neither.
const HoldAwayCase kHoldAwayCases[] = {
    {"MidStanding", 0, 0, true},  {"MidCrouching", 0, 1, true}, {"LowStanding", 1, 0, false},
    {"LowCrouching", 1, 1, true}, {"HighStanding", 2, 0, true}, {"HighCrouching", 2, 1, false},
    {"Unblockable", 4, 0, false},
};

class HoldAway : public StrikeTest, public ::testing::WithParamInterface<HoldAwayCase> {};

TEST_P(HoldAway, GuardsByStance) {
  const HoldAwayCase& c = GetParam();
  ArmAttack(0);
  gFighters[0].guardType = c.guardType;
  gFighters[1].crouching = c.crouching;
  gPlayerInput[1].horizontal = 1;
  ResolveStrike(0);
  // The stance is set even when the hit lands, since ResolveStrike takes it before deciding.
  EXPECT_EQ(gFighters[1].guardStance, c.crouching ? 2 : 1);
  // 22 is ArmAttack's guardStunGiven; a hit instead adds one to the combo count.
  EXPECT_EQ(gFighters[1].guardStun, c.guarded ? 22 : 0);
  EXPECT_EQ(gFighters[1].comboCount, c.guarded ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldAway, ::testing::ValuesIn(kHoldAwayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Airborne, the victim takes no stance and is hit despite holding away.
TEST_F(GuardStance, AirborneVictimHoldingAwayIsHit) {
  ArmAttack(0);
  gFighters[1].airborne = 1;
  gPlayerInput[1].horizontal = 1;
  ResolveStrike(0);
  EXPECT_EQ(gFighters[1].guardStance, 0);
  EXPECT_EQ(gFighters[1].comboCount, 1);
}

}  // namespace
