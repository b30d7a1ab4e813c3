// Mirun's push box, rebuilt in every update from the fighter's state. It is
// never emptied: a state or move that shows no push pose keeps the box of the
// last update that had one. Unlike the body boxes it stays while the fighter
// lies knocked down or stands frozen by a just-defend.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/mirun/boxes.h"
#include "fighters/mirun/mirun.h"
#include "fighters/mirun/move_set.h"

namespace {

constexpr int32_t THROWN_REACTION = 100;
// A thrown fighter's push box lies far off the stage: nothing pushes it.
constexpr int32_t THROWN_EDGE = -10000;

bool IsPlayer(int player) { return player == 0 || player == 1; }

void CopyPushSlot(int player, int32_t pose, int32_t dx, int32_t dy) {
  if (!IsPose(pose)) return;  // no pose: the box stays as it was
  Fighter& f = gFighters[player];
  CopyBoxSlotMirun(player, pose, BOX_SLOT_PUSH, dx, dy, &f.pushBoxLeft, &f.pushBoxRight,
                   &f.pushBoxTop, &f.pushBoxBottom);
}

int32_t JustDefendPose(int player) {
  const Fighter& f = gFighters[player];
  int32_t row = MIRUN_ROW_JUST_DEFEND_STANDING;
  if (f.airborne != 0) {
    row = MIRUN_ROW_JUST_DEFEND_AIR;
  } else if (f.crouching != 0) {
    row = MIRUN_ROW_JUST_DEFEND_CROUCHING;
  }
  return AnimAt(player, ANIM_POSE, row, 0);
}

// Pose of the states after hit stun and knock-down: guard or just-defend,
// jump, crouch, walk, idle.
int32_t FreeStatePose(int player) {
  const Fighter& f = gFighters[player];
  if (f.guardStance != 0 || f.justDefendTimer != 0) {
    if (f.justDefendTimer != 0) return JustDefendPose(player);
    if (f.guardStance == 1) return LoopedPoseMirun(player, MIRUN_ROW_GUARD_STANDING);
    if (f.guardStance == 2) return LoopedPoseMirun(player, MIRUN_ROW_GUARD_CROUCHING);
    return MIRUN_NO_POSE;
  }
  if (f.airborne != 0) return JumpPoseMirun(player);
  if (f.crouchLevel != 0) {
    return CyclePoseMirun(player, f.crouchLevel == 4 ? MIRUN_ROW_CROUCHED : MIRUN_ROW_CROUCHING);
  }
  const int32_t row = WalkRowMirun(f.walkRelDir);
  return row < 0 ? MIRUN_NO_POSE : CyclePoseMirun(player, row);
}

}  // namespace

// Moves 11 and 13 show images of other widths than the standard cell, but
// the drawing places them so that the mirror line stays the sprite's centre
// line: move 11 fills the sprite box, and move 13, drawn at twice its image's
// width, is aligned to the sprite box's right edge when facing left, just as
// it starts at the left edge facing right. So their push boxes mirror like
// every other move's and the image width drops out.
void SetPushBoxInMoveMirun(int player) {
  if (!IsPlayer(player)) return;
  const Fighter& f = gFighters[player];
  const MirunMoveBoxes boxes = MoveBoxesMirun(f.moveId);
  if (!boxes.push) return;
  const int32_t pose = MovePoseMirun(player, f.moveId, f.moveFrame);
  const int32_t dx = boxes.addX ? MoveOffsetXMirun(player, f.moveId, f.moveFrame) : 0;
  const int32_t dy = boxes.addY ? MoveOffsetYMirun(player, f.moveId, f.moveFrame) : 0;
  CopyPushSlot(player, pose, dx, dy);
}

void SetPushBoxMirun(int player) {
  if (!IsPlayer(player)) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN) return;

  if (f.moveFrame != 0) {
    SetPushBoxInMoveMirun(player);
  } else if (f.hitStun != 0) {
    if (f.airborne == 0 && f.crouching == 0 && f.hitReaction == THROWN_REACTION) {
      f.pushBoxLeft = THROWN_EDGE;
      f.pushBoxRight = THROWN_EDGE;
      f.pushBoxTop = THROWN_EDGE;
      f.pushBoxBottom = THROWN_EDGE;
      return;
    }
    CopyPushSlot(player, HitPoseMirun(player), 0, 0);
  } else if (f.downCounter != 0) {
    // Lying down follows the knock-down row with its offsets.
    const int32_t tick = f.downCounter;
    CopyPushSlot(player, AnimAt(player, ANIM_POSE, MIRUN_ROW_KNOCKDOWN, tick),
                 AnimAt(player, ANIM_X, MIRUN_ROW_KNOCKDOWN, tick),
                 AnimAt(player, ANIM_Y, MIRUN_ROW_KNOCKDOWN, tick));
  } else {
    CopyPushSlot(player, FreeStatePose(player), 0, 0);
  }
}
