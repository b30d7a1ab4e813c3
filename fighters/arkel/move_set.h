// Arkel's move set: what each move id is and how long it runs.
//
// A running move lives in the fighter record: moveId, moveFrame (0 = no
// move, else the move's current update counted from 1), moveLevel,
// attackLive and grabComboCount. The command readers start a move
// (moveId, moveFrame 1); AdvanceMoveFrameArkel (move_timer.cpp, declared in
// arkel.h) advances it once per fighter update and ends it when moveFrame
// reaches the move's duration. Every per-move table of the character is
// indexed by these ids.
#pragma once

#include <cstdint>

constexpr int32_t ARKEL_MOVE_COUNT = 31;  // ids 0..30

constexpr int32_t ARKEL_MOVE_STANDING_A = 0;
constexpr int32_t ARKEL_MOVE_NO_INPUT = 1;  // no input starts it; every per-move table has its row
constexpr int32_t ARKEL_MOVE_CROUCHING_A = 2;
constexpr int32_t ARKEL_MOVE_CROUCHING_B = 3;
constexpr int32_t ARKEL_MOVE_STANDING_B = 4;
constexpr int32_t ARKEL_MOVE_AIR_B = 5;
constexpr int32_t ARKEL_MOVE_AIR_A = 6;
constexpr int32_t ARKEL_MOVE_STANDING_C = 7;
constexpr int32_t ARKEL_MOVE_CROUCHING_C = 8;
constexpr int32_t ARKEL_MOVE_AIR_C = 9;
constexpr int32_t ARKEL_MOVE_STANDING_D_NEAR = 10;
constexpr int32_t ARKEL_MOVE_CROUCHING_D = 11;
constexpr int32_t ARKEL_MOVE_AIR_D = 12;
constexpr int32_t ARKEL_MOVE_RISING_ATTACK_D = 13;  // D with motion 1
constexpr int32_t ARKEL_MOVE_SWORD_THROW = 14;      // one PROJ_SWORD
constexpr int32_t ARKEL_MOVE_RISING_ATTACK_C = 15;  // C with motion 1; style-0 guard cancel
constexpr int32_t ARKEL_MOVE_CROUCHING_E = 16;
constexpr int32_t ARKEL_MOVE_STANDING_D_FAR = 17;
constexpr int32_t ARKEL_MOVE_THROW_ATTEMPT = 18;
constexpr int32_t ARKEL_MOVE_THROW_EXECUTION = 19;  // taken when the throw attempt connects
constexpr int32_t ARKEL_MOVE_DASH = 20;
constexpr int32_t ARKEL_MOVE_BACK_HOP = 21;
constexpr int32_t ARKEL_MOVE_AIR_DASH = 22;
constexpr int32_t ARKEL_MOVE_STANDING_E = 23;
constexpr int32_t ARKEL_MOVE_THREE_ARROWS = 24;       // PROJ_ARROW x3
constexpr int32_t ARKEL_MOVE_HOVER_ARROWS = 25;       // in the air, PROJ_ARROW x3
constexpr int32_t ARKEL_MOVE_HOVER_DIAG_ARROWS = 26;  // in the air, PROJ_DIAG_ARROW x3
constexpr int32_t ARKEL_MOVE_SUPER_BIG_ARROW = 27;    // PROJ_BIG_ARROW
constexpr int32_t ARKEL_MOVE_SUPER_GRAB = 28;
constexpr int32_t ARKEL_MOVE_GRAB_ARROW_VOLLEY = 29;  // follow-up of a grab hit, style 0
constexpr int32_t ARKEL_MOVE_GRAB_ARROW_RAIN = 30;    // follow-up of a grab hit, style 1

// Durations by move id: the move ends in the update where moveFrame
// reaches this value, so a move of duration D runs D - 1 updates.
// Ids 31 to 99 hold 0.
constexpr int32_t ARKEL_MOVE_TABLE_SIZE = 100;
inline constexpr int32_t gMoveDurationsArkel[ARKEL_MOVE_TABLE_SIZE] = {
    12,   // 0 standing A
    16,   // 1 no input
    12,   // 2 crouching A
    14,   // 3 crouching B
    14,   // 4 standing B
    18,   // 5 air B
    18,   // 6 air A
    26,   // 7 standing C
    22,   // 8 crouching C
    19,   // 9 air C
    33,   // 10 standing D, near
    31,   // 11 crouching D
    20,   // 12 air D
    116,  // 13 rising attack (D)
    35,   // 14 sword throw
    66,   // 15 rising attack (C)
    42,   // 16 crouching E
    51,   // 17 standing D, far
    18,   // 18 throw attempt
    28,   // 19 throw execution
    18,   // 20 dash
    18,   // 21 back hop
    16,   // 22 air dash
    54,   // 23 standing E
    46,   // 24 three arrows
    40,   // 25 hovering three arrows
    40,   // 26 hovering diagonal arrows
    28,   // 27 super: big arrow
    34,   // 28 super: grab
    206,  // 29 grab follow-up: arrow volley
    200,  // 30 grab follow-up: arrow rain
};

// Duration of `moveId`; an id outside the table counts as 0 (a move that
// ends at the next timer update). moveId is a kept field, so it is checked.
constexpr int32_t MoveDurationArkel(int32_t moveId) {
  if (moveId < 0 || moveId >= ARKEL_MOVE_TABLE_SIZE) return 0;
  return gMoveDurationsArkel[moveId];
}
