// Damage formulas: exact integers for the combo, grab, super-shot, light
// starter, life and launch scalings, each truncated after its step.
#include <gtest/gtest.h>

#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/strike.h"
#include "strike_fixture.h"

namespace {

// Case row for ComputeStrikeDamage: the inputs are written into attacker slot 1 and victim slot 0
// before the call, and expected is the exact integer that both the return value and
// gLastStrikeDamage must hold.
struct StrikeDamageCase {
  const char* name;
  float base;
  float attackPower;
  int32_t comboCount;      // the victim's, this hit already counted
  int32_t grabComboCount;  // the attacker's
  int32_t superShots;
  float moveLevel;
  int32_t lightStarter;
  float life;
  float maxLife;
  int32_t launched;
  int expected;
};

// The expected values trace the combo scaling on base x power = 1500: hits one to four are full,
// each later hit takes three percent off (fifth 0.97 gives 1455, twentieth 0.52 gives 780,
// thirty-fifth 0.07 gives 105), and from the thirty-sixth on the result stays at 60. A nonzero
// grab count replaces the victim's count, so a grab count of 3 gives 0.91 and 1365. Life at half
// scales by 0.7 (1050), and at a quarter by 0.55 (825).
const StrikeDamageCase kStrikeCases[] = {
    {"FirstHitFull", 1.5f, 1000, 1, 0, 0, 1, 0, 20000, 20000, 0, 1500},
    {"FourthHitFull", 1.5f, 1000, 4, 0, 0, 1, 0, 20000, 20000, 0, 1500},
    {"FifthHit97", 1.5f, 1000, 5, 0, 0, 1, 0, 20000, 20000, 0, 1455},
    {"TwentiethHit52", 1.5f, 1000, 20, 0, 0, 1, 0, 20000, 20000, 0, 780},
    {"ThirtyFifthHit7", 1.5f, 1000, 35, 0, 0, 1, 0, 20000, 20000, 0, 105},
    {"ThirtySixthHitFloor", 1.5f, 1000, 36, 0, 0, 1, 0, 20000, 20000, 0, 60},
    {"LongComboFloor", 1.5f, 1000, 200, 0, 0, 1, 0, 20000, 20000, 0, 60},
    // The base is a float: 0.7f x 1000 is 699.99998..., cut to 699.
    {"FloatBaseTruncated", 0.7f, 1000, 1, 0, 0, 1, 0, 20000, 20000, 0, 699},
    {"MirunPower", 0.3f, 800, 1, 0, 0, 1, 0, 18000, 18000, 0, 240},
    // A grab that landed as the third hit scales by 0.91 whatever the count.
    {"GrabThirdHit", 1.5f, 1000, 20, 3, 0, 1, 0, 20000, 20000, 0, 1365},
    {"GrabFirstHit", 1.5f, 1000, 1, 1, 0, 1, 0, 20000, 20000, 0, 1455},
    {"GrabLate31", 1.5f, 1000, 1, 31, 0, 1, 0, 20000, 20000, 0, 105},
    {"GrabLate32Floor", 1.5f, 1000, 1, 32, 0, 1, 0, 20000, 20000, 0, 60},
    {"SuperShotsDivide", 1.5f, 1000, 1, 0, 3, 5.5f, 0, 20000, 20000, 0, 500},
    {"SuperShotsNeedLevelAbove5", 1.5f, 1000, 1, 0, 3, 5.0f, 0, 20000, 20000, 0, 1500},
    {"OneSuperShotNoDivide", 1.5f, 1000, 1, 0, 1, 6.0f, 0, 20000, 20000, 0, 1500},
    // 1455 / 2 = 727, then x 0.7 = 508.9 cut to 508.
    {"DivideThenLightStarter", 1.5f, 1000, 5, 0, 2, 6.0f, 1, 20000, 20000, 0, 508},
    // 1455 x 0.7 = 1018.5 -> 1018, x 0.5 -> 509.
    {"LightStarterThenLaunched", 1.5f, 1000, 5, 0, 0, 1, 1, 20000, 20000, 1, 509},
    {"HalfLife", 1.5f, 1000, 1, 0, 0, 1, 0, 10000, 20000, 0, 1050},
    {"QuarterLife", 1.5f, 1000, 1, 0, 0, 1, 0, 5000, 20000, 0, 825},
    {"MirunHalfLife", 1.5f, 1000, 1, 0, 0, 1, 0, 9000, 18000, 0, 1050},
    {"ThreeQuartersLifeUnscaled", 1.5f, 1000, 1, 0, 0, 1, 0, 15000, 20000, 0, 1500},
    // 14000 / 20000 as a float is 0.69999999, just below 0.7: scaled.
    {"SeventyPercentLifeFloatRatio", 1.5f, 1000, 1, 0, 0, 1, 0, 14000, 20000, 0, 1229},
    {"LaunchedHalf", 1.5f, 1000, 1, 0, 0, 1, 0, 20000, 20000, 1, 750},
};

// Each instantiated case runs on a fresh StrikeTest setup, so fields the case leaves alone keep
// the fixture's values.
class StrikeDamage : public StrikeTest, public ::testing::WithParamInterface<StrikeDamageCase> {};

TEST_P(StrikeDamage, MatchesFormula) {
  const StrikeDamageCase& c = GetParam();
  // Fighter 1 is the attacker and fighter 0 the victim, matching the index passed to
  // ComputeStrikeDamage below.
  Fighter& a = gFighters[1];
  Fighter& v = gFighters[0];
  a.attackPower = c.attackPower;
  a.grabComboCount = c.grabComboCount;
  a.comboSuperShots = c.superShots;
  a.moveLevel = c.moveLevel;
  a.lightStarter = c.lightStarter;
  v.comboCount = c.comboCount;
  v.life = c.life;
  v.maxLife = c.maxLife;
  v.launched = c.launched;

  // The global must carry the same value as the return, since the two are checked separately.
  EXPECT_EQ(ComputeStrikeDamage(1, c.base), c.expected);
  EXPECT_EQ(gLastStrikeDamage, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrikeDamage, ::testing::ValuesIn(kStrikeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The projectile twin: no grab branch, its own divide rule, its own result.
class ProjectileDamage : public StrikeTest {
 protected:
  // Projectile 7 is given age 3 and owner 1, so fighter 1's fields feed every shot below. The -1
  // lets a test see that the projectile path never writes the strike result.
  void SetUp() override {
    StrikeTest::SetUp();
    gProjectiles[7].age = 3;
    gProjectiles[7].owner = 1;
    gLastStrikeDamage = -1;
  }
};

TEST_F(ProjectileDamage, UsesOwnersPowerAndVictimsCombo) {
  gFighters[1].attackPower = 800.0f;
  gFighters[0].comboCount = 20;
  // 800 x 1.5 = 1200, and the victim's twentieth hit scales it by 0.52, giving 624.
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 624);  // 1200 x 0.52
  EXPECT_EQ(gLastProjectileDamage, 624);
  EXPECT_EQ(gLastStrikeDamage, -1);
}

// On a strike, a grab count of 3 would give 0.91. The shot instead uses the victim's fifth-hit
// 0.97: 1500 x 0.97 = 1455.
TEST_F(ProjectileDamage, IgnoresTheOwnersGrabCount) {
  gFighters[1].grabComboCount = 3;
  gFighters[0].comboCount = 5;
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 1455);
}

// A moveLevel of 0 would block a strike's divide, which needs a level above 5. Here only the
// shot's damageDivides flag turns 1500 into 1500 / 3 = 500.
TEST_F(ProjectileDamage, DividesBySuperShotsOnlyWhenTheShotSaysSo) {
  gFighters[1].comboSuperShots = 3;
  gFighters[1].moveLevel = 0.0f;  // no level test for shots
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 1500);
  gProjectiles[7].damageDivides = 1;
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 500);
}

// These reuse the inputs of the strike cases LightStarterThenLaunched (509) and HalfLife (1050),
// so both paths apply the victim scalings alike.
TEST_F(ProjectileDamage, SharesTheVictimScalings) {
  gFighters[1].lightStarter = 1;
  gFighters[0].comboCount = 5;
  gFighters[0].launched = 1;
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 509);
  gFighters[1].lightStarter = 0;
  gFighters[0].launched = 0;
  gFighters[0].comboCount = 1;
  gFighters[0].life = 10000.0f;
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 1050);
}

// Slots below zero or at PROJECTILE_COUNT, an owner beyond the two fighters, and attacker index 2
// all yield 0.
TEST_F(ProjectileDamage, BadSlotOrOwnerDoesNoDamage) {
  EXPECT_EQ(ComputeProjectileDamage(-1, 1.5f), 0);
  EXPECT_EQ(ComputeProjectileDamage(PROJECTILE_COUNT, 1.5f), 0);
  gProjectiles[7].owner = 5;
  EXPECT_EQ(ComputeProjectileDamage(7, 1.5f), 0);
  EXPECT_EQ(ComputeStrikeDamage(2, 1.5f), 0);
}

}  // namespace
