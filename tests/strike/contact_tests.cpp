// Contact search: strict overlap, the facing's pair of attack boxes, the
// search order and the contact point the sparks are placed at.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/strike.h"
#include "platform/testing.h"
#include "strike_fixture.h"

namespace {

class Contact : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    ArmAttack(0);
    gFighters[0].sparkType = 1;  // the spark marks the contact point
  }
  static bool Touched() { return gFighters[0].attackLive == 0; }
  static const EffectRecord& Spark() { return gSlashSparks[0][0]; }
};

// Player 0 at x 100 attacks player 1 at x 300, whose body box 0 spans world
// 300..400 x 610..930; attack box 0 spans world (100 + l)..(100 + r) x
// (610 + t)..(610 + b).
struct OverlapCase {
  const char* name;
  int32_t left, right, top, bottom;
  bool touches;
};

const OverlapCase kOverlapCases[] = {
    {"RightEdgeMeetsLeftEdge", 150, 200, 100, 150, false},
    {"OnePixelIn", 150, 201, 100, 150, true},
    {"LeftEdgeMeetsRightEdge", 300, 350, 100, 150, false},
    {"OnePixelInFromBeyond", 299, 350, 100, 150, true},
    {"BottomMeetsTop", 150, 250, -60, 0, false},
    {"TopMeetsBottom", 150, 250, 320, 400, false},
    {"OnePixelBelowTop", 150, 250, -60, 1, true},
    {"Inside", 210, 220, 10, 20, true},
    {"Enclosing", 0, 500, -100, 500, true},
};

class Overlap : public Contact, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(Overlap, TouchesOnlyWhenStrictlyOverlapping) {
  const OverlapCase& c = GetParam();
  SetAttackBox(0, 0, c.left, c.right, c.top, c.bottom);
  ResolveStrike(0);
  EXPECT_EQ(Touched(), c.touches);
  EXPECT_EQ(gFighters[1].comboCount, c.touches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, Overlap, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contact, FacingRightUsesOnlyTheUnmirroredPair) {
  Fighter& a = gFighters[0];
  a.mirroredAttackBoxLeft[0] = a.attackBoxLeft[0];
  a.mirroredAttackBoxRight[0] = a.attackBoxRight[0];
  a.attackBoxLeft[0] = a.attackBoxRight[0] = -10000000;
  ResolveStrike(0);
  EXPECT_FALSE(Touched());
}

TEST_F(Contact, FacingLeftUsesOnlyTheMirroredPair) {
  // Player 1 faces left and attacks player 0 (body world 100..200).
  gFighters[0].attackLive = 0;
  ArmAttack(1);
  Fighter& a = gFighters[1];
  a.sparkType = 2;
  a.attackBoxLeft[0] = a.mirroredAttackBoxLeft[0];
  a.attackBoxRight[0] = a.mirroredAttackBoxRight[0];
  a.mirroredAttackBoxLeft[0] = a.mirroredAttackBoxRight[0] = -1000000;
  ResolveStrike(1);
  EXPECT_EQ(a.attackLive, 1);

  a.mirroredAttackBoxLeft[0] = -110;  // world 190..250
  a.mirroredAttackBoxRight[0] = -50;
  ResolveStrike(1);
  EXPECT_EQ(a.attackLive, 0);
  // Facing left: x = T(aL + min(aR, vR)) / 2 = (190 + 200) / 2.
  const EffectRecord& spark = gSlashSparks[1][0];
  EXPECT_EQ(spark.x, 195);
  EXPECT_EQ(spark.y, 735);
  EXPECT_EQ(spark.facing, 1);
}

TEST_F(Contact, ContactPointFacingRightTruncatesTheSum) {
  gFighters[0].x = 100.75f;  // attack box world 250.75..310.75
  ResolveStrike(0);
  ASSERT_TRUE(Touched());
  // x = T(max(aL, vL) + aR) / 2 = T(300 + 310.75) / 2 = 610 / 2.
  EXPECT_EQ(Spark().x, 305);
  // y = T(aT + aB) / 2 = (710 + 760) / 2.
  EXPECT_EQ(Spark().y, 735);
  EXPECT_EQ(Spark().facing, 0);
}

TEST_F(Contact, FirstPairInSearchOrderDecides) {
  // Attack box 0 misses; box 1 overlaps body boxes 2 and 7, which start at
  // different x: body box 2 (the first tested) sets the contact point.
  SetAttackBox(0, 0, 0, 10, 100, 150);
  SetAttackBox(0, 1, 150, 260, 100, 150);  // world 250..360
  SetBodyBox(1, 0, -1000, -1000, -1000, -1000);
  SetBodyBox(1, 2, 40, 100, 0, 320);       // world 340..400
  SetBodyBox(1, 7, 20, 100, 0, 320);       // world 320..400
  SetAttackBox(0, 2, 150, 260, 100, 150);  // would also touch; never tested
  ResolveStrike(0);
  ASSERT_TRUE(Touched());
  EXPECT_EQ(Spark().x, (340 + 360) / 2);
  EXPECT_EQ(LiveCount(gSlashSparks[0]), 1);
}

TEST_F(Contact, OneAttackTouchesOnce) {
  ResolveStrike(0);
  ResolveStrike(0);
  EXPECT_EQ(gFighters[1].comboCount, 1);
  EXPECT_EQ(gFighters[1].life, 20000.0f - 1500.0f);
}

struct NoContactCase {
  const char* name;
  void (*prepare)();
};

const NoContactCase kNoContactCases[] = {
    {"NoMoveRunning", [] { gFighters[0].moveFrame = 0; }},
    {"VictimInvulnerable", [] { gFighters[1].invulnerable = 1; }},
    {"AttackSpent", [] { gFighters[0].attackLive = 0; }},
    {"GuardTypeThree", [] { gFighters[0].guardType = 3; }},
    {"GuardTypeNegative", [] { gFighters[0].guardType = -1; }},
    {"BodyBoxesEmpty", [] { StrikeTest::SetBodyBox(1, 0, -1000, -1000, -1000, -1000); }},
};

class NoContact : public Contact, public ::testing::WithParamInterface<NoContactCase> {};

TEST_P(NoContact, ChangesNothing) {
  GetParam().prepare();
  const Fighter before = gFighters[1];
  const int32_t moveId = gFighters[0].moveId;
  ResolveStrike(0);
  EXPECT_EQ(gFighters[0].moveId, moveId);
  EXPECT_EQ(gFighters[1].comboCount, before.comboCount);
  EXPECT_EQ(gFighters[1].life, before.life);
  EXPECT_EQ(gFighters[1].pushSlide, before.pushSlide);
  EXPECT_EQ(gHitStop, 0);
  EXPECT_TRUE(kit::testing::SoundLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoContact, ::testing::ValuesIn(kNoContactCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contact, BadAttackerIndexIsIgnored) {
  ResolveStrike(2);
  ResolveStrike(-1);
  EXPECT_FALSE(Touched());
}

}  // namespace
