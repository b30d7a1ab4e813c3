// Arkel's nine attack boxes: the attack slots of the move's pose, placed
// about the fixed centre line 144, mirrored when facing left, and left as
// reset when the move has no pose or the table names no pose.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "attack_fixture.h"
#include "battle/tables.h"
#include "fighters/arkel/arkel.h"

namespace {

constexpr int32_t kNoPose = -1;

// Stored edges of attack box i of `pose`, different for every pose, slot
// and player.
int32_t StoredX1(int p, int32_t pose, int32_t i) { return -(pose % 100) - i - 3 * p; }
int32_t StoredY1(int p, int32_t pose, int32_t i) { return pose + i + 1000 * p; }
int32_t StoredX2(int p, int32_t pose, int32_t i) { return pose % 100 + i + 1 + 3 * p; }
int32_t StoredY2(int p, int32_t pose, int32_t i) { return pose + i + 50 + 1000 * p; }

class AttackBoxes : public ArkelAttackTest {
 protected:
  void SetUp() override {
    ArkelAttackTest::SetUp();
    for (int p = 0; p < 2; ++p) {
      for (int32_t pose = 0; pose < POSE_COUNT; ++pose) {
        for (int32_t i = 0; i < ATTACK_BOX_COUNT; ++i) {
          gBoxTable[p][BOX_LEFT][pose][BOX_SLOT_ATTACK + i] = StoredX1(p, pose, i);
          gBoxTable[p][BOX_TOP][pose][BOX_SLOT_ATTACK + i] = StoredY1(p, pose, i);
          gBoxTable[p][BOX_RIGHT][pose][BOX_SLOT_ATTACK + i] = StoredX2(p, pose, i);
          gBoxTable[p][BOX_BOTTOM][pose][BOX_SLOT_ATTACK + i] = StoredY2(p, pose, i);
        }
      }
    }
  }

 public:
  // Leftovers of an earlier update, which the reset must clear.
  static void Scribble(int p) {
    for (int32_t i = 0; i < ATTACK_BOX_COUNT; ++i) {
      Fighter& f = gFighters[p];
      f.attackBoxLeft[i] = f.attackBoxRight[i] = 55;
      f.mirroredAttackBoxLeft[i] = f.mirroredAttackBoxRight[i] = 55;
      f.attackBoxTop[i] = f.attackBoxBottom[i] = 55;
    }
  }

  // Every slot of player p against the boxes of `pose` (or none).
  static std::string BoxMismatches(int p, int32_t pose) {
    const Fighter& f = gFighters[p];
    std::ostringstream out;
    auto check = [&](const char* what, int32_t i, int32_t got, int32_t want) {
      if (got != want) out << what << "[" << i << "] is " << got << ", want " << want << "; ";
    };
    for (int32_t i = 0; i < ATTACK_BOX_COUNT; ++i) {
      int32_t left = -10000000, right = -10000000;
      int32_t mirroredLeft = -1000000, mirroredRight = -1000000;
      int32_t top = -1000000, bottom = -1000000;
      if (pose != kNoPose) {
        if (f.facingLeft == 0) {
          left = 144 + StoredX1(p, pose, i);
          right = 144 + StoredX2(p, pose, i);
        } else {
          mirroredLeft = 144 - StoredX2(p, pose, i);
          mirroredRight = 144 - StoredX1(p, pose, i);
        }
        top = StoredY1(p, pose, i);
        bottom = StoredY2(p, pose, i);
      }
      check("attackBoxLeft", i, f.attackBoxLeft[i], left);
      check("attackBoxRight", i, f.attackBoxRight[i], right);
      check("mirroredAttackBoxLeft", i, f.mirroredAttackBoxLeft[i], mirroredLeft);
      check("mirroredAttackBoxRight", i, f.mirroredAttackBoxRight[i], mirroredRight);
      check("attackBoxTop", i, f.attackBoxTop[i], top);
      check("attackBoxBottom", i, f.attackBoxBottom[i], bottom);
    }
    return out.str();
  }
};

struct BoxCase {
  const char* name;
  int32_t style, move, frame, facingLeft;
  int32_t animation, tick, animPose;  // an animation entry to set first (-1: none)
  int32_t expectedPose;               // kNoPose: every slot stays reset
};

const BoxCase kBoxCases[] = {
    {"IdleFacingRight", 0, 0, 0, 0, -1, 0, 0, 49},
    {"IdleFacingLeft", 1, 0, 0, 1, -1, 0, 0, 49},
    {"StandingAFrame5", 0, 0, 5, 0, -1, 0, 0, 50},
    {"StandingCFacingLeft", 0, 7, 5, 1, -1, 0, 0, 91},
    {"CrouchingCFrame10", 1, 8, 10, 0, -1, 0, 0, 107},
    {"StandingDNearLastFrame", 0, 10, 32, 1, -1, 0, 0, 146},
    {"CrouchingDFromItsAnimation", 0, 11, 30, 1, 117, 30, 321, 321},
    {"StandingEFromItsAnimation", 1, 23, 10, 0, 123, 10, 411, 411},
    {"ThreeArrowsFromItsAnimation", 0, 24, 2, 0, 150, 2, 400, 400},
    {"VolleyReadsOnIntoTheNextAnimation", 0, 29, 150, 1, 156, 50, 222, 222},
    // No attack pose, even where the animation holds a good one.
    {"SwordThrow", 0, 14, 10, 0, -1, 0, 0, kNoPose},
    {"ThrowExecution", 0, 19, 10, 1, -1, 0, 0, kNoPose},
    {"Dash", 0, 20, 5, 0, 120, 5, 60, kNoPose},
    {"BackHop", 1, 21, 5, 1, 121, 5, 60, kNoPose},
    {"AirDash", 0, 22, 5, 0, 122, 5, 60, kNoPose},
    {"ArrowRain", 1, 30, 5, 0, 161, 5, 60, kNoPose},
    // A table naming no pose leaves the boxes as reset.
    {"EndMarkerInAnimation", 0, 11, 30, 0, 117, 30, -1, kNoPose},
    {"NegativePoseInAnimation", 0, 23, 4, 1, 123, 4, -2, kNoPose},
    {"PoseBeyondTheTable", 0, 24, 4, 0, 150, 4, 500, kNoPose},
    {"MostNegativePose", 1, 28, 4, 1, 154, 4, INT32_MIN, kNoPose},
    {"LargestPose", 1, 25, 4, 0, 151, 4, INT32_MAX, kNoPose},
};

class Boxes : public AttackBoxes, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Boxes, TakeTheAttackSlotsOfTheMovesPose) {
  const BoxCase& c = GetParam();
  if (c.animation >= 0) gAnimTable[0][ANIM_POSE][c.animation][c.tick] = c.animPose;
  StartMove(c.style, c.move, c.frame);
  gFighters[0].facingLeft = c.facingLeft;
  Scribble(0);
  RunStep();
  EXPECT_EQ(BoxMismatches(0, c.expectedPose), "");
}

INSTANTIATE_TEST_SUITE_P(PerMove, Boxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Player 1 reads its own box and animation tables.
TEST_F(AttackBoxes, SecondPlayerReadsItsOwnTables) {
  gFighters[0].character = CHARACTER_MIRUN;
  gFighters[1].character = CHARACTER_ARKEL;
  gFighters[1].moveId = 11;
  gFighters[1].moveFrame = 4;
  gFighters[1].facingLeft = 1;
  gAnimTable[0][ANIM_POSE][117][4] = 12;
  gAnimTable[1][ANIM_POSE][117][4] = 77;
  Scribble(1);
  SetAttackPropsStyle0Arkel(1);
  EXPECT_EQ(BoxMismatches(1, 77), "");
}

// Edges beyond any sane size are held to the table's value range, so the
// sums with the centre line stay exact and in range.
TEST_F(AttackBoxes, HugeStoredEdgesStayInRange) {
  gBoxTable[0][BOX_LEFT][49][BOX_SLOT_ATTACK] = INT32_MIN;
  gBoxTable[0][BOX_RIGHT][49][BOX_SLOT_ATTACK] = INT32_MAX;
  for (int32_t facingLeft : {0, 1}) {
    StartMove(0, 0, 0);
    gFighters[0].facingLeft = facingLeft;
    RunStep();
    const Fighter& f = gFighters[0];
    if (facingLeft == 0) {
      EXPECT_EQ(f.attackBoxLeft[0], 144 - TABLE_VALUE_LIMIT);
      EXPECT_EQ(f.attackBoxRight[0], 144 + TABLE_VALUE_LIMIT);
    } else {
      EXPECT_EQ(f.mirroredAttackBoxLeft[0], 144 - TABLE_VALUE_LIMIT);
      EXPECT_EQ(f.mirroredAttackBoxRight[0], 144 + TABLE_VALUE_LIMIT);
    }
  }
}

}  // namespace
