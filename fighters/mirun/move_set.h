// Mirun's move set: 29 moves, ids 0 to 28, each shown by one row of the
// character's animation table. A move lasts as long as its row runs: it ends
// at the first negative pose. The box builders, the attack steps and the
// drawing all find a move's poses through the same move-to-row table.
#pragma once

#include <cstdint>

constexpr int32_t MOVE_COUNT_MIRUN = 29;        // move ids 0..28
constexpr int32_t MOVE_TABLE_SIZE_MIRUN = 100;  // per-move tables hold 100 entries

// Move-to-row table: the animation row of each move id; ids 29..99 hold 0.
// Move 1 and every unused id point at the idle row 0.
inline constexpr int32_t MOVE_ROWS_MIRUN[MOVE_TABLE_SIZE_MIRUN] = {
    100,  // 0  standing A
    0,    // 1  (started by nothing)
    102,  // 2  crouching A
    107,  // 3  crouching B
    105,  // 4  standing B
    109,  // 5  air B
    104,  // 6  air A
    110,  // 7  standing C, near
    112,  // 8  crouching C
    114,  // 9  air C
    115,  // 10 standing D
    117,  // 11 crouching D
    119,  // 12 air D
    111,  // 13 standing C, far
    150,  // 14 rushing multi-hit attack
    151,  // 15 chain attack
    124,  // 16 crouching E
    152,  // 17 super: beam
    155,  // 18 forward D (style 1)
    154,  // 19 (started by nothing)
    120,  // 20 dash
    121,  // 21 back hop
    122,  // 22 air dash
    123,  // 23 standing E
    125,  // 24 throw attempt
    126,  // 25 throw execution
    156,  // 26 guard cancel, turns into 15 when its row ends
    157,  // 27 dive from the air
    158,  // 28 landing of the dive
};

// Row of `moveId`; 0 for an id outside 0..99.
int32_t MoveRowMirun(int32_t moveId);

// Pose of `moveId` at `frame` (tick `frame` of the move's row, read on into
// the following rows as one run) from `player`'s animation table. Negative
// marks the end of the move; anything outside the table reads as -1.
int32_t MovePoseMirun(int player, int32_t moveId, int32_t frame);

// Offsets of the move's row at `frame` (ANIM_X / ANIM_Y planes); 0 outside.
int32_t MoveOffsetXMirun(int player, int32_t moveId, int32_t frame);
int32_t MoveOffsetYMirun(int player, int32_t moveId, int32_t frame);
