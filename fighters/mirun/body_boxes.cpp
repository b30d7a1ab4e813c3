// Mirun's body boxes: where a mirun fighter can be hit. Rebuilt from nothing
// in every update from the fighter's state; knocked down or frozen by a
// just-defend, it has none at all.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/mirun/boxes.h"
#include "fighters/mirun/mirun.h"
#include "fighters/mirun/move_set.h"

namespace {

bool IsPlayer(int player) { return player == 0 || player == 1; }

// Pose of the fighter's state outside a move, for one body slot.
int32_t StatePose(int player) {
  const Fighter& f = gFighters[player];
  if (f.hitStun != 0) return HitPoseMirun(player);
  if (f.downCounter != 0) return MIRUN_NO_POSE;
  if (f.guardStance != 0 || f.justDefendTimer != 0) {
    if (f.justDefendTimer != 0) return MIRUN_NO_POSE;
    // Guarding holds the first tick of its row, however long it lasts.
    if (f.guardStance == 1) return AnimAt(player, ANIM_POSE, MIRUN_ROW_GUARD_STANDING, 0);
    if (f.guardStance == 2) return AnimAt(player, ANIM_POSE, MIRUN_ROW_GUARD_CROUCHING, 0);
    return MIRUN_NO_POSE;
  }
  if (f.airborne != 0) return JumpPoseMirun(player);
  if (f.crouchLevel != 0) {
    const int32_t row = f.crouchLevel == 4 ? MIRUN_ROW_CROUCHED : MIRUN_ROW_CROUCHING;
    return AnimAt(player, ANIM_POSE, row, 0);
  }
  const int32_t row = WalkRowMirun(f.walkRelDir);
  return row < 0 ? MIRUN_NO_POSE : CyclePoseMirun(player, row);
}

}  // namespace

void SetBodyBoxInMoveMirun(int player, int slot) {
  if (!IsPlayer(player) || slot < 0 || slot >= BODY_BOX_COUNT) return;
  Fighter& f = gFighters[player];
  const MirunMoveBoxes boxes = MoveBoxesMirun(f.moveId);
  if (!boxes.body) return;
  const int32_t pose = MovePoseMirun(player, f.moveId, f.moveFrame);
  if (!IsPose(pose)) return;
  const int32_t dx = boxes.addX ? MoveOffsetXMirun(player, f.moveId, f.moveFrame) : 0;
  const int32_t dy = boxes.addY ? MoveOffsetYMirun(player, f.moveId, f.moveFrame) : 0;
  CopyBoxSlotMirun(player, pose, slot, dx, dy, &f.bodyBoxLeft[slot], &f.bodyBoxRight[slot],
                   &f.bodyBoxTop[slot], &f.bodyBoxBottom[slot]);
}

void SetBodyBoxesMirun(int player) {
  if (!IsPlayer(player)) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN) return;

  for (int slot = 0; slot < BODY_BOX_COUNT; ++slot) {
    f.bodyBoxLeft[slot] = MIRUN_BODY_BOX_EMPTY;
    f.bodyBoxRight[slot] = MIRUN_BODY_BOX_EMPTY;
    f.bodyBoxTop[slot] = MIRUN_BODY_BOX_EMPTY;
    f.bodyBoxBottom[slot] = MIRUN_BODY_BOX_EMPTY;
  }
  // The state is looked at anew for every slot: where the jump rules step
  // jumpLooping or animTick on, the slots after it already see the change.
  for (int slot = 0; slot < BODY_BOX_COUNT; ++slot) {
    if (f.moveFrame != 0) {
      SetBodyBoxInMoveMirun(player, slot);
      continue;
    }
    const int32_t pose = StatePose(player);
    if (!IsPose(pose)) continue;
    CopyBoxSlotMirun(player, pose, slot, 0, 0, &f.bodyBoxLeft[slot], &f.bodyBoxRight[slot],
                     &f.bodyBoxTop[slot], &f.bodyBoxBottom[slot]);
  }
}
