// Mirun's body and push boxes: the state rows both box steps read, the
// moves that have boxes, and the copy of one box slot of a pose into fighter
// coordinates. Unlike arkel, mirun takes nearly every state pose from a row
// of its animation table.
#pragma once

#include <cstdint>

#include "fighters/mirun/state_rows.h"

// "No pose": the state shows nothing that has boxes.
constexpr int32_t MIRUN_NO_POSE = -1;

// A body box slot with nothing in it.
constexpr int32_t MIRUN_BODY_BOX_EMPTY = -1000;

// How the box steps treat a move: whether it has body boxes and a push box,
// and which of its row's offsets move the boxes.
struct MirunMoveBoxes {
  bool body;
  bool push;
  bool addX;
  bool addY;
};

// The entry of `moveId`; an id without one (negative, above 28) has neither
// body boxes nor a push box.
MirunMoveBoxes MoveBoxesMirun(int32_t moveId);

// Copies box slot `slot` of `pose` from the player's box table, shifted by
// the row offsets dx, dy and mirrored about the sprite's centre line
// (spriteWidth / 2) when the fighter faces left; the x offset is mirrored
// with the box. The caller checks IsPose(pose) first.
void CopyBoxSlotMirun(int player, int32_t pose, int32_t slot, int32_t dx, int32_t dy, int32_t* left,
                      int32_t* right, int32_t* top, int32_t* bottom);

// Pose of a fighter in hit stun: the airborne poses by vertical speed, or
// the crouching or standing hit reel of its reaction at tick hitStun.
// MIRUN_NO_POSE for a reaction without a reel (a throw among them).
int32_t HitPoseMirun(int player);

// Pose of an airborne fighter by its jump's direction. On a start row, the
// end of the start animation at the next tick sets jumpLooping (the current
// tick is still shown); on a loop row, its end marker sets animTick back to
// 0 first. The push box, body boxes and drawing all apply these rules, and
// whichever sees the end first makes the change.
int32_t JumpPoseMirun(int player);

// Pose of a looping row at animTick, with animTick set back to 0 first when
// it stands on the row's end marker.
int32_t LoopedPoseMirun(int player, int32_t row);

// Pose of an idle, walk or crouch row at animTick. The drawing sets animTick
// back at these rows' end markers only after the box steps, so for one update
// animTick may stand on the marker; the boxes then follow tick 0, the tick
// the drawing shows in that frame. animTick itself is left alone.
int32_t CyclePoseMirun(int player, int32_t row);

// Row of the idle or walk state by walkRelDir; -1 for any other value.
int32_t WalkRowMirun(int32_t walkRelDir);

// The in-move halves of the two box steps: the pose of the move's row at
// moveFrame, with the offsets the move names. Called only by
// SetBodyBoxesMirun (once per slot, 0..9) and SetPushBoxMirun.
void SetBodyBoxInMoveMirun(int player, int slot);
void SetPushBoxInMoveMirun(int player);
