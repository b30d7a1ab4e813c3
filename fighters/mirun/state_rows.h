// The rows of mirun's animation table that its states read, the hit reels
// and the tumbling poses: what the box steps and the sprite drawing share.
#pragma once

#include <cstdint>

#include "battle/fighter.h"

constexpr int32_t MIRUN_ROW_IDLE = 0;
constexpr int32_t MIRUN_ROW_WALK_FORWARD = 1;
constexpr int32_t MIRUN_ROW_WALK_BACK = 2;
constexpr int32_t MIRUN_ROW_CROUCHED = 3;
constexpr int32_t MIRUN_ROW_CROUCHING = 4;  // the transition, crouchLevel 1 to 3
constexpr int32_t MIRUN_ROW_GUARD_STANDING = 5;
constexpr int32_t MIRUN_ROW_GUARD_CROUCHING = 6;
constexpr int32_t MIRUN_ROW_KNOCKDOWN = 7;
constexpr int32_t MIRUN_ROW_JUMP_UP_START = 8;
constexpr int32_t MIRUN_ROW_JUMP_UP_LOOP = 11;
constexpr int32_t MIRUN_ROW_JUMP_FORWARD_START = 12;
constexpr int32_t MIRUN_ROW_JUMP_FORWARD_LOOP = 13;
constexpr int32_t MIRUN_ROW_JUMP_BACK_START = 14;
constexpr int32_t MIRUN_ROW_JUMP_BACK_LOOP = 15;
constexpr int32_t MIRUN_ROW_JUMP_OUT_OF_DASH = 16;
constexpr int32_t MIRUN_ROW_JUST_DEFEND_STANDING = 17;
constexpr int32_t MIRUN_ROW_JUST_DEFEND_CROUCHING = 18;
constexpr int32_t MIRUN_ROW_JUST_DEFEND_AIR = 19;
constexpr int32_t MIRUN_ROW_WIN = 20;

// Hit reels by hitReaction 0..5.
constexpr int32_t MIRUN_HIT_REACTIONS = 6;
constexpr int32_t MIRUN_STANDING_REELS[MIRUN_HIT_REACTIONS] = {30, 32, 33, 35, 36, 38};
constexpr int32_t MIRUN_CROUCHING_REELS[MIRUN_HIT_REACTIONS] = {31, 31, 34, 34, 37, 37};

// Tumbling through the air in hit stun: rising, at the top, falling (two
// poses taking turns every four ticks).
constexpr int32_t MIRUN_POSE_AIR_HIT_RISING = 66;
constexpr int32_t MIRUN_POSE_AIR_HIT_TOP = 67;
constexpr int32_t MIRUN_POSE_AIR_HIT_FALLING = 68;
constexpr int32_t MIRUN_POSE_AIR_HIT_FALLING_ALT = 69;

// The start and loop rows of an airborne fighter's jump, by the direction it
// jumped (forward out of a dash starts on its own row). False for a
// direction no jump has.
inline bool JumpRowsMirun(const Fighter& f, int32_t* start, int32_t* loop) {
  switch (f.walkRelDir) {
    case 0:
      *start = MIRUN_ROW_JUMP_UP_START;
      *loop = MIRUN_ROW_JUMP_UP_LOOP;
      return true;
    case 1:
      *start = f.dashTimer != 0 ? MIRUN_ROW_JUMP_OUT_OF_DASH : MIRUN_ROW_JUMP_FORWARD_START;
      *loop = MIRUN_ROW_JUMP_FORWARD_LOOP;
      return true;
    case -1:
      *start = MIRUN_ROW_JUMP_BACK_START;
      *loop = MIRUN_ROW_JUMP_BACK_LOOP;
      return true;
    default:
      return false;
  }
}
