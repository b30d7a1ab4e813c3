// Arkel's body and push boxes: the pose each fighter state shows, and the
// copy of one box slot of a pose into fighter coordinates.
#pragma once

#include <cstdint>

#include "fighters/arkel/move_poses.h"

// Arkel's boxes are placed about the middle of his 288-pixel sprite.
constexpr int32_t ARKEL_BOX_CENTRE = 144;

// Edges of box slot `slot` of `pose` in the player's box table, placed
// relative to the fighter and mirrored about the centre line when it faces
// left. The caller checks IsPose(pose) first.
void CopyBoxSlotArkel(int player, int32_t pose, int32_t slot, int32_t* left, int32_t* right,
                      int32_t* top, int32_t* bottom);

// Pose of a fighter in hit stun: the airborne poses by vertical speed, or the
// crouching or standing list of its hit reaction at entry `hitStun`.
// ARKEL_POSE_NONE for a reaction without a list (a throw among them).
int32_t HitPoseArkel(int player);

// Pose of the states both box steps share, tested in this order: guard or
// just-defend, jump, crouch, walk, idle. ARKEL_POSE_NONE for a value none
// of them knows.
int32_t FreeStatePoseArkel(int player);

void SetBodyBoxInMoveArkel(int player, int slot);
void SetPushBoxInMoveArkel(int player);
