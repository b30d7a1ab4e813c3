// Which pose an arkel move shows at each of its frames.
//
// Four steps ask for the pose of the running move: the body boxes, the push
// box, the attack boxes and the sprite drawing. Most moves take their poses
// from constant lists (one pose per frame); move 11, moves 20 to 30 and the
// drawing of move 0 read an animation of the player's own animation table.
// Some moves give a step no pose at all; each step then follows its own
// rule (body boxes empty, push box kept, attack boxes left as reset).
#pragma once

#include <cstdint>

// The step that asks for a pose.
enum ArkelPoseStep : int32_t {
  ARKEL_POSE_BODY = 0,     // body boxes
  ARKEL_POSE_PUSH = 1,     // push box
  ARKEL_POSE_ATTACK = 2,   // attack boxes
  ARKEL_POSE_DRAWING = 3,  // sprite drawing
};

// Returned when a step finds no pose for the move.
constexpr int32_t ARKEL_POSE_NONE = -1;

// Where a step takes a move's poses from.
enum ArkelPoseSourceKind : int32_t {
  ARKEL_POSE_FROM_NONE = 0,       // no pose for this step
  ARKEL_POSE_FROM_LIST = 1,       // the move's constant pose list, drawn with no offset
  ARKEL_POSE_FROM_ANIMATION = 2,  // the pose plane of `animation`, read at tick moveFrame
};

struct ArkelPoseSource {
  int32_t kind;       // ArkelPoseSourceKind
  int32_t animation;  // the animation read, for ARKEL_POSE_FROM_ANIMATION; else -1
};

// Source of the poses of `moveId` for `step`; a move id outside 0..30 or an
// unknown step has none.
ArkelPoseSource MovePoseSourceArkel(int32_t moveId, int32_t step);

// Pose (0..499) of `moveId` at `moveFrame` for `step`, read from the
// constant lists or from `player`'s animation table, or ARKEL_POSE_NONE.
// A frame past the end of a list shows the list's last pose (a frame before
// it, the first); a pose read from the table outside 0..499 is none. Changes
// nothing.
int32_t MovePoseArkel(int32_t player, int32_t moveId, int32_t moveFrame, int32_t step);
