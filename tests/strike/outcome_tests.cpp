// What a contact does: the guard decision by guard type, stance and window,
// and the steps of a hit, a guard and a just-defend.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/strike.h"
#include "platform/testing.h"
#include "strike_fixture.h"

namespace {

enum Result { HIT, GUARD, JUST_DEFEND };

struct DecisionCase {
  const char* name;
  int32_t guardType;
  // Guard stance as set before contact: 0 none, 1 standing, 2 crouching.
  int32_t stance;
  // Just-defend window: 0 none, 1 a forward tap, 2 a down tap, as the row names show.
  int32_t window;
  Result expected;
};

// A forward tap just-defends mid, high and unblockable attacks, and a down tap only low ones. A
// window that does not fit the type falls back to the stance, which guards as in the stance tests.
// No stance guards type 4.
const DecisionCase kDecisionCases[] = {
    {"MidOpen", 0, 0, 0, HIT},
    {"MidStanding", 0, 1, 0, GUARD},
    {"MidCrouching", 0, 2, 0, GUARD},
    {"MidForwardTap", 0, 0, 1, JUST_DEFEND},
    {"MidForwardTapBeatsStance", 0, 2, 1, JUST_DEFEND},
    {"MidDownTapCountsForNothing", 0, 0, 2, HIT},
    {"MidDownTapWithStance", 0, 1, 2, GUARD},
    {"LowStanding", 1, 1, 0, HIT},
    {"LowCrouching", 1, 2, 0, GUARD},
    {"LowDownTap", 1, 0, 2, JUST_DEFEND},
    {"LowDownTapBeatsStance", 1, 2, 2, JUST_DEFEND},
    {"LowForwardTapCountsForNothing", 1, 0, 1, HIT},
    {"LowForwardTapWithCrouch", 1, 2, 1, GUARD},
    {"HighStanding", 2, 1, 0, GUARD},
    {"HighCrouching", 2, 2, 0, HIT},
    {"HighForwardTap", 2, 0, 1, JUST_DEFEND},
    {"HighForwardTapOverCrouch", 2, 2, 1, JUST_DEFEND},
    {"HighDownTap", 2, 0, 2, HIT},
    {"UnblockableStanding", 4, 1, 0, HIT},
    {"UnblockableCrouching", 4, 2, 0, HIT},
    {"UnblockableDownTap", 4, 2, 2, HIT},
    {"UnblockableForwardTap", 4, 0, 1, JUST_DEFEND},
};

class Decision : public StrikeTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(Decision, GivesTheTypesStopAndStun) {
  const DecisionCase& c = GetParam();
  ArmAttack(0);
  Fighter& a = gFighters[0];
  Fighter& v = gFighters[1];
  a.guardType = c.guardType;
  a.moveLevel = 5.0f;  // guarded hits cost a quarter
  v.guardStance = c.stance;
  v.justDefendWindow = c.window;
  ResolveStrike(0);

  // Each outcome clears attackLive; if this assert fails, no contact was made and the checks below
  // would mislead.
  ASSERT_EQ(a.attackLive, 0);
  switch (c.expected) {
    case HIT:
      // Hit stop comes from ArmAttack's hitStopOnHit 11, hitStopOnGuard 12 or justDefendFreeze 13,
      // depending on the outcome.
      EXPECT_EQ(gHitStop, 11);
      EXPECT_EQ(v.hitStun, 21);
      EXPECT_EQ(v.guardStun, 0);
      EXPECT_EQ(v.comboCount, 1);
      // Damage 1500 is attackPower 1000 times damageFactor 1.5.
      EXPECT_EQ(v.life, 20000.0f - 1500.0f);
      EXPECT_EQ(v.justDefendTimer, 0);
      break;
    case GUARD:
      EXPECT_EQ(gHitStop, 12);
      EXPECT_EQ(v.hitStun, 0);
      EXPECT_EQ(v.guardStun, 22);
      EXPECT_EQ(v.comboCount, 0);
      // A guard at move level 5 costs a quarter: 1500 / 4 = 375.
      EXPECT_EQ(v.life, 20000.0f - 375.0f);
      EXPECT_EQ(v.justDefendTimer, 0);
      break;
    case JUST_DEFEND:
      EXPECT_EQ(gHitStop, 13);
      EXPECT_EQ(v.hitStun, 0);
      EXPECT_EQ(v.guardStun, 0);
      EXPECT_EQ(v.comboCount, 0);
      EXPECT_EQ(v.life, 20000.0f);
      // The freeze value 13 also becomes the victim's just-defend timer.
      EXPECT_EQ(v.justDefendTimer, 13);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Decision, ::testing::ValuesIn(kDecisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Arms player 0's attack in SetUp, so each test starts with a live mid contact. a and v name the
// global fighters; SetUp clears them in place, so the references stay valid when a test calls
// SetUp again.
class Outcome : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    ArmAttack(0);
  }
  Fighter& a = gFighters[0];
  Fighter& v = gFighters[1];
};

// ---- Contact steps common to all three ---------------------------------------

TEST_F(Outcome, ContactStepsOnAHit) {
  a.gauge = 10.0f;
  v.gauge = 20.0f;
  a.drawInFront = 0;
  v.drawInFront = 1;
  v.travelDirX = -1;
  a.sparkType = 3;
  a.impactEffect = 1;
  ResolveStrike(0);

  EXPECT_EQ(a.attackLive, 0);
  EXPECT_EQ(v.pushSlide, 6);  // attacker faces right
  EXPECT_EQ(a.pushSlide, 0);
  // moveOnContact 9 replaces move 7 while the move frame 5 runs on.
  EXPECT_EQ(a.moveId, 9);
  EXPECT_EQ(a.moveFrame, 5);
  // After contact the attacker is drawn in front and the victim behind.
  EXPECT_EQ(a.drawInFront, 1);
  EXPECT_EQ(v.drawInFront, 0);
  EXPECT_EQ(v.travelDirX, 0);
  // The attacker gains gaugeGainOnContact 3 and the victim gains victimGaugeOnHit 2.
  EXPECT_EQ(a.gauge, 13.0f);
  EXPECT_EQ(v.gauge, 22.0f);
  EXPECT_EQ(v.hitReaction, 4);
  EXPECT_EQ(gLastStrikeDamage, 1500);
  // Slot 12 is the attack's hitSound.
  EXPECT_EQ(PlayedSoundSlots(), std::vector<int32_t>{12});
  // Impact at the contact point less 100, slash spark of row 3 at it.
  EXPECT_EQ(LiveCount(gImpactEffects), 1);
  // The contact point 305, 735 is the middle of the overlap between the attack box (x 250..310, y
  // 710..760) and body box 0 (x 300..400, y 610..930).
  EXPECT_EQ(gImpactEffects[0].x, 205);
  EXPECT_EQ(gImpactEffects[0].y, 635);
  // Spark type 3 lands in row index 2; type 0 spawns none, as SilentHitSpawnsNothingExtra shows.
  EXPECT_EQ(LiveCount(gSlashSparks[2]), 1);
  EXPECT_EQ(gSlashSparks[2][0].x, 305);
  EXPECT_EQ(gSlashSparks[2][0].y, 735);
  EXPECT_EQ(gSlashSparks[2][0].facing, 0);
}

TEST_F(Outcome, AttackerFacingLeftPushesTheVictimLeft) {
  // Player 0's armed attack is dropped so that only player 1's strike resolves.
  a.attackLive = 0;
  ArmAttack(1);
  ResolveStrike(1);
  EXPECT_EQ(gFighters[0].pushSlide, -6);
  EXPECT_EQ(gFighters[0].comboCount, 1);
}

TEST_F(Outcome, SilentHitSpawnsNothingExtra) {
  a.hitSound = 0;
  a.sparkType = 0;
  a.impactEffect = 0;
  ResolveStrike(0);
  EXPECT_TRUE(kit::testing::SoundLog().empty());
  EXPECT_EQ(LiveCount(gImpactEffects), 0);
  for (const auto& row : gSlashSparks) EXPECT_EQ(LiveCount(row), 0);
}

TEST_F(Outcome, SparkTypeBeyondTheRowsSpawnsNothing) {
  // Type n would use row n - 1, so this points past the last row; the hit still lands but no spark
  // spawns.
  a.sparkType = SLASH_SPARK_ROWS + 1;
  ResolveStrike(0);
  EXPECT_EQ(v.comboCount, 1);
  for (const auto& row : gSlashSparks) EXPECT_EQ(LiveCount(row), 0);
}

// ---- Screen-edge push-back ------------------------------------------------

struct EdgeCase {
  const char* name;
  int attacker;
  float victimX;  // the victim's centre is victimX + 144
  // Below 3, a cornered victim sends the attacker back 12; from 3 up, only 6. The 2.9 and 3.0 rows
  // bound the threshold.
  float moveLevel;
  // The victim's slide: pushGiven 6 away from the attacker, or 0 when cornered.
  int32_t victimSlide;
  int32_t attackerSlide;
};

// Camera at 100: the view spans 100..740.
const EdgeCase kEdgeCases[] = {
    {"RightVictimClearOfEdge", 0, 456.0f, 1.0f, 6, 0},      // centre 600 + 40 = 640
    {"RightVictimCorneredLight", 0, 557.0f, 1.0f, 0, -12},  // centre 701 + 40 > 740
    {"RightVictimCorneredHeavy", 0, 557.0f, 3.0f, 0, -6},
    {"RightVictimOffScreen", 0, 700.0f, 2.9f, 0, -12},
    {"LeftVictimClearOfEdge", 1, -4.0f, 1.0f, -6, 0},  // centre 140 - 40 = 100
    {"LeftVictimCorneredLight", 1, -5.0f, 1.0f, 0, 12},
    {"LeftVictimCorneredHeavy", 1, -5.0f, 4.0f, 0, 6},
};

class Edge : public StrikeTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Edge, AttackerSlidesBackForACorneredVictim) {
  const EdgeCase& c = GetParam();
  // A victim counts as cornered when its centre lies more than 40 past the view edge: on the right
  // 701 + 40 = 741 > 740, on the left 139 - 40 = 99 < 100.
  gCameraX = 100.0f;
  Fighter& a = gFighters[c.attacker];
  Fighter& v = gFighters[1 - c.attacker];
  v.x = c.victimX;
  // The attacker stands 200 px toward its own side so ArmAttack's box reaches the victim.
  a.x = c.attacker == 0 ? c.victimX - 200.0f : c.victimX + 200.0f;
  ArmAttack(c.attacker);
  a.moveLevel = c.moveLevel;
  ResolveStrike(c.attacker);
  ASSERT_EQ(a.attackLive, 0);
  EXPECT_EQ(v.pushSlide, c.victimSlide);
  EXPECT_EQ(a.pushSlide, c.attackerSlide);
}

INSTANTIATE_TEST_SUITE_P(Cases, Edge, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Hit steps -------------------------------------------------------------

TEST_F(Outcome, LaunchLiftsAGroundedVictimOnce) {
  // launchSpeed lifts the grounded victim: vy 20, airborne, down counter 1, and recovery blocked
  // from noAirRecovery. launchSpeed itself is spent.
  a.launchSpeed = 20;
  a.airHitSpeed = 9;
  a.noAirRecovery = 1;
  a.moveLevel = 1.0f;
  ResolveStrike(0);
  EXPECT_EQ(v.vy, 20.0f);
  EXPECT_EQ(v.airborne, 1);
  EXPECT_EQ(v.downCounter, 1);
  EXPECT_EQ(v.recoveryBlocked, 1);
  EXPECT_EQ(a.launchSpeed, 0);
  EXPECT_EQ(a.airHitSpeed, 9);  // the lift is not also an air hit
}

// Without a launch, a grounded victim keeps its vy and recoveryBlocked, and no down count is
// added, even at level 4.
TEST_F(Outcome, GroundedVictimWithoutLaunchStaysDown) {
  v.vy = -2.0f;
  v.recoveryBlocked = 1;
  a.moveLevel = 4.0f;
  ResolveStrike(0);
  EXPECT_EQ(v.airborne, 0);
  EXPECT_EQ(v.vy, -2.0f);
  EXPECT_EQ(v.downCounter, 0);
  EXPECT_EQ(v.recoveryBlocked, 1);
}

struct AirHitCase {
  const char* name;
  int32_t airHitSpeed;
  float moveLevel;
  int32_t noAirRecovery;
  int32_t downCounter;
  int32_t recoveryBlocked;
};

// Level 2.5 knocks an airborne victim down and 2.0 does not; an air-hit speed of zero still
// overwrites vy.
const AirHitCase kAirHitCases[] = {
    {"LightKeepsItUp", 8, 2.0f, 0, 0, 0},
    {"HeavyKnocksDown", 8, 2.5f, 0, 1, 0},
    {"ZeroSpeedStillSet", 0, 1.0f, 1, 0, 1},
};

class AirHit : public Outcome, public ::testing::WithParamInterface<AirHitCase> {};

TEST_P(AirHit, SetsSpeedKnockDownAndRecovery) {
  const AirHitCase& c = GetParam();
  v.airborne = 1;
  v.vy = -7.0f;
  // Starts opposite to the expected value, so the test shows noAirRecovery overwrites it either
  // way.
  v.recoveryBlocked = 1 - c.recoveryBlocked;
  a.airHitSpeed = c.airHitSpeed;
  a.moveLevel = c.moveLevel;
  a.noAirRecovery = c.noAirRecovery;
  ResolveStrike(0);
  EXPECT_EQ(v.vy, static_cast<float>(c.airHitSpeed));
  EXPECT_EQ(a.airHitSpeed, 0);
  EXPECT_EQ(v.downCounter, c.downCounter);
  EXPECT_EQ(v.recoveryBlocked, c.recoveryBlocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, AirHit, ::testing::ValuesIn(kAirHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Outcome, HighLauncherOnlyForHighAttacks) {
  // The first strike is mid, so the launcher does nothing; the second, as high (type 2), gives vy
  // 35 and a down count.
  a.highLauncher = 1;
  ResolveStrike(0);  // mid
  EXPECT_EQ(v.airborne, 0);
  EXPECT_EQ(v.launched, 0);

  // Reset the combo and re-arm, since the first strike consumed attackLive.
  v.comboCount = 0;
  a.attackLive = 1;
  a.guardType = 2;
  ResolveStrike(0);
  EXPECT_EQ(v.airborne, 1);
  EXPECT_EQ(v.launched, 1);
  EXPECT_EQ(v.vy, 35.0f);
  EXPECT_EQ(v.downCounter, 1);
}

TEST_F(Outcome, FollowUpMoveStartsOnMidAndUnblockableHits) {
  // Types 0 and 4 start the follow-up at frame 1; types 1 and 2 keep the contact move 9.
  for (int32_t type : {0, 4}) {
    SetUp();
    a.guardType = type;
    a.followUpMove = 15;
    ResolveStrike(0);
    EXPECT_EQ(a.moveId, 15) << type;
    EXPECT_EQ(a.moveFrame, 1) << type;
  }
  for (int32_t type : {1, 2}) {
    SetUp();
    a.guardType = type;
    a.followUpMove = 15;
    ResolveStrike(0);
    EXPECT_EQ(a.moveId, 9) << type;  // the contact move, frame running on
    EXPECT_EQ(a.moveFrame, 5) << type;
  }
}

TEST_F(Outcome, FollowUpMoveNotStartedOnAGuard) {
  a.followUpMove = 15;
  // Stance 1 guards this mid attack, so the follow-up never starts.
  v.guardStance = 1;
  ResolveStrike(0);
  EXPECT_EQ(a.moveId, 9);
  EXPECT_EQ(a.moveFrame, 5);
}

struct GrabCase {
  const char* name;
  int32_t attackerFacingLeft;
  int32_t victimWidth;
  // expectedX is the attacker's x plus half its width, less a quarter of the victim's width when
  // facing right. When facing left it is less the full width plus a quarter. Integer division
  // applies (480 / 4 = 120).
  float expectedX;
};

// Attacker at x 100, width 288 (half 144); the victim is pulled in front.
const GrabCase kGrabCases[] = {
    {"FacingRight", 0, 288, 100.0f + 144 - 72},
    {"FacingRightOddQuarter", 0, 290, 100.0f + 144 - 72},  // 290 / 4 = 72
    {"FacingLeft", 1, 288, 100.0f + 144 - 288 + 72},
    {"FacingLeftMirun", 1, 480, 100.0f + 144 - 480 + 120},
};

class Grab : public Outcome, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(Grab, TakesTheComboCountAndPullsTheVictim) {
  const GrabCase& c = GetParam();
  a.facingLeft = c.attackerFacingLeft;
  // The victim stands where the attack box reaches it in either facing.
  SetAttackBox(0, 0, -1000, 1000, 100, 150);
  v.spriteWidth = c.victimWidth;
  v.spriteHeight = 448;
  v.airborne = 1;
  v.vy = 3.0f;
  v.downCounter = 4;
  v.crouching = 1;
  v.comboCount = 2;
  v.y = 400.0f;
  a.grabComboCount = 1;
  ResolveStrike(0);

  // The victim's count of 2 gains this hit to become 3, and the attacker's grabComboCount takes
  // that value.
  EXPECT_EQ(v.comboCount, 3);
  EXPECT_EQ(a.grabComboCount, 3);
  EXPECT_EQ(v.airborne, 0);
  EXPECT_EQ(v.vy, 0.0f);
  EXPECT_EQ(v.downCounter, 0);
  EXPECT_EQ(v.crouching, 0);
  // Grounded and standing, placed so that y + height is 930, the same bottom as the fixture's
  // fighters (610 + 320).
  EXPECT_EQ(v.y, 930.0f - 448.0f);
  EXPECT_EQ(v.x, c.expectedX);
  // The grab's own damage is already scaled by its count: 1500 x 0.91.
  EXPECT_EQ(v.life, 20000.0f - 1365.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Grab, ::testing::ValuesIn(kGrabCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Outcome, GrabFlagIgnoredByHighAttacks) {
  a.guardType = 2;
  a.grabComboCount = 1;
  v.comboCount = 2;
  ResolveStrike(0);
  EXPECT_EQ(a.grabComboCount, 1);
  EXPECT_EQ(v.x, 300.0f);
  EXPECT_EQ(v.life, 20000.0f - 1455.0f);  // grab count 1: x 0.97
}

TEST_F(Outcome, ComboOfSeveralHitsScalesFromTheFifth) {
  // Hits 1 to 4 each take the full 1500; scaling starts with hit 5: 14000 - 1193 = 12807.
  const float lifeBefore[] = {20000, 18500, 17000, 15500, 14000, 12807};
  for (int hit = 0; hit < 6; ++hit) {
    EXPECT_EQ(v.life, lifeBefore[hit]) << hit;
    a.attackLive = 1;  // the move script re-arms the attack
    ResolveStrike(0);
    EXPECT_EQ(v.comboCount, hit + 1);
  }
  // Hit 5 at 14000 (ratio just below 0.7): T(1455 x 0.82) = 1193; hit 6
  // 12807 / 20000: T(1410 x (1 - 0.35965 x 0.6)).
  EXPECT_EQ(v.life, 12807.0f - 1105.0f);
}

// ---- Guard steps -----------------------------------------------------------

TEST_F(Outcome, GuardStepsBelowLevelFive) {
  // Crouching guards the mid attack.
  v.guardStance = 2;
  v.gauge = 5.0f;
  v.hitReaction = 3;
  // Just below level 5, so the guard costs no life.
  a.moveLevel = 4.9f;
  a.sparkType = 1;
  a.impactEffect = 1;
  ResolveStrike(0);

  EXPECT_EQ(PlayedSoundSlots(), std::vector<int32_t>{21});
  // The victim gains victimGaugeOnGuard 1 and the attacker gains 3; hitReaction is not set on a
  // guard.
  EXPECT_EQ(v.gauge, 6.0f);
  EXPECT_EQ(a.gauge, 3.0f);
  EXPECT_EQ(gHitStop, 12);
  EXPECT_EQ(v.guardStun, 22);
  EXPECT_EQ(v.life, 20000.0f);
  EXPECT_EQ(v.hitReaction, 3);
  EXPECT_EQ(v.pushSlide, 6);
  EXPECT_EQ(a.moveId, 9);
  // Guard spark at the victim's front (x 300 + push box left 97, it faces
  // left) less 64, and the contact height less 64; nothing else spawns.
  EXPECT_EQ(LiveCount(gGuardSparks), 1);
  EXPECT_EQ(gGuardSparks[0].x, 333);
  EXPECT_EQ(gGuardSparks[0].y, 671);
  EXPECT_EQ(gGuardSparks[0].facing, 0);
  EXPECT_EQ(LiveCount(gImpactEffects), 0);
  EXPECT_EQ(LiveCount(gSlashSparks[0]), 0);
}

TEST_F(Outcome, GuardedHeavyMoveCostsAQuarterTruncated) {
  v.guardStance = 1;
  v.comboCount = 5;  // counted as it stands: a guard adds no hit
  a.moveLevel = 5.0f;
  ResolveStrike(0);
  EXPECT_EQ(v.comboCount, 5);
  // Damage is 1455 here; a quarter of it, 363.75, is truncated to 363.
  EXPECT_EQ(gLastStrikeDamage, 1455);
  EXPECT_EQ(v.life, 20000.0f - 363.0f);
}

TEST_F(Outcome, GuardWithoutSoundPlaysNothing) {
  v.guardStance = 1;
  a.guardSound = 0;
  ResolveStrike(0);
  EXPECT_TRUE(kit::testing::SoundLog().empty());
}

TEST_F(Outcome, GuardSparkAtARightFacingVictimsFront) {
  a.attackLive = 0;
  ArmAttack(1);
  gFighters[0].guardStance = 1;
  // x 100.9 truncates to 100. The front of a right-facing victim is x + pushBoxRight 158, and less
  // 64 gives 194.
  gFighters[0].x = 100.9f;
  ResolveStrike(1);
  EXPECT_EQ(gGuardSparks[0].x, 100 + 158 - 64);
}

// ---- Just-defend steps -----------------------------------------------------

TEST_F(Outcome, JustDefendOfAMidAttack) {
  v.justDefendWindow = 1;
  v.gauge = 1.0f;
  v.forwardTapTimer = 3;
  v.downTapTimer = 5;
  a.pushSlide = 4;
  // All nine motion entries are 1, so the test shows that only entry 2 is cleared.
  for (int32_t k = 0; k < 9; ++k) gMotionProgress[1][k] = 1;
  ResolveStrike(0);

  EXPECT_EQ(PlayedSoundSlots(), std::vector<int32_t>{5});
  EXPECT_EQ(v.gauge, 5.0f);
  // The victim gains 4 (from 1 to 5) while the attacker still gains its 3.
  EXPECT_EQ(a.gauge, 3.0f);
  EXPECT_EQ(gMotionProgress[1][2], 0);
  EXPECT_EQ(gMotionProgress[1][1], 1);
  EXPECT_EQ(gMotionProgress[1][3], 1);
  // Both slides are zeroed, including the attacker's own 4.
  EXPECT_EQ(a.pushSlide, 0);
  EXPECT_EQ(v.pushSlide, 0);
  // A mid just-defend sets the forward-tap timer to 24 and leaves the down-tap timer.
  EXPECT_EQ(v.forwardTapTimer, 24);
  EXPECT_EQ(v.downTapTimer, 5);
  EXPECT_EQ(v.crouching, 0);
  EXPECT_EQ(a.moveId, 9);
  EXPECT_EQ(LiveCount(gJustDefendSparks), 1);
  // The spark sits at the victim's front, 300 + pushBoxLeft 97 = 397, at contact height 735,
  // facing the victim's way.
  EXPECT_EQ(gJustDefendSparks[0].x, 397);
  EXPECT_EQ(gJustDefendSparks[0].y, 735);
  EXPECT_EQ(gJustDefendSparks[0].facing, 1);
}

TEST_F(Outcome, JustDefendOfALowAttackCrouches) {
  a.guardType = 1;
  v.justDefendWindow = 2;
  v.forwardTapTimer = 3;
  ResolveStrike(0);
  // A low just-defend sets the down-tap timer to 24 and crouches the victim instead.
  EXPECT_EQ(v.downTapTimer, 24);
  EXPECT_EQ(v.forwardTapTimer, 3);
  EXPECT_EQ(v.crouching, 1);
}

TEST_F(Outcome, JustDefendCancelsTheCornerPushBack) {
  // With the camera at 0, the victim's centre 744 + 40 passes the 640 edge, so without the
  // just-defend the attacker would slide back.
  gCameraX = 0.0f;
  v.x = 600.0f;
  a.x = 400.0f;
  v.justDefendWindow = 1;
  ResolveStrike(0);
  ASSERT_EQ(a.attackLive, 0);
  EXPECT_EQ(a.pushSlide, 0);
  EXPECT_EQ(v.pushSlide, 0);
}

struct AirDefendCase {
  const char* name;
  int attacker;
  float vy;
  float expectedVy;
  int32_t expectedSlide;
};

// Only a falling victim (vy below 0) bounces to vy 5 and slides 3 away from the attacker; rising
// or at the peak, it keeps its vy and gets no slide.
const AirDefendCase kAirDefendCases[] = {
    {"FallingBouncesAwayFromRightFacer", 0, -1.0f, 5.0f, -3},
    {"FallingBouncesAwayFromLeftFacer", 1, -0.5f, 5.0f, 3},
    {"RisingKeepsItsSpeed", 0, 2.0f, 2.0f, 0},
    {"AtThePeakKeepsItsSpeed", 0, 0.0f, 0.0f, 0},
};

class AirDefend : public StrikeTest, public ::testing::WithParamInterface<AirDefendCase> {};

TEST_P(AirDefend, BouncesOnlyWhenFalling) {
  const AirDefendCase& c = GetParam();
  ArmAttack(c.attacker);
  Fighter& v = gFighters[1 - c.attacker];
  v.airborne = 1;
  v.vy = c.vy;
  v.justDefendWindow = 1;
  ResolveStrike(c.attacker);
  EXPECT_EQ(v.vy, c.expectedVy);
  EXPECT_EQ(v.pushSlide, c.expectedSlide);
  EXPECT_EQ(v.justDefendTimer, 13);
}

INSTANTIATE_TEST_SUITE_P(Cases, AirDefend, ::testing::ValuesIn(kAirDefendCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
