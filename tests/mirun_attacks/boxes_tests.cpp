// Attack boxes: the pose of each move's row at the move's frame, its attack
// slots shifted by the offsets the move takes and mirrored about the
// sprite's centre line per facing; bad poses and wild table values.
#include <climits>
#include <vector>

#include "attack_fixture.h"
#include "battle/tables.h"
#include "fighters/mirun/mirun.h"

namespace {

// Every move id: the row that shows it, whether it has attack boxes and
// which offsets move them.
struct MoveBoxes {
  int32_t move, row;
  bool boxes, addX, addY;
};
// clang-format off
const MoveBoxes kMoves[] = {
    // move row boxes x offset y offset
    {0, 100, true, false, false},
    {1, 0, false, false, false},
    {2, 102, true, false, false},
    {3, 107, true, false, false},
    {4, 105, true, false, false},
    {5, 109, true, false, false},
    {6, 104, true, false, false},
    {7, 110, true, false, false},
    {8, 112, true, false, false},
    {9, 114, true, true, true},
    {10, 115, true, false, false},
    {11, 117, true, false, false},
    {12, 119, true, true, true},
    {13, 111, true, false, false},
    {14, 150, true, true, false},
    {15, 151, false, false, false},
    {16, 124, true, true, false},
    {17, 152, false, false, false},
    {18, 155, true, true, true},
    {19, 154, true, true, true},
    {20, 120, false, false, false},
    {21, 121, false, false, false},
    {22, 122, false, false, false},
    {23, 123, true, true, false},
    {24, 125, true, true, true},
    {25, 126, false, false, false},
    {26, 156, true, true, true},
    {27, 157, true, true, true},
    {28, 158, false, false, false},
};
// clang-format on

struct Slot {
  int32_t x1, y1, x2, y2;
};

// The box stored in attack slot i of a pose; player 1's lie 1000 lower.
Slot AttackSlot(int player, int32_t pose, int i) {
  return {30 + 3 * i + pose % 7, -150 + 11 * i + 1000 * player, 90 + 5 * i,
          -40 + 13 * i + 1000 * player};
}

void PutPose(int player, int32_t row, int32_t tick, int32_t pose, int32_t dx, int32_t dy) {
  gAnimTable[player][ANIM_POSE][row][tick] = pose;
  gAnimTable[player][ANIM_X][row][tick] = dx;
  gAnimTable[player][ANIM_Y][row][tick] = dy;
  // The body and push slots hold boxes of their own that must not show up.
  for (int32_t s = 0; s < BOX_SLOT_ATTACK; ++s) {
    for (int32_t plane = 0; plane < BOX_PLANES; ++plane) gBoxTable[player][plane][pose][s] = 777;
  }
  for (int i = 0; i < ATTACK_BOX_COUNT; ++i) {
    const Slot b = AttackSlot(player, pose, i);
    gBoxTable[player][BOX_LEFT][pose][BOX_SLOT_ATTACK + i] = b.x1;
    gBoxTable[player][BOX_TOP][pose][BOX_SLOT_ATTACK + i] = b.y1;
    gBoxTable[player][BOX_RIGHT][pose][BOX_SLOT_ATTACK + i] = b.x2;
    gBoxTable[player][BOX_BOTTOM][pose][BOX_SLOT_ATTACK + i] = b.y2;
  }
}

using Column = std::vector<int32_t>;
Column Col(const int32_t (&a)[ATTACK_BOX_COUNT]) { return Column(a, a + ATTACK_BOX_COUNT); }
Column Filled(int32_t value) { return Column(ATTACK_BOX_COUNT, value); }

struct Boxes {
  Column left, right, mirroredLeft, mirroredRight, top, bottom;
};

Boxes Actual(const Fighter& f) {
  return {Col(f.attackBoxLeft),          Col(f.attackBoxRight), Col(f.mirroredAttackBoxLeft),
          Col(f.mirroredAttackBoxRight), Col(f.attackBoxTop),   Col(f.attackBoxBottom)};
}

Boxes ResetBoxes() {
  return {Filled(BOX_RESET_X), Filled(BOX_RESET_X), Filled(BOX_RESET),
          Filled(BOX_RESET),   Filled(BOX_RESET),   Filled(BOX_RESET)};
}

// The boxes a fighter facing `facingLeft` gets from `pose` of `player`.
Boxes Placed(int player, int32_t pose, int32_t centre, int32_t dx, int32_t dy, bool facingLeft) {
  Boxes b = ResetBoxes();
  for (int i = 0; i < ATTACK_BOX_COUNT; ++i) {
    const Slot s = AttackSlot(player, pose, i);
    if (facingLeft) {
      b.mirroredLeft[i] = centre - s.x2 - dx;
      b.mirroredRight[i] = centre - s.x1 - dx;
    } else {
      b.left[i] = centre + s.x1 + dx;
      b.right[i] = centre + s.x2 + dx;
    }
    b.top[i] = s.y1 + dy;
    b.bottom[i] = s.y2 + dy;
  }
  return b;
}

void ExpectBoxes(const Boxes& want, const Fighter& f, const std::string& where) {
  const Boxes got = Actual(f);
  EXPECT_EQ(got.left, want.left) << where;
  EXPECT_EQ(got.right, want.right) << where;
  EXPECT_EQ(got.mirroredLeft, want.mirroredLeft) << where;
  EXPECT_EQ(got.mirroredRight, want.mirroredRight) << where;
  EXPECT_EQ(got.top, want.top) << where;
  EXPECT_EQ(got.bottom, want.bottom) << where;
}

std::string Where(int32_t style, int32_t move, int32_t frame, int32_t facingLeft) {
  return "style " + std::to_string(style) + " move " + std::to_string(move) + " frame " +
         std::to_string(frame) + " facingLeft " + std::to_string(facingLeft);
}

TEST_F(MirunAttackTest, EveryMoveTakesItsRowsPoseAndOffsetsInBothFacings) {
  for (const MoveBoxes& m : kMoves) {
    for (int32_t frame : {0, 7}) {
      const int32_t pose = 300 + m.move;
      SetUp();
      // Only the move's own row holds a pose, and only at this frame; its
      // offsets are not zero, whether the move takes them or not.
      PutPose(0, m.row, frame, pose, 13, -9);
      for (int32_t style : {0, 1}) {
        for (int32_t facingLeft : {0, 1}) {
          Fighter& f = MarkedMirun(style, m.move, frame);
          f.facingLeft = facingLeft;
          RunAttackSteps(0);
          const Boxes want =
              m.boxes ? Placed(0, pose, 240, m.addX ? 13 : 0, m.addY ? -9 : 0, facingLeft == 1)
                      : ResetBoxes();
          ExpectBoxes(want, f, Where(style, m.move, frame, facingLeft));
        }
      }
    }
  }
}

TEST_F(MirunAttackTest, FramesPastTheRowsEndReadOnIntoTheNextRow) {
  PutPose(0, 101, 5, 222, 0, 0);  // frame 105 of standing A's row 100
  Fighter& f = MarkedMirun(0, 0, 105);
  RunAttackSteps(0);
  ExpectBoxes(Placed(0, 222, 240, 0, 0, false), f, "frame 105");
}

TEST_F(MirunAttackTest, CentreIsHalfTheSpriteWidthTruncated) {
  PutPose(0, 114, 3, 50, 4, 6);  // air C, both offsets
  for (int32_t facingLeft : {0, 1}) {
    Fighter& f = MarkedMirun(0, 9, 3);
    f.spriteWidth = 301;
    f.facingLeft = facingLeft;
    RunAttackSteps(0);
    ExpectBoxes(Placed(0, 50, 150, 4, 6, facingLeft == 1), f, Where(0, 9, 3, facingLeft));
  }
}

TEST_F(MirunAttackTest, EachPlayerReadsItsOwnTables) {
  PutPose(0, 110, 4, 40, 1, 1);
  PutPose(1, 110, 4, 41, 2, 2);
  MarkFighter(gFighters[1]);
  Fighter& f = gFighters[1];
  f.character = CHARACTER_MIRUN;
  f.style = 1;
  f.moveId = 7;
  f.moveFrame = 4;
  f.facingLeft = 1;
  f.spriteWidth = 480;
  gFighters[0].launched = 0;
  RunAttackSteps(1);
  ExpectBoxes(Placed(1, 41, 240, 0, 0, true), f, "player 1");
}

TEST_F(MirunAttackTest, BadPosesAndFramesLeaveTheResetBoxes) {
  struct Case {
    int32_t pose, frame;
  };
  // clang-format off
  const Case cases[] = {
      // poses the box table does not hold, at frame 3
      {-1, 3}, {-2, 3}, {500, 3}, {501, 3}, {INT32_MIN, 3}, {INT32_MAX, 3},
      // frames outside the animation table (pose 10 sits at frame 3 only)
      {10, -5}, {10, 5000000}, {10, INT32_MIN}, {10, INT32_MAX},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int32_t facingLeft : {0, 1}) {
      SetUp();
      // Air C's row shows pose 10, with boxes, at frame 3; the bad poses
      // take its place there.
      PutPose(0, 114, 3, 10, 5, 5);
      gAnimTable[0][ANIM_POSE][114][3] = c.pose;
      Fighter& f = MarkedMirun(0, 9, c.frame);
      f.facingLeft = facingLeft;
      RunAttackSteps(0);
      const std::string where =
          "pose " + std::to_string(c.pose) + " " + Where(0, 9, c.frame, facingLeft);
      ExpectBoxes(ResetBoxes(), f, where);
      EXPECT_FLOAT_EQ(f.damageFactor, 1.2f) << where;  // the values are still written
    }
  }
}

TEST_F(MirunAttackTest, WildTableValuesStayWithinRange) {
  gAnimTable[0][ANIM_POSE][114][2] = 60;
  gAnimTable[0][ANIM_X][114][2] = INT32_MAX;
  gAnimTable[0][ANIM_Y][114][2] = INT32_MIN;
  for (int i = 0; i < ATTACK_BOX_COUNT; ++i) {
    gBoxTable[0][BOX_LEFT][60][BOX_SLOT_ATTACK + i] = INT32_MIN;
    gBoxTable[0][BOX_TOP][60][BOX_SLOT_ATTACK + i] = INT32_MIN;
    gBoxTable[0][BOX_RIGHT][60][BOX_SLOT_ATTACK + i] = INT32_MAX;
    gBoxTable[0][BOX_BOTTOM][60][BOX_SLOT_ATTACK + i] = INT32_MAX;
  }
  constexpr int32_t L = TABLE_VALUE_LIMIT;
  for (int32_t facingLeft : {0, 1}) {
    Fighter& f = MarkedMirun(0, 9, 2);
    f.facingLeft = facingLeft;
    RunAttackSteps(0);
    Boxes want = ResetBoxes();
    if (facingLeft) {
      want.mirroredLeft = Filled(240 - L - L);
      want.mirroredRight = Filled(240 + L - L);
    } else {
      want.left = Filled(240 - L + L);
      want.right = Filled(240 + L + L);
    }
    want.top = Filled(-L - L);
    want.bottom = Filled(L - L);
    ExpectBoxes(want, f, Where(0, 9, 2, facingLeft));
  }
}

}  // namespace
