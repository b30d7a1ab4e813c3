// Throw connection: who can be thrown, and what a connected throw does to
// both fighters, the hit-stop, the effect lists and the sound.
#include <cstring>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle/throws.h"
#include "platform/testing.h"
#include "throws_fixture.h"

namespace {

// Attacker 0 at x 100 (attack box 0 world x 250..350, y 710..810) against
// player 1 at x 300 (body box 0 world x 320..420, y 660..860).
class ThrowConnectionTest : public ThrowTest {
 protected:
  // Each case in the tests below calls SetUp again, so this fixture state is what every tweak
  // starts from.
  void SetUp() override {
    ThrowTest::SetUp();
    // Box 0 is the only live attack box, because PlaceFighter sets every other slot far
    // off-screen.
    ArmThrow(0, 150, 100, 250, 200);
    // Only the victim's body slot 0 is set. The other slots keep PlaceFighter's -1000 edges, so
    // they overlap nothing.
    SetBodyBox(1, 0, 20, 50, 120, 250);
  }
};

// Counts the records whose timer is positive. The lists start all-zero in SetUp, so this is the
// number spawned since then.
int32_t SpawnedCount(const EffectRecord* list, int32_t count) {
  int32_t n = 0;
  for (int32_t i = 0; i < count; i++) n += list[i].timer > 0 ? 1 : 0;
  return n;
}

// Each case starts from the fixture and breaks one condition. Edges that only meet are traced from
// the boxes: body left 50 puts the body at world x 350, equal to the attack's right edge 350. That
// does not connect, while body left 49 overlaps by one unit and does. So contact needs strict
// overlap on both axes.
TEST_F(ThrowConnectionTest, ConnectsOnlyWhenTheConditionsHold) {
  struct Case {
    const char* name;
    void (*tweak)();
    bool connects;
  };
  const Case cases[] = {
      {"free grounded victim", [] {}, true},
      {"thrower not in a move", [] { gFighters[0].moveFrame = 0; }, false},
      {"attack spent", [] { gFighters[0].attackLive = 0; }, false},
      {"victim invulnerable", [] { gFighters[1].invulnerable = 1; }, false},
      {"victim in guard stun", [] { gFighters[1].guardStun = 4; }, false},
      {"victim in hit stun", [] { gFighters[1].hitStun = 1; }, false},
      {"victim airborne", [] { gFighters[1].airborne = 1; }, false},
      {"victim guarding and holding away",
       [] {
         gFighters[1].guardStance = 1;
         gFighters[1].crouching = 1;
       },
       true},
      {"body's left edge on the attack's right", [] { gFighters[1].bodyBoxLeft[0] = 50; }, false},
      {"body's right edge on the attack's left",
       [] {
         gFighters[1].bodyBoxLeft[0] = -90;
         gFighters[1].bodyBoxRight[0] = -50;
       },
       false},
      {"body's top edge on the attack's bottom", [] { gFighters[1].bodyBoxTop[0] = 200; }, false},
      {"body's bottom edge on the attack's top", [] { gFighters[1].bodyBoxBottom[0] = 100; },
       false},
      {"one unit of overlap", [] { gFighters[1].bodyBoxLeft[0] = 49; }, true},
      {"boxes apart", [] { gFighters[1].x = 600; }, false},
      {"last body box touches",
       [] {
         // Slot 9 takes over slot 0's edges, and slot 0 is moved away. A connection then proves
         // that slot 9 is checked.
         gFighters[1].bodyBoxLeft[9] = gFighters[1].bodyBoxLeft[0];
         gFighters[1].bodyBoxRight[9] = gFighters[1].bodyBoxRight[0];
         gFighters[1].bodyBoxTop[9] = gFighters[1].bodyBoxTop[0];
         gFighters[1].bodyBoxBottom[9] = gFighters[1].bodyBoxBottom[0];
         gFighters[1].bodyBoxLeft[0] = gFighters[1].bodyBoxRight[0] = -1000;
       },
       true},
      {"last attack box touches",
       [] {
         Fighter& a = gFighters[0];
         // Slot 8 takes over the box, and slot 0 is pushed far off. The throw must still connect
         // through slot 8.
         a.attackBoxLeft[8] = a.attackBoxLeft[0];
         a.attackBoxRight[8] = a.attackBoxRight[0];
         a.attackBoxTop[8] = a.attackBoxTop[0];
         a.attackBoxBottom[8] = a.attackBoxBottom[0];
         a.attackBoxLeft[0] = a.attackBoxRight[0] = -10000000;
       },
       true},
      {"facing left uses the mirrored boxes",
       [] {
         gFighters[0].facingLeft = 1;
         // Only the right-facing edges are ruined, and the mirrored ones keep ArmThrow's 150..250.
         // Connecting shows that a left-facing thrower reads the mirrored set.
         gFighters[0].attackBoxLeft[0] = gFighters[0].attackBoxRight[0] = -10000000;
       },
       true},
      {"facing left ignores the right-facing boxes",
       [] {
         gFighters[0].facingLeft = 1;
         gFighters[0].mirroredAttackBoxLeft[0] = gFighters[0].mirroredAttackBoxRight[0] = -1000000;
       },
       false},
      {"facing right ignores the mirrored boxes",
       [] { gFighters[0].attackBoxLeft[0] = gFighters[0].attackBoxRight[0] = -10000000; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Re-running SetUp restores every global the previous tweak or throw changed. The first pass
    // simply repeats the fixture's own call.
    SetUp();
    c.tweak();
    // A byte snapshot of both fighters, so a failed throw can be shown to have changed no field at
    // all.
    Fighter before[2];
    std::memcpy(before, gFighters, sizeof before);

    ResolveThrow(0);

    if (c.connects) {
      // A connection starts the victim's throw record at timer 1, spends the attack and restarts
      // the thrower's move frame at 1.
      EXPECT_EQ(1, gThrowAnims[1].timer);
      EXPECT_EQ(0, gFighters[0].attackLive);
      EXPECT_EQ(1, gFighters[0].moveFrame);
      EXPECT_EQ(1, gFighters[1].comboCount);
      EXPECT_EQ(1, SpawnedCount(gImpactEffects, IMPACT_EFFECT_COUNT));
    } else {
      EXPECT_EQ(0, std::memcmp(before, gFighters, sizeof before)) << "a fighter changed";
      EXPECT_EQ(0, gThrowAnims[0].timer);
      EXPECT_EQ(0, gThrowAnims[1].timer);
      EXPECT_EQ(0, SpawnedCount(gImpactEffects, IMPACT_EFFECT_COUNT));
    }
    // This holds whether or not the throw connects: only the victim's slot ever receives a record.
    EXPECT_EQ(0, gThrowAnims[0].timer) << "the thrower has no animation";
  }
}

TEST_F(ThrowConnectionTest, ConnectionStepsForBothFacings) {
  struct Case {
    int32_t facingLeft;
    int32_t victimPush;
    int32_t recordFacing;
    int32_t contactX;  // contact point x; y is T(709.6 + 809.6) / 2 = 759 either way
    int32_t sparkX;
  };
  const Case cases[] = {
      {0, 20, 1, 335, 175},   // T(max(250.9, 320) + 350.9) / 2; spark 160 left of it
      {1, -20, 0, 300, 220},  // T(250.9 + min(350.9, 420)) / 2; spark 80 left of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facingLeft);
    SetUp();
    Fighter& a = gFighters[0];
    Fighter& v = gFighters[1];
    a.facingLeft = c.facingLeft;
    // Fractional x and y show truncation. The record lands at 100, 610, and the attack box spans
    // world x 250.9..350.9.
    a.x = 100.9f;
    a.y = 610.6f;
    a.attackBoxTop[0] = 99;  // world 709.6 .. 809.6 with y 610.6
    a.attackBoxBottom[0] = 199;
    a.pushGiven = 20;
    a.moveOnContact = 13;
    a.hitSound = 7;
    a.reactionGiven = 100;
    a.hitStopOnHit = 9;
    a.hitStunGiven = 60;
    a.damageFactor = 1.5f;
    a.sparkType = 3;
    a.moveLevel = 3.0f;
    // Nothing of a strike's guard, gauge or follow-up applies to a throw.
    a.guardType = 0;
    // These strike-only values are non-zero, so the zero gauge and guard-stun checks and moveId 13
    // (not followUpMove 5) prove that a throw ignores them.
    a.gaugeGainOnContact = 10;
    a.victimGaugeOnHit = 10;
    a.followUpMove = 5;
    a.impactEffect = 0;
    // These are set on the victim so the test can see the throw clear them and put the thrower in
    // front instead.
    v.travelDirX = 1;
    v.drawInFront = 1;
    // hitSound 7 indexes gSounds, so the logged handle must be 4242.
    gSounds[7] = 4242;

    ResolveThrow(0);

    EXPECT_EQ(0, a.attackLive);
    EXPECT_EQ(c.victimPush, v.pushSlide);
    EXPECT_EQ(0, a.pushSlide);
    EXPECT_EQ(13, a.moveId);
    EXPECT_EQ(1, a.moveFrame);
    EXPECT_EQ(1, a.drawInFront);
    EXPECT_EQ(0, v.drawInFront);
    EXPECT_EQ(0, v.travelDirX);
    const EffectRecord& anim = gThrowAnims[1];
    EXPECT_EQ(1, anim.timer);
    EXPECT_EQ(1, anim.kind);
    EXPECT_EQ(100, anim.x);
    EXPECT_EQ(610, anim.y);
    // recordFacing is the opposite of the thrower's facingLeft in both cases.
    EXPECT_EQ(c.recordFacing, anim.facing);
    ASSERT_EQ(1u, kit::testing::SoundLog().size());
    EXPECT_EQ(4242, kit::testing::SoundLog()[0].handle);
    EXPECT_EQ(1, kit::testing::SoundLog()[0].mode);
    EXPECT_EQ(1, kit::testing::SoundLog()[0].fromStart);
    EXPECT_EQ(0, v.airborne);
    EXPECT_EQ(1, v.comboCount);
    EXPECT_EQ(100, v.hitReaction);
    EXPECT_EQ(9, gHitStop);
    EXPECT_EQ(60, v.hitStun);
    // The victim is arkel with 20000 life, so 20000 - 1500 = 18500.
    EXPECT_FLOAT_EQ(18500.0f, v.life);  // 1.5 x 1000, first hit, full life
    EXPECT_EQ(0.0f, a.gauge);
    EXPECT_EQ(0.0f, v.gauge);
    EXPECT_EQ(0, v.guardStun);

    ASSERT_EQ(1, SpawnedCount(gImpactEffects, IMPACT_EFFECT_COUNT));
    // The impact record sits 72 left of and 72 above the contact point in both facings, and its
    // facing stays 0.
    EXPECT_EQ(c.contactX - 72, gImpactEffects[0].x);
    EXPECT_EQ(759 - 72, gImpactEffects[0].y);
    EXPECT_EQ(0, gImpactEffects[0].facing);
    // sparkType 3 selects row 2 alone, which is row sparkType - 1, as the spark-type test
    // confirms.
    for (int32_t row = 0; row < SLASH_SPARK_ROWS; row++) {
      EXPECT_EQ(row == 2 ? 1 : 0, SpawnedCount(gSlashSparks[row], SLASH_SPARK_COUNT)) << row;
    }
    EXPECT_EQ(c.sparkX, gSlashSparks[2][0].x);
    EXPECT_EQ(759 - 160, gSlashSparks[2][0].y);
    EXPECT_EQ(c.facingLeft, gSlashSparks[2][0].facing);
    EXPECT_EQ(0, gSlashSparks[2][0].kind);

    // The attack is spent: a second test in the same update finds nothing.
    ResolveThrow(0);
    // attackLive is 0 after the first call, so the repeat is a no-op and the combo count stays at
    // 1.
    EXPECT_EQ(1, v.comboCount);
  }
}

// The record kind is the truncated throwKind plus 0 for a thrown arkel or 1 for a thrown mirun.
// For example, 1.9 truncates to 1, and 1 + 1 for mirun gives 2.
TEST_F(ThrowConnectionTest, RecordKindIsTheThrowKindPlusTheThrownCharacter) {
  struct Case {
    int attacker;
    float throwKind;
    int32_t thrownCharacter;
    int32_t kind;
  };
  const Case cases[] = {
      {0, 1.0f, CHARACTER_ARKEL, 1},   {0, 1.0f, CHARACTER_MIRUN, 2},
      {1, 50.0f, CHARACTER_ARKEL, 50}, {1, 50.0f, CHARACTER_MIRUN, 51},
      {1, 1.9f, CHARACTER_MIRUN, 2},  // the throw kind is truncated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    // The victim is the other index, so both attacker slots are exercised.
    const int victim = 1 - c.attacker;
    // The attacker is always a right-facing mirun at 100, and the victim faces left at 300. This
    // explains the record facing of 1.
    PlaceFighter(gFighters[c.attacker], CHARACTER_MIRUN, 100, 0);
    PlaceFighter(gFighters[victim], c.thrownCharacter, 300, 1);
    ArmThrow(c.attacker, 150, 100, 250, 300);
    gFighters[c.attacker].throwKind = c.throwKind;
    SetBodyBox(victim, 0, 20, 50, 120, 250);
    gThrowAnims[victim] = {7, 7, 15, 0, 99};  // a record still running starts over

    ResolveThrow(c.attacker);

    EXPECT_EQ(c.kind, gThrowAnims[victim].kind);
    EXPECT_EQ(1, gThrowAnims[victim].timer);
    // With a right-facing thrower, the record facing is 1, as in the facing test above.
    EXPECT_EQ(1, gThrowAnims[victim].facing);
    EXPECT_EQ(0, gThrowAnims[c.attacker].timer);
  }
}

TEST_F(ThrowConnectionTest, CorneredVictimStaysAndTheThrowerSlidesBack) {
  // The victim's centre is at 300 + 144 = 444.
  struct Case {
    const char* name;
    int32_t facingLeft;
    float cameraX;
    float moveLevel;
    int32_t attackerSlide;
    int32_t victimSlide;
  };
  // Cornered cases give the victim no slide and slide the thrower back by pushGiven. A moveLevel
  // below 3 doubles that slide: 2.9 gives -40, while 3.0 gives -20. Otherwise the victim slides
  // pushGiven in the thrower's facing direction. The exactly-40 pairs show the edge test is
  // strict.
  const Case cases[] = {
      {"right edge, light move slides twice as far", 0, -170.0f, 2.9f, -40, 0},
      {"right edge, level 3", 0, -170.0f, 3.0f, -20, 0},
      {"right edge just reached", 0, -157.0f, 3.0f, -20, 0},  // 484 > 483
      {"centre exactly 40 from the right edge", 0, -156.0f, 3.0f, 0, 20},
      {"left edge", 1, 405.0f, 1.0f, 40, 0},  // 404 < 405
      {"centre exactly 40 from the left edge", 1, 404.0f, 1.0f, 0, -20},
      {"the edge behind the attacker counts for nothing", 0, 405.0f, 1.0f, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    gFighters[0].facingLeft = c.facingLeft;
    gFighters[0].pushGiven = 20;
    gFighters[0].moveLevel = c.moveLevel;
    gCameraX = c.cameraX;

    ResolveThrow(0);

    ASSERT_EQ(1, gThrowAnims[1].timer);
    EXPECT_EQ(c.attackerSlide, gFighters[0].pushSlide);
    EXPECT_EQ(c.victimSlide, gFighters[1].pushSlide);
  }
}

// Launch speed 0 leaves the victim grounded with vy and recoveryBlocked untouched. Any non-zero
// speed, including a negative one, makes the victim airborne with vy equal to the speed and
// downCounter 1. recoveryBlocked becomes 1 only when noAirRecovery is 1; the value 2 gives 0.
TEST_F(ThrowConnectionTest, LaunchingThrowLiftsTheVictim) {
  struct Case {
    int32_t launchSpeed;
    int32_t noAirRecovery;
    int32_t airborne;
    float vy;
    int32_t downCounter;
    int32_t recoveryBlocked;  // 7: left as it was
  };
  const Case cases[] = {
      {0, 1, 0, -2.0f, 0, 7},
      {30, 1, 1, 30.0f, 1, 1},
      {-5, 0, 1, -5.0f, 1, 0},
      {30, 2, 1, 30.0f, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launchSpeed);
    SetUp();
    gFighters[0].launchSpeed = c.launchSpeed;
    gFighters[0].noAirRecovery = c.noAirRecovery;
    gFighters[0].airHitSpeed = 12;
    gFighters[1].vy = -2.0f;
    gFighters[1].recoveryBlocked = 7;

    ResolveThrow(0);

    ASSERT_EQ(1, gThrowAnims[1].timer);
    EXPECT_EQ(c.airborne, gFighters[1].airborne);
    EXPECT_EQ(c.vy, gFighters[1].vy);
    EXPECT_EQ(c.downCounter, gFighters[1].downCounter);
    EXPECT_EQ(c.recoveryBlocked, gFighters[1].recoveryBlocked);
    // The thrower's launch speed is consumed by the connection.
    EXPECT_EQ(0, gFighters[0].launchSpeed);
    EXPECT_EQ(12, gFighters[0].airHitSpeed) << "a throw never uses the air-hit speed";
  }
}

TEST_F(ThrowConnectionTest, SparkOnlyForARealSparkType) {
  struct Case {
    int32_t sparkType;
    int32_t row;  // -1: no spark
  };
  // Only types 1..7 draw a spark, in row type - 1. The values 0, 8, negatives and large values
  // draw none, but the impact effect still spawns.
  const Case cases[] = {{0, -1}, {1, 0}, {7, 6}, {8, -1}, {-3, -1}, {100000, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sparkType);
    SetUp();
    gFighters[0].sparkType = c.sparkType;
    gFighters[0].hitSound = 0;

    ResolveThrow(0);

    ASSERT_EQ(1, gThrowAnims[1].timer);
    EXPECT_EQ(1, SpawnedCount(gImpactEffects, IMPACT_EFFECT_COUNT));
    for (int32_t row = 0; row < SLASH_SPARK_ROWS; row++) {
      EXPECT_EQ(row == c.row ? 1 : 0, SpawnedCount(gSlashSparks[row], SLASH_SPARK_COUNT)) << row;
    }
    EXPECT_TRUE(kit::testing::SoundLog().empty()) << "hit sound 0 plays nothing";
  }
}

}  // namespace
