// Mirun's body and push boxes: which pose (and which row offsets) each
// fighter state and move shows, and how its slots land on the fighter for
// both facings and both players.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "battle/fighter.h"
#include "battle/tables.h"
#include "boxes_fixture.h"
#include "fighters/mirun/mirun.h"

namespace {

struct StateCase {
  std::string name;
  std::function<void(Fighter&)> set;
  Want body;
  Want push;
};

Want P(int32_t pose, int32_t dx = 0, int32_t dy = 0) { return {pose, dx, dy}; }
const Want kNone = {NONE, 0, 0};
const Want kKeep = {KEEP, 0, 0};
const Want kThrown = {THROWN, 0, 0};

// The two steps walk the same chain of states; the push box also has the
// knock-down row, the just-defend rows and the thrown value, reads guard and
// crouch rows at animTick instead of tick 0, and keeps its box where the
// body boxes are empty.
const StateCase kStateCases[] = {
    // Idle and walking: rows 0, 1, 2 at animTick.
    {"idle", [](Fighter& f) { f.animTick = 5; Put(0, 5, 201); Put(0, 0, 202); }, P(201), P(201)},
    {"walk forward", [](Fighter& f) { f.walkRelDir = 1; f.animTick = 3; Put(1, 3, 203); }, P(203), P(203)},
    {"walk back", [](Fighter& f) { f.walkRelDir = -1; f.animTick = 3; Put(2, 3, 204); }, P(204), P(204)},
    {"walk direction 2", [](Fighter& f) { f.walkRelDir = 2; }, kNone, kKeep},
    // The drawing sets animTick back at the end marker only after the box
    // steps: for that one update the boxes follow tick 0.
    {"idle on its end marker", [](Fighter& f) { f.animTick = 40; Put(0, 40, -1); Put(0, 0, 205); }, P(205), P(205)},
    {"walk on its end marker", [](Fighter& f) { f.walkRelDir = 1; f.animTick = 24; Put(1, 24, -1); Put(1, 0, 206); }, P(206), P(206)},
    // Crouch: body boxes hold tick 0, the push box follows animTick.
    {"crouched", [](Fighter& f) { f.crouchLevel = 4; f.crouching = 1; f.animTick = 6; Put(3, 0, 207); Put(3, 6, 208); }, P(207), P(208)},
    {"crouch transition", [](Fighter& f) { f.crouchLevel = 2; f.walkRelDir = 1; f.animTick = 3; Put(4, 0, 209); Put(4, 3, 210); }, P(209), P(210)},
    {"crouched on its end marker", [](Fighter& f) { f.crouchLevel = 4; f.animTick = 9; Put(3, 0, 207); Put(3, 9, -1); }, P(207), P(207)},
    // Guard, ahead of jump and crouch.
    {"standing guard", [](Fighter& f) { f.guardStance = 1; f.crouchLevel = 4; f.animTick = 9; Put(5, 0, 211); Put(5, 9, 212); }, P(211), P(212)},
    {"crouching guard", [](Fighter& f) { f.guardStance = 2; f.airborne = 1; f.animTick = 9; Put(6, 0, 213); Put(6, 9, 214); }, P(213), P(214)},
    {"guard stance 3", [](Fighter& f) { f.guardStance = 3; }, kNone, kKeep},
    // A just-defend freeze: no body boxes whatever the guard; push from rows 17 to 19.
    {"just-defend standing", [](Fighter& f) { f.guardStance = 1; f.justDefendTimer = 5; Put(5, 0, 211); Put(17, 0, 215); }, kNone, P(215)},
    {"just-defend crouching", [](Fighter& f) { f.justDefendTimer = 5; f.crouching = 1; Put(18, 0, 216); }, kNone, P(216)},
    {"just-defend in the air", [](Fighter& f) { f.justDefendTimer = 5; f.crouching = 1; f.airborne = 1; f.guardStance = 2; Put(19, 0, 217); }, kNone, P(217)},
    // Knocked down: no body boxes; the push box follows row 7 with its offsets.
    {"down 30", [](Fighter& f) { f.downCounter = 30; f.guardStance = 1; Put(7, 30, 218, 6, -4); }, kNone, P(218, 6, -4)},
    {"down on a negative pose", [](Fighter& f) { f.downCounter = 30; Put(7, 30, -1); }, kNone, kKeep},
    // Jumps that do not reach the end of their start or loop row.
    {"straight jump start", [](Fighter& f) { f.airborne = 1; f.animTick = 2; Put(8, 2, 220); Put(8, 3, 221); }, P(220), P(220)},
    {"straight jump loop", [](Fighter& f) { f.airborne = 1; f.jumpLooping = 1; f.animTick = 2; Put(11, 2, 222); }, P(222), P(222)},
    {"forward jump start", [](Fighter& f) { f.airborne = 1; f.walkRelDir = 1; f.animTick = 1; Put(12, 1, 223); Put(16, 1, 224); }, P(223), P(223)},
    {"dash jump start", [](Fighter& f) { f.airborne = 1; f.walkRelDir = 1; f.dashTimer = 1000; f.animTick = 1; Put(12, 1, 223); Put(16, 1, 224); }, P(224), P(224)},
    {"dash jump loop", [](Fighter& f) { f.airborne = 1; f.walkRelDir = 1; f.dashTimer = 1000; f.jumpLooping = 1; f.animTick = 1; Put(13, 1, 225); }, P(225), P(225)},
    {"back jump start", [](Fighter& f) { f.airborne = 1; f.walkRelDir = -1; f.animTick = 1; Put(14, 1, 226); }, P(226), P(226)},
    {"back jump loop", [](Fighter& f) { f.airborne = 1; f.walkRelDir = -1; f.jumpLooping = 1; f.animTick = 1; Put(15, 1, 227); }, P(227), P(227)},
    {"jump direction 5", [](Fighter& f) { f.airborne = 1; f.walkRelDir = 5; }, kNone, kKeep},
    // Airborne hit stun: fixed poses by vertical speed; the falling band
    // takes turns every four ticks.
    {"air hit rising", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = 2.0f; }, P(66), P(66)},
    {"air hit vy 1.0", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = 1.0f; }, P(67), P(67)},
    {"air hit vy -0.9", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = -0.9f; }, P(67), P(67)},
    {"air hit vy -1.0", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = -1.0f; }, P(68), P(68)},
    {"air hit falling tick 3", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = -5.0f; f.animTick = 3; }, P(68), P(68)},
    {"air hit falling tick 4", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = -5.0f; f.animTick = 4; }, P(69), P(69)},
    {"air hit falling tick 7", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = -5.0f; f.animTick = 7; }, P(69), P(69)},
    {"air hit falling tick 8", [](Fighter& f) { f.hitStun = 9; f.airborne = 1; f.vy = -5.0f; f.animTick = 8; }, P(68), P(68)},
    {"thrown in the air", [](Fighter& f) { f.hitStun = 9; f.hitReaction = 100; f.airborne = 1; f.vy = 3.0f; }, P(66), P(66)},
    // Ground hit reels at tick hitStun.
    {"stand reaction 0", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 0; Put(30, 7, 230); }, P(230), P(230)},
    {"stand reaction 1", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 1; Put(32, 7, 232); }, P(232), P(232)},
    {"stand reaction 2", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 2; Put(33, 7, 233); }, P(233), P(233)},
    {"stand reaction 3", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 3; Put(35, 7, 235); }, P(235), P(235)},
    {"stand reaction 4", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 4; Put(36, 7, 236); }, P(236), P(236)},
    {"stand reaction 5", [](Fighter& f) { f.hitStun = 12; f.hitReaction = 5; Put(38, 12, 238); }, P(238), P(238)},
    {"crouch reaction 0", [](Fighter& f) { f.hitStun = 7; f.crouching = 1; Put(31, 7, 231); }, P(231), P(231)},
    {"crouch reaction 1", [](Fighter& f) { f.hitStun = 3; f.hitReaction = 1; f.crouching = 1; Put(31, 3, 239); }, P(239), P(239)},
    {"crouch reaction 2", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 2; f.crouching = 1; Put(34, 7, 234); }, P(234), P(234)},
    {"crouch reaction 3", [](Fighter& f) { f.hitStun = 9; f.hitReaction = 3; f.crouching = 1; Put(34, 9, 240); }, P(240), P(240)},
    {"crouch reaction 4", [](Fighter& f) { f.hitStun = 7; f.hitReaction = 4; f.crouching = 1; Put(37, 7, 237); }, P(237), P(237)},
    {"crouch reaction 5", [](Fighter& f) { f.hitStun = 8; f.hitReaction = 5; f.crouching = 1; Put(37, 8, 241); }, P(241), P(241)},
    // A long stun reads on into the next row: the rows of a plane are one run.
    {"stun 105 runs into row 32", [](Fighter& f) { f.hitStun = 105; f.crouching = 1; Put(32, 5, 242); }, P(242), P(242)},
    {"reel on a negative pose", [](Fighter& f) { f.hitStun = 7; Put(30, 7, -1); }, kNone, kKeep},
    // Thrown, or a reaction without a reel.
    {"thrown standing", [](Fighter& f) { f.hitStun = 9; f.hitReaction = 100; }, kNone, kThrown},
    {"thrown crouching", [](Fighter& f) { f.hitStun = 9; f.hitReaction = 100; f.crouching = 1; }, kNone, kKeep},
    {"reaction 6 standing", [](Fighter& f) { f.hitStun = 9; f.hitReaction = 6; }, kNone, kKeep},
    {"reaction -1 crouching", [](Fighter& f) { f.hitStun = 9; f.hitReaction = -1; f.crouching = 1; }, kNone, kKeep},
    // Order of the chain: move, hit stun, knock-down, guard, jump, crouch, walk.
    {"move before hit stun", [](Fighter& f) { f.moveId = 0; f.moveFrame = 5; f.hitStun = 7; f.downCounter = 3; Put(100, 5, 243); }, P(243), P(243)},
    {"hit stun before knock-down", [](Fighter& f) { f.hitStun = 7; f.downCounter = 3; Put(30, 7, 230); Put(7, 3, 244); }, P(230), P(230)},
    {"knock-down before guard", [](Fighter& f) { f.downCounter = 3; f.justDefendTimer = 2; Put(7, 3, 244); Put(17, 0, 215); }, kNone, P(244)},
    {"jump before crouch", [](Fighter& f) { f.airborne = 1; f.crouchLevel = 4; f.animTick = 2; Put(8, 2, 220); Put(8, 3, 221); }, P(220), P(220)},
};

TEST_F(MirunBoxesTest, StateChainPicksThePoseForBothFacingsAndPlayers) {
  for (const StateCase& c : kStateCases) {
    for (int player = 0; player < 2; ++player) {
      for (bool left : {false, true}) {
        SCOPED_TRACE(c.name + (left ? ", facing left" : ", facing right") + ", player " +
                     std::to_string(player));
        ClearAnim();
        ResetFighter(player);
        c.set(gFighters[player]);
        RunAndCheck(player, left, c.body, c.push);
      }
    }
  }
}

// Every move: its row (the move-to-row rows), at tick moveFrame, and which of
// the row's offsets move its boxes. Move 1 and the throw execution have no
// boxes; the guard cancel only a push box.
struct MoveCase {
  int32_t move;
  int32_t row;
  bool body, push, addX, addY;
};

const MoveCase kMoveCases[] = {
    {0, 100, true, true, false, false},   {1, 0, false, false, false, false},
    {2, 102, true, true, false, false},   {3, 107, true, true, false, false},
    {4, 105, true, true, false, false},   {5, 109, true, true, false, false},
    {6, 104, true, true, false, false},   {7, 110, true, true, false, false},
    {8, 112, true, true, false, false},   {9, 114, true, true, true, true},
    {10, 115, true, true, false, false},  {11, 117, true, true, false, false},
    {12, 119, true, true, true, true},    {13, 111, true, true, false, false},
    {14, 150, true, true, true, false},   {15, 151, true, true, true, false},
    {16, 124, true, true, true, false},   {17, 152, true, true, true, false},
    {18, 155, true, true, true, true},    {19, 154, true, true, true, true},
    {20, 120, true, true, true, false},   {21, 121, true, true, true, false},
    {22, 122, true, true, true, false},   {23, 123, true, true, true, false},
    {24, 125, true, true, true, true},    {25, 126, false, false, false, false},
    {26, 156, false, true, true, true},   {27, 157, true, true, true, true},
    {28, 158, true, true, true, true},    {29, 0, false, false, false, false},
    {30, 0, false, false, false, false},  {-1, 0, false, false, false, false},
};

TEST_F(MirunBoxesTest, MovesTakeTheirRowAtMoveFrameWithTheirOffsets) {
  for (const MoveCase& c : kMoveCases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE("move " + std::to_string(c.move) + (left ? ", facing left" : ", facing right"));
      ClearAnim();
      // Every row the move could wrongly read shows something else.
      const int32_t pose = 300 + (c.move < 0 ? 0 : c.move);
      if (c.row != 0) Put(c.row, 13, pose, 11, -7);
      Put(0, 13, 299, 11, -7);    // the idle row, which move 1 points at
      Put(126, 13, 298, 11, -7);  // the throw execution's row
      ResetFighter(1);
      Fighter& f = gFighters[1];
      f.moveId = c.move;
      f.moveFrame = 13;
      f.animTick = 2;
      const int32_t dx = c.addX ? 11 : 0, dy = c.addY ? -7 : 0;
      RunAndCheck(1, left, c.body ? P(pose, dx, dy) : kNone, c.push ? P(pose, dx, dy) : kKeep);
    }
  }
}

// The throw execution keeps, for its whole length, the push box of the
// update before it began; the guard cancel has one, and as the chain attack
// it goes on in row 151 from the same frame.
TEST_F(MirunBoxesTest, PushBoxHeldThroughTheThrowExecution) {
  Fighter& f = gFighters[0];
  f.facingLeft = 1;
  f.moveId = 24;
  f.moveFrame = 6;
  Put(125, 6, 250, 4, 2);
  for (int32_t t = 0; t < 40; ++t) Put(126, t, 251 + t % 3, 9, 9);
  SetPushBoxMirun(0);
  const Edges throwAttempt = Expected(0, 250, BOX_SLOT_PUSH, true, 4, 2);
  ASSERT_EQ(f.pushBoxTop, throwAttempt.top);

  f.moveId = 25;
  for (int32_t frame = 1; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    f.moveFrame = frame;
    SetPushBoxMirun(0);
    SetBodyBoxesMirun(0);
    EXPECT_EQ(f.pushBoxLeft, throwAttempt.left);
    EXPECT_EQ(f.pushBoxRight, throwAttempt.right);
    EXPECT_EQ(f.pushBoxTop, throwAttempt.top);
    EXPECT_EQ(f.pushBoxBottom, throwAttempt.bottom);
    EXPECT_EQ(f.bodyBoxLeft[0], -1000);
  }
}

}  // namespace
