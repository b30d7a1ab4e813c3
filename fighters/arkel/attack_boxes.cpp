// Arkel's nine attack boxes: the attack slots of the current move's pose,
// placed about the sprite's fixed centre line and mirrored when he faces
// left.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/arkel/attack_props.h"
#include "fighters/arkel/move_poses.h"

namespace {

// Half of arkel's 288-pixel sprite; a fixed line, not read from spriteWidth.
constexpr int32_t kAttackBoxCentre = 144;

}  // namespace

void SetAttackBoxesArkel(int player) {
  if (player != 0 && player != 1) return;
  Fighter& f = gFighters[player];
  const int32_t pose = MovePoseArkel(player, f.moveId, f.moveFrame, ARKEL_POSE_ATTACK);
  // No pose (or none the box table holds): the boxes stay as reset.
  if (!IsPose(pose)) return;
  for (int32_t i = 0; i < ATTACK_BOX_COUNT; ++i) {
    // Every slot is copied as stored; no value marks an empty one.
    const int32_t slot = BOX_SLOT_ATTACK + i;
    const int32_t x1 = BoxAt(player, BOX_LEFT, pose, slot);
    const int32_t y1 = BoxAt(player, BOX_TOP, pose, slot);
    const int32_t x2 = BoxAt(player, BOX_RIGHT, pose, slot);
    const int32_t y2 = BoxAt(player, BOX_BOTTOM, pose, slot);
    if (f.facingLeft == 0) {
      f.attackBoxLeft[i] = kAttackBoxCentre + x1;
      f.attackBoxRight[i] = kAttackBoxCentre + x2;
    } else {
      f.mirroredAttackBoxLeft[i] = kAttackBoxCentre - x2;
      f.mirroredAttackBoxRight[i] = kAttackBoxCentre - x1;
    }
    f.attackBoxTop[i] = y1;
    f.attackBoxBottom[i] = y2;
  }
}
