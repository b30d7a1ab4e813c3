// What mirun's body and push boxes share: the poses of the fighter's states
// and the copy of a box slot into fighter coordinates.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/mirun/boxes.h"

namespace {

// The moves 0..28: body boxes, push box, x offset, y offset. Move 1 is shown
// by the idle row and has no boxes of its own; the throw execution (25) has
// none either, and the guard cancel (26) only a push box.
constexpr MirunMoveBoxes MOVE_BOXES[] = {
    {true, true, false, false},    // 0  standing A
    {false, false, false, false},  // 1
    {true, true, false, false},    // 2  crouching A
    {true, true, false, false},    // 3  crouching B
    {true, true, false, false},    // 4  standing B
    {true, true, false, false},    // 5  air B
    {true, true, false, false},    // 6  air A
    {true, true, false, false},    // 7  standing C, near
    {true, true, false, false},    // 8  crouching C
    {true, true, true, true},      // 9  air C
    {true, true, false, false},    // 10 standing D
    {true, true, false, false},    // 11 crouching D
    {true, true, true, true},      // 12 air D
    {true, true, false, false},    // 13 standing C, far
    {true, true, true, false},     // 14 rushing attack
    {true, true, true, false},     // 15 chain attack
    {true, true, true, false},     // 16 crouching E
    {true, true, true, false},     // 17 beam
    {true, true, true, true},      // 18 forward D
    {true, true, true, true},      // 19
    {true, true, true, false},     // 20 dash
    {true, true, true, false},     // 21 back hop
    {true, true, true, false},     // 22 air dash
    {true, true, true, false},     // 23 standing E
    {true, true, true, true},      // 24 throw attempt
    {false, false, false, false},  // 25 throw execution
    {false, true, true, true},     // 26 guard cancel
    {true, true, true, true},      // 27 dive
    {true, true, true, true},      // 28 landing of the dive
};
constexpr int32_t MOVE_BOX_COUNT = sizeof(MOVE_BOXES) / sizeof(MOVE_BOXES[0]);

int32_t PoseAt(int player, int32_t row, int32_t tick) {
  return AnimAt(player, ANIM_POSE, row, tick);
}

}  // namespace

MirunMoveBoxes MoveBoxesMirun(int32_t moveId) {
  if (moveId < 0 || moveId >= MOVE_BOX_COUNT) return {false, false, false, false};
  return MOVE_BOXES[moveId];
}

void CopyBoxSlotMirun(int player, int32_t pose, int32_t slot, int32_t dx, int32_t dy, int32_t* left,
                      int32_t* right, int32_t* top, int32_t* bottom) {
  const Fighter& f = gFighters[player];
  const int32_t centre = f.spriteWidth / 2;
  const int32_t x1 = BoxAt(player, BOX_LEFT, pose, slot);
  const int32_t x2 = BoxAt(player, BOX_RIGHT, pose, slot);
  if (f.facingLeft == 0) {
    *left = centre + x1 + dx;
    *right = centre + x2 + dx;
  } else {
    *left = centre - x2 - dx;
    *right = centre - x1 - dx;
  }
  *top = BoxAt(player, BOX_TOP, pose, slot) + dy;
  *bottom = BoxAt(player, BOX_BOTTOM, pose, slot) + dy;
}

int32_t HitPoseMirun(int player) {
  const Fighter& f = gFighters[player];
  if (f.airborne != 0) {
    if (f.vy > 1.0f) return MIRUN_POSE_AIR_HIT_RISING;
    if (f.vy > -1.0f) return MIRUN_POSE_AIR_HIT_TOP;
    return (f.animTick / 4) % 2 == 0 ? MIRUN_POSE_AIR_HIT_FALLING : MIRUN_POSE_AIR_HIT_FALLING_ALT;
  }
  if (f.hitReaction < 0 || f.hitReaction >= 6) return MIRUN_NO_POSE;
  // Hit stun counts down, so a reel is read from its high ticks toward 1.
  const int32_t row =
      f.crouching != 0 ? MIRUN_CROUCHING_REELS[f.hitReaction] : MIRUN_STANDING_REELS[f.hitReaction];
  return PoseAt(player, row, f.hitStun);
}

int32_t LoopedPoseMirun(int player, int32_t row) {
  Fighter& f = gFighters[player];
  if (PoseAt(player, row, f.animTick) == -1) f.animTick = 0;
  return PoseAt(player, row, f.animTick);
}

int32_t JumpPoseMirun(int player) {
  Fighter& f = gFighters[player];
  int32_t startRow = 0;
  int32_t loopRow = 0;
  if (!JumpRowsMirun(f, &startRow, &loopRow)) return MIRUN_NO_POSE;
  if (f.jumpLooping == 0) {
    // The tick after the last one: past the plane's end it reads as the end
    // marker too, so a tick at the int32 limit is not stepped over.
    const int32_t next = f.animTick < INT32_MAX ? f.animTick + 1 : f.animTick;
    if (PoseAt(player, startRow, next) == -1) f.jumpLooping = 1;
    return PoseAt(player, startRow, f.animTick);
  }
  return LoopedPoseMirun(player, loopRow);
}

int32_t CyclePoseMirun(int player, int32_t row) {
  const int32_t pose = PoseAt(player, row, gFighters[player].animTick);
  if (pose < 0) return PoseAt(player, row, 0);
  return pose;
}

int32_t WalkRowMirun(int32_t walkRelDir) {
  switch (walkRelDir) {
    case 0:
      return MIRUN_ROW_IDLE;
    case 1:
      return MIRUN_ROW_WALK_FORWARD;
    case -1:
      return MIRUN_ROW_WALK_BACK;
    default:
      return -1;
  }
}
