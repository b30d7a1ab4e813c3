// Mirun's box steps: the jump and guard rules that step jumpLooping and
// animTick on, the mirror rule in numbers, another character left alone, and
// values from outside (tables, fields, indices) that must stay harmless.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "battle/fighter.h"
#include "battle/tables.h"
#include "boxes_fixture.h"
#include "fighters/mirun/boxes.h"
#include "fighters/mirun/mirun.h"

namespace {

// The body-box step looks at the state anew for every slot: when it is the
// first to see the start row end, slot 0 still shows the start row and the
// other slots already the loop row.
TEST_F(MirunBoxesTest, JumpStartEndingSwitchesToTheLoopRowFromTheNextSlot) {
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.animTick = 2;
  Put(8, 2, 250);
  Put(8, 3, -1);
  Put(11, 2, 252);
  SetBodyBoxesMirun(0);
  EXPECT_EQ(f.jumpLooping, 1);
  EXPECT_EQ(f.animTick, 2);
  EXPECT_EQ(f.bodyBoxTop[0], 250);
  for (int32_t s = 1; s < BODY_BOX_COUNT; ++s) EXPECT_EQ(f.bodyBoxTop[s], 252) << s;
}

// In the update's order the push box sees the end first: it still shows the
// start row, and the body boxes all come from the loop row.
TEST_F(MirunBoxesTest, PushBoxSeesTheJumpStartEndBeforeTheBodyBoxes) {
  Fighter& f = gFighters[1];
  f.airborne = 1;
  f.walkRelDir = 1;
  f.dashTimer = 1000;
  f.facingLeft = 1;
  f.animTick = 5;
  Put(16, 5, 260);
  Put(16, 6, -1);
  Put(12, 5, 261);  // the start row of a jump without a dash
  Put(13, 5, 262);
  SetPushBoxMirun(1);
  SetBodyBoxesMirun(1);
  EXPECT_EQ(f.jumpLooping, 1);
  EXPECT_EQ(f.pushBoxTop, 260);
  EXPECT_EQ(f.pushBoxLeft, Expected(1, 260, BOX_SLOT_PUSH, true).left);
  for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) EXPECT_EQ(f.bodyBoxTop[s], 262) << s;
}

// A loop row's end marker sends animTick back to 0 before the pose is read;
// only an exact -1 counts as the marker.
TEST_F(MirunBoxesTest, LoopRowsStartOverAtTheirEndMarker) {
  struct Case {
    const char* name;
    int32_t guardStance, airborne, row;
    bool bodyWraps;  // the body boxes read guard rows at tick 0 and never wrap them
  };
  const Case cases[] = {
      {"straight jump loop", 0, 1, 11, true},
      {"back jump loop", 0, 1, 15, true},
      {"standing guard", 1, 0, 5, false},
      {"crouching guard", 2, 0, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAnim();
    ResetFighter(0);
    Fighter& f = gFighters[0];
    f.guardStance = c.guardStance;
    f.airborne = c.airborne;
    f.jumpLooping = 1;
    f.walkRelDir = c.row == 15 ? -1 : 0;
    f.animTick = 12;
    Put(c.row, 12, -1);
    Put(c.row, 0, 270);
    SetPushBoxMirun(0);
    EXPECT_EQ(f.animTick, 0);
    EXPECT_EQ(f.pushBoxTop, 270);

    f.animTick = 12;
    SetBodyBoxesMirun(0);
    EXPECT_EQ(f.animTick, c.bodyWraps ? 0 : 12);
    EXPECT_EQ(f.bodyBoxTop[0], 270);

    // Another negative value is no end marker: nothing wraps and no pose
    // comes of it.
    Put(c.row, 12, -2);
    f.animTick = 12;
    SeedPush(f);
    SetPushBoxMirun(0);
    SetBodyBoxesMirun(0);
    EXPECT_EQ(f.animTick, 12);
    EXPECT_EQ(f.pushBoxTop, SEED_PUSH[2]);
    if (c.bodyWraps) {
      EXPECT_EQ(f.bodyBoxTop[0], -1000);
    }
  }
}

// Idle, walk and crouch rows are set back by the drawing at the end of the
// frame; the box steps only show tick 0 meanwhile and leave animTick alone.
TEST_F(MirunBoxesTest, IdleEndMarkerShowsTickZeroWithoutSettingTheTickBack) {
  Fighter& f = gFighters[0];
  f.animTick = 40;
  Put(0, 40, -1);
  Put(0, 0, 280);
  SetPushBoxMirun(0);
  SetBodyBoxesMirun(0);
  EXPECT_EQ(f.animTick, 40);
  EXPECT_EQ(f.pushBoxTop, 280);
  EXPECT_EQ(f.bodyBoxTop[9], 280);
}

// The mirror rule about the centre line 240, with and without row offsets.
TEST_F(MirunBoxesTest, MirrorsAboutTheCentreLineWithTheOffset) {
  struct Case {
    const char* name;
    int32_t move, row, x1, x2, dx, dy, facingLeft;
    Edges body0;
  };
  const Case cases[] = {
      {"idle right", -1, 0, -20, 30, 0, 0, 0, {220, 270, 0, 0}},
      {"idle left", -1, 0, -20, 30, 0, 0, 1, {210, 260, 0, 0}},
      {"move 9 right", 9, 114, -20, 30, 10, -5, 0, {230, 280, -5, 0}},
      {"move 9 left", 9, 114, -20, 30, 10, -5, 1, {200, 250, -5, 0}},
      {"move 14 left, no y", 14, 150, -20, 30, 10, -5, 1, {200, 250, 0, 0}},
      {"move 20 right", 20, 120, -20, 30, 12, 0, 0, {232, 282, 0, 0}},
      {"move 20 left", 20, 120, -20, 30, 12, 0, 1, {198, 248, 0, 0}},
      {"move 23 left", 23, 123, -40, 40, 0, 0, 1, {200, 280, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAnim();
    ResetFighter(0);
    Fighter& f = gFighters[0];
    const int32_t pose = 290;
    gBoxTable[0][BOX_LEFT][pose][0] = c.x1;
    gBoxTable[0][BOX_RIGHT][pose][0] = c.x2;
    gBoxTable[0][BOX_TOP][pose][0] = 0;
    gBoxTable[0][BOX_BOTTOM][pose][0] = 0;
    gBoxTable[0][BOX_LEFT][pose][10] = c.x1;
    gBoxTable[0][BOX_RIGHT][pose][10] = c.x2;
    gBoxTable[0][BOX_TOP][pose][10] = 0;
    gBoxTable[0][BOX_BOTTOM][pose][10] = 0;
    if (c.move >= 0) {
      f.moveId = c.move;
      f.moveFrame = 4;
    }
    Put(c.row, c.move >= 0 ? 4 : 0, pose, c.dx, c.dy);
    f.facingLeft = c.facingLeft;
    SetPushBoxMirun(0);
    SetBodyBoxesMirun(0);
    EXPECT_EQ(f.bodyBoxLeft[0], c.body0.left);
    EXPECT_EQ(f.bodyBoxRight[0], c.body0.right);
    EXPECT_EQ(f.bodyBoxTop[0], c.body0.top);
    EXPECT_EQ(f.bodyBoxBottom[0], c.body0.top);
    EXPECT_EQ(f.pushBoxLeft, c.body0.left);
    EXPECT_EQ(f.pushBoxRight, c.body0.right);
  }
}

// The large-cell moves 11 and 13 are drawn so that the sprite's centre line
// stays the mirror line (11 in the sprite box, 13 right-aligned to it facing
// left), so their push boxes mirror as every other move's, whatever the
// image. Their body boxes do the same.
TEST_F(MirunBoxesTest, LargeCellMovesMirrorTheirPushBoxAboutTheCentreLine) {
  for (int32_t move : {11, 13}) {
    SCOPED_TRACE(move);
    ClearAnim();
    ResetFighter(0);
    Fighter& f = gFighters[0];
    f.moveId = move;
    f.moveFrame = 6;
    f.facingLeft = 1;
    Put(move == 11 ? 117 : 111, 6, 291, 30, 30);  // offsets the boxes of these moves ignore
    gBoxTable[0][BOX_LEFT][291][10] = -35;
    gBoxTable[0][BOX_RIGHT][291][10] = 25;
    SetPushBoxMirun(0);
    SetBodyBoxesMirun(0);
    EXPECT_EQ(f.pushBoxLeft, 215);
    EXPECT_EQ(f.pushBoxRight, 275);
    EXPECT_EQ(f.pushBoxTop, 291);
    EXPECT_EQ(f.bodyBoxLeft[3], Expected(0, 291, 3, true).left);
  }
}

// An arkel fighter keeps whatever boxes arkel's steps gave it.
TEST_F(MirunBoxesTest, ArkelFighterIsLeftAlone) {
  Fighter& f = gFighters[1];
  f.character = CHARACTER_ARKEL;
  f.moveId = 9;
  f.moveFrame = 3;
  f.airborne = 1;
  f.animTick = 50;
  Put(114, 3, 222);
  Put(8, 51, -1);  // a start row ending, were the jump rules run
  SeedBody(f);
  SeedPush(f);
  const Fighter before = f;
  SetPushBoxMirun(1);
  SetBodyBoxesMirun(1);
  f.moveFrame = 0;
  SetPushBoxMirun(1);
  SetBodyBoxesMirun(1);
  f.moveFrame = 3;
  EXPECT_EQ(std::memcmp(&before, &f, sizeof(Fighter)), 0);
}

TEST_F(MirunBoxesTest, BadPlayerOrSlotTouchesNothing) {
  gFighters[0].moveId = 0;
  gFighters[0].moveFrame = 3;
  gFighters[1].moveId = 0;
  gFighters[1].moveFrame = 3;
  Put(100, 3, 200);
  SeedBody(gFighters[0]);
  const Fighter before[2] = {gFighters[0], gFighters[1]};
  for (int player : {-1, 2, INT_MAX, INT_MIN}) {
    SetPushBoxMirun(player);
    SetBodyBoxesMirun(player);
    SetPushBoxInMoveMirun(player);
    SetBodyBoxInMoveMirun(player, 0);
  }
  for (int slot : {-1, 10, 20, INT_MAX, INT_MIN}) SetBodyBoxInMoveMirun(0, slot);
  EXPECT_EQ(std::memcmp(before, gFighters, sizeof(before)), 0);
}

// Poses and counters no file or state should hold: nothing outside the
// tables is read, no body box appears, the push box stays as it was.
TEST_F(MirunBoxesTest, BadPosesAndCountersGiveNoBox) {
  struct Case {
    const char* name;
    void (*set)(Fighter&);
  };
  const Case cases[] = {
      {"move pose 500", [](Fighter& f) { f.moveFrame = 4; Put(100, 4, 500); }},
      {"move pose -2", [](Fighter& f) { f.moveFrame = 4; Put(100, 4, -2); }},
      {"move pose INT_MIN", [](Fighter& f) { f.moveFrame = 4; Put(100, 4, INT_MIN); }},
      {"move pose INT_MAX", [](Fighter& f) { f.moveFrame = 4; Put(100, 4, INT_MAX); }},
      {"move frame past the plane", [](Fighter& f) { f.moveId = 28; f.moveFrame = INT_MAX; }},
      {"move frame far below", [](Fighter& f) { f.moveId = 28; f.moveFrame = INT_MIN; }},
      {"move id INT_MAX", [](Fighter& f) { f.moveId = INT_MAX; f.moveFrame = 4; }},
      {"move id INT_MIN", [](Fighter& f) { f.moveId = INT_MIN; f.moveFrame = 4; }},
      {"stun past the plane", [](Fighter& f) { f.hitStun = INT_MAX; f.hitReaction = 5; }},
      {"stun far below", [](Fighter& f) { f.hitStun = INT_MIN; f.crouching = 1; }},
      {"reaction INT_MIN", [](Fighter& f) { f.hitStun = 3; f.hitReaction = INT_MIN; }},
      {"down past the plane", [](Fighter& f) { f.downCounter = INT_MAX; }},
      {"down far below", [](Fighter& f) { f.downCounter = INT_MIN; }},
      {"idle tick far below", [](Fighter& f) { f.animTick = INT_MIN; }},
      {"crouch tick far below", [](Fighter& f) { f.crouchLevel = 4; f.animTick = INT_MIN; }},
      {"jump start at the tick limit", [](Fighter& f) { f.airborne = 1; f.animTick = INT_MAX; }},
      {"jump loop at the tick limit", [](Fighter& f) { f.airborne = 1; f.jumpLooping = 1; f.animTick = INT_MAX; Put(11, 0, -1); }},
      {"guard at the tick limit", [](Fighter& f) { f.guardStance = 2; f.animTick = INT_MIN; Put(6, 0, -1); }},
  };
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(c.name);
      ClearAnim();
      ResetFighter(0);
      // Any row a bad tick could still land in shows no pose.
      for (int32_t row = 0; row < ANIM_ROWS; ++row) {
        for (int32_t t = 0; t < ANIM_TICKS; ++t) Put(row, t, -3);
      }
      c.set(gFighters[0]);
      RunAndCheck(0, left, {NONE, 0, 0}, {KEEP, 0, 0});
    }
  }
}

// Box edges and offsets as large as the table reader lets through still add
// up without overflow, mirrored or not.
TEST_F(MirunBoxesTest, ExtremeTableValuesAddUpSafely) {
  constexpr int32_t LIMIT = 1 << 24;
  Fighter& f = gFighters[0];
  f.moveId = 24;  // x and y offsets
  f.moveFrame = 2;
  gAnimTable[0][ANIM_POSE][125][2] = 310;
  gAnimTable[0][ANIM_X][125][2] = INT_MAX;
  gAnimTable[0][ANIM_Y][125][2] = INT_MIN;
  gBoxTable[0][BOX_LEFT][310][10] = INT_MIN;
  gBoxTable[0][BOX_RIGHT][310][10] = INT_MAX;
  gBoxTable[0][BOX_TOP][310][10] = INT_MIN;
  gBoxTable[0][BOX_BOTTOM][310][10] = INT_MAX;

  SetPushBoxMirun(0);
  EXPECT_EQ(f.pushBoxLeft, CENTRE - LIMIT + LIMIT);
  EXPECT_EQ(f.pushBoxRight, CENTRE + 2 * LIMIT);
  EXPECT_EQ(f.pushBoxTop, -2 * LIMIT);
  EXPECT_EQ(f.pushBoxBottom, 0);
  f.facingLeft = 1;
  SetPushBoxMirun(0);
  EXPECT_EQ(f.pushBoxLeft, CENTRE - 2 * LIMIT);
  EXPECT_EQ(f.pushBoxRight, CENTRE + LIMIT - LIMIT);
}

// A speed that is no number falls in the last band rather than nowhere.
TEST_F(MirunBoxesTest, NanSpeedInAirHitStunStillShowsAFallingPose) {
  Fighter& f = gFighters[0];
  f.hitStun = 4;
  f.airborne = 1;
  f.vy = std::nanf("");
  SetBodyBoxesMirun(0);
  EXPECT_EQ(f.bodyBoxTop[0], 68);
}

}  // namespace
