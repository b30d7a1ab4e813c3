// Arkel's ten body (hurt) boxes, rebuilt in every update from the fighter's
// state: a running move, hit stun, knock-down, guard, jump, crouch, walk or
// idle, each showing one pose whose body slots are copied.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/boxes.h"
#include "fighters/arkel/move_poses.h"

namespace {

constexpr int32_t EMPTY_EDGE = -1000;

// A pose held for `count` consecutive entries of a hit-stun list.
struct PoseRun {
  int32_t pose;
  int32_t count;
};

struct HitList {
  const PoseRun* runs;
  int32_t runCount;
};

// Indexed by hitStun, which counts down: a hit starts at the high end.
constexpr PoseRun kStand0[] = {{65, 4}, {64, 8}, {65, 4}};
constexpr PoseRun kStand1[] = {{72, 4}, {73, 8}, {74, 4}, {0, 8}};
constexpr PoseRun kStand2[] = {{65, 4}, {64, 12}, {65, 4}, {0, 4}};
constexpr PoseRun kStand3[] = {{72, 4}, {73, 12}, {74, 4}, {0, 4}};
constexpr PoseRun kStand4[] = {{64, 4}, {66, 16}, {64, 4}};
constexpr PoseRun kStand5[] = {{72, 4}, {73, 16}, {74, 4}};
constexpr PoseRun kCrouch1[] = {{75, 4}, {76, 8}, {77, 4}, {0, 8}};
constexpr PoseRun kCrouch2[] = {{75, 4}, {76, 12}, {77, 4}, {0, 4}};
constexpr PoseRun kCrouch3[] = {{75, 4}, {76, 16}, {77, 4}};

template <int32_t N>
constexpr HitList List(const PoseRun (&runs)[N]) {
  return HitList{runs, N};
}

// Standing lists by hitReaction 0..5.
constexpr HitList kStandLists[] = {List(kStand0), List(kStand1), List(kStand2),
                                   List(kStand3), List(kStand4), List(kStand5)};
// Crouching lists by hitReaction 0..5 (two reactions share each list).
constexpr HitList kCrouchLists[] = {List(kCrouch1), List(kCrouch1), List(kCrouch2),
                                    List(kCrouch2), List(kCrouch3), List(kCrouch3)};
constexpr int32_t REACTION_COUNT = 6;

// Entry `index` of a list. A hit stun longer than the list shows its last
// pose (no move gives one today); a negative index shows the first.
int32_t HitListPose(const HitList& list, int32_t index) {
  if (index < 0) index = 0;
  for (int32_t r = 0; r < list.runCount; ++r) {
    if (index < list.runs[r].count) return list.runs[r].pose;
    index -= list.runs[r].count;
  }
  return list.runs[list.runCount - 1].pose;
}

// Two poses that take turns every four animation ticks.
int32_t Alternate(int32_t animTick, int32_t first, int32_t second) {
  return (animTick / 4) % 2 == 0 ? first : second;
}

int32_t JumpPose(const Fighter& f) {
  const float vy = f.vy;
  switch (f.walkRelDir) {
    case 0:
      if (vy > 10.0f) return 44;
      if (vy > 3.0f) return 45;
      if (vy > -10.0f) return 46;
      return 47;
    case 1:
      if (vy > 5.0f) return 37;
      if (vy > 2.0f) return 38;
      if (vy > -2.0f) return 39;
      if (vy > -5.0f) return 40;
      return 41;
    case -1:
      if (vy > 5.0f) return 30;
      if (vy > 2.0f) return 31;
      if (vy > -2.0f) return 32;
      if (vy > -5.0f) return 33;
      return 34;
    default:
      return ARKEL_POSE_NONE;
  }
}

bool IsPlayer(int player) { return player == 0 || player == 1; }

}  // namespace

void CopyBoxSlotArkel(int player, int32_t pose, int32_t slot, int32_t* left, int32_t* right,
                      int32_t* top, int32_t* bottom) {
  const int32_t x1 = BoxAt(player, BOX_LEFT, pose, slot);
  const int32_t x2 = BoxAt(player, BOX_RIGHT, pose, slot);
  if (gFighters[player].facingLeft != 0) {
    *left = ARKEL_BOX_CENTRE - x2;
    *right = ARKEL_BOX_CENTRE - x1;
  } else {
    *left = ARKEL_BOX_CENTRE + x1;
    *right = ARKEL_BOX_CENTRE + x2;
  }
  *top = BoxAt(player, BOX_TOP, pose, slot);
  *bottom = BoxAt(player, BOX_BOTTOM, pose, slot);
}

int32_t HitPoseArkel(int player) {
  const Fighter& f = gFighters[player];
  if (f.airborne != 0) {
    const float vy = f.vy;
    if (vy > 3.0f) return Alternate(f.animTick, 156, 157);
    if (vy > 0.0f) return 158;
    if (vy > -3.0f) return 159;
    if (vy > -6.0f) return 160;
    return Alternate(f.animTick, 161, 211);
  }
  if (f.hitReaction < 0 || f.hitReaction >= REACTION_COUNT) return ARKEL_POSE_NONE;
  const HitList& list = f.crouching != 0 ? kCrouchLists[f.hitReaction] : kStandLists[f.hitReaction];
  return HitListPose(list, f.hitStun);
}

int32_t FreeStatePoseArkel(int player) {
  const Fighter& f = gFighters[player];
  if (f.guardStance != 0 || f.justDefendTimer != 0) {
    if (f.justDefendTimer != 0) return 68;
    if (f.guardStance == 1) return 58;
    if (f.guardStance == 2) return 60;
    return ARKEL_POSE_NONE;
  }
  if (f.airborne != 0) return JumpPose(f);
  if (f.crouchLevel != 0) {
    if (f.crouchLevel == 4) return 9;
    if (f.crouchLevel >= 1 && f.crouchLevel <= 3) return 8;
    return ARKEL_POSE_NONE;
  }
  if (f.walkRelDir != 0) {
    if (f.walkRelDir == 1) return 11 + (f.walkTick / 6) % 6;
    if (f.walkRelDir == -1) return 17 + (f.walkTick / 6) % 6;
    return ARKEL_POSE_NONE;
  }
  return (f.animTick / 6) % 8;
}

void SetBodyBoxInMoveArkel(int player, int slot) {
  if (!IsPlayer(player) || slot < 0 || slot >= BODY_BOX_COUNT) return;
  Fighter& f = gFighters[player];
  const int32_t pose = MovePoseArkel(player, f.moveId, f.moveFrame, ARKEL_POSE_BODY);
  if (!IsPose(pose)) return;  // no pose in this move: the slot stays empty
  CopyBoxSlotArkel(player, pose, BOX_SLOT_BODY + slot, &f.bodyBoxLeft[slot], &f.bodyBoxRight[slot],
                   &f.bodyBoxTop[slot], &f.bodyBoxBottom[slot]);
}

// Runs for both characters: it empties a mirun fighter's boxes too, so the
// mirun step must fill them after it in the same update.
void SetBodyBoxesArkel(int player) {
  if (!IsPlayer(player)) return;
  Fighter& f = gFighters[player];
  for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
    f.bodyBoxLeft[s] = EMPTY_EDGE;
    f.bodyBoxRight[s] = EMPTY_EDGE;
    f.bodyBoxTop[s] = EMPTY_EDGE;
    f.bodyBoxBottom[s] = EMPTY_EDGE;
  }
  if (f.character != CHARACTER_ARKEL) return;

  if (f.moveFrame != 0) {
    for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) SetBodyBoxInMoveArkel(player, s);
    return;
  }
  int32_t pose;
  if (f.hitStun != 0) {
    pose = HitPoseArkel(player);
  } else if (f.downCounter != 0) {
    return;  // lying down: nothing to hit
  } else {
    pose = FreeStatePoseArkel(player);
  }
  if (!IsPose(pose)) return;
  for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
    CopyBoxSlotArkel(player, pose, BOX_SLOT_BODY + s, &f.bodyBoxLeft[s], &f.bodyBoxRight[s],
                     &f.bodyBoxTop[s], &f.bodyBoxBottom[s]);
  }
}
