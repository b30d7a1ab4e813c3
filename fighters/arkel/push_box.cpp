// Arkel's push box, rebuilt in every update from the fighter's state like
// the body boxes. It is never emptied: a state or move that shows no push
// pose keeps the box of the last update that had one.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/boxes.h"
#include "fighters/arkel/move_poses.h"

namespace {

constexpr int32_t THROWN_REACTION = 100;
// A thrown fighter's push box lies far off the stage: nothing pushes it.
constexpr int32_t THROWN_EDGE = -10000;

// Lying on the ground: falling, landing, then the long lie and getting up.
int32_t KnockdownPose(int32_t d) {
  if (d < 5) return 162;
  if (d <= 8) return 163;
  if (d <= 12) return 164;
  if (d <= 59) return 165;
  return 166 + (d - 61) / 4;  // truncating: 60 gives 166 as 61 does
}

void CopyPushSlot(int player, int32_t pose) {
  if (!IsPose(pose)) return;  // no pose: the box stays as it was
  Fighter& f = gFighters[player];
  CopyBoxSlotArkel(player, pose, BOX_SLOT_PUSH, &f.pushBoxLeft, &f.pushBoxRight, &f.pushBoxTop,
                   &f.pushBoxBottom);
}

bool IsPlayer(int player) { return player == 0 || player == 1; }

}  // namespace

void SetPushBoxInMoveArkel(int player) {
  if (!IsPlayer(player)) return;
  const Fighter& f = gFighters[player];
  CopyPushSlot(player, MovePoseArkel(player, f.moveId, f.moveFrame, ARKEL_POSE_PUSH));
}

void SetPushBoxArkel(int player) {
  if (!IsPlayer(player)) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL) return;

  if (f.moveFrame != 0) {
    SetPushBoxInMoveArkel(player);
  } else if (f.hitStun != 0) {
    if (f.airborne == 0 && f.crouching == 0 && f.hitReaction == THROWN_REACTION) {
      f.pushBoxLeft = THROWN_EDGE;
      f.pushBoxRight = THROWN_EDGE;
      f.pushBoxTop = THROWN_EDGE;
      f.pushBoxBottom = THROWN_EDGE;
      return;
    }
    CopyPushSlot(player, HitPoseArkel(player));
  } else if (f.downCounter != 0) {
    CopyPushSlot(player, KnockdownPose(f.downCounter));
  } else {
    CopyPushSlot(player, FreeStatePoseArkel(player));
  }
}
