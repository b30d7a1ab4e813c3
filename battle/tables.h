// The three battle data tables, read from disk at battle start, and the
// bounded accessors every reader goes through.
//
// The files are outside input: no value in them is trusted as an index.
// Read through BoxAt, AnimAt and ThrowAt (never index the arrays directly);
// with good data they return exactly the stored values.
#pragma once

#include <cstdint>

// Box table: [player][plane][pose][slot]; box edges relative to the sprite
// (x from its centre line, y from its top).
constexpr int32_t BOX_PLANES = 4;
constexpr int32_t POSE_COUNT = 500;
constexpr int32_t BOX_SLOTS = 20;
constexpr int32_t BOX_LEFT = 0;    // plane 0: left x (x1)
constexpr int32_t BOX_TOP = 1;     // plane 1: top y (y1)
constexpr int32_t BOX_RIGHT = 2;   // plane 2: right x (x2)
constexpr int32_t BOX_BOTTOM = 3;  // plane 3: bottom y (y2)
constexpr int32_t BOX_SLOT_BODY = 0;     // slots 0..9 body (hurt) boxes
constexpr int32_t BOX_SLOT_PUSH = 10;    // slot 10 push box
constexpr int32_t BOX_SLOT_ATTACK = 11;  // slots 11..19 attack boxes 0..8

// Animation table: [player][plane][row][tick]; a negative pose ends a row.
constexpr int32_t ANIM_PLANES = 3;
constexpr int32_t ANIM_ROWS = 500;
constexpr int32_t ANIM_TICKS = 100;
constexpr int32_t ANIM_X = 0;     // plane 0: x offset of the sprite
constexpr int32_t ANIM_Y = 1;     // plane 1: y offset
constexpr int32_t ANIM_POSE = 2;  // plane 2: pose number

// Throw table: [plane][row][tick], shared by both players; the tick is the
// thrower's moveFrame.
constexpr int32_t THROW_PLANES = 3;
constexpr int32_t THROW_ROWS = 2000;
constexpr int32_t THROW_TICKS = 100;
constexpr int32_t THROW_X = 0;     // plane 0: x offset
constexpr int32_t THROW_Y = 1;     // plane 1: y offset
constexpr int32_t THROW_CELL = 2;  // plane 2: cell of gThrowSprites

extern int32_t gBoxTable[2][BOX_PLANES][POSE_COUNT][BOX_SLOTS];
extern int32_t gAnimTable[2][ANIM_PLANES][ANIM_ROWS][ANIM_TICKS];
extern int32_t gThrowTable[THROW_PLANES][THROW_ROWS][THROW_TICKS];

constexpr uint32_t BOX_TABLE_BYTES = sizeof(gBoxTable[0]);    // 160,000
constexpr uint32_t ANIM_TABLE_BYTES = sizeof(gAnimTable[0]);  // 600,000
constexpr uint32_t THROW_TABLE_BYTES = sizeof(gThrowTable);   // 2,400,000

// Every value an accessor returns lies in [-TABLE_VALUE_LIMIT,
// TABLE_VALUE_LIMIT]: a hostile edge or offset cannot overflow the int sums
// the readers build from it, and the sign (and the -1 end marker) is kept.
constexpr int32_t TABLE_VALUE_LIMIT = 1 << 24;

// A box edge that lies far outside the 1280 x 960 world, returned for a slot
// that does not exist: the box it builds is a point nowhere near any
// fighter, so it never touches anything.
constexpr int32_t BOX_EDGE_NONE = -1000000;

// True for a pose that names a row of the box table and a sprite cell.
inline bool IsPose(int32_t pose) { return pose >= 0 && pose < POSE_COUNT; }

// Edge `plane` (BOX_LEFT ..) of box slot `slot` of `pose` for `player`.
// Out of range (pose outside 0..499, a bad slot, plane or player):
// BOX_EDGE_NONE. Readers that must do "nothing" for a bad pose test IsPose.
int32_t BoxAt(int32_t player, int32_t plane, int32_t pose, int32_t slot);

// Value of `plane` (ANIM_X, ANIM_Y, ANIM_POSE) at `tick` of animation `row`.
// The 500 rows of a plane are one run: tick 100 of row r is tick 0 of row
// r + 1, and only the plane's ends bound the index. Past either end (or for
// a bad player or plane): pose -1, the end marker every reader stops at, and
// offsets 0.
int32_t AnimAt(int32_t player, int32_t plane, int32_t row, int32_t tick);

// Value of `plane` (THROW_X, THROW_Y, THROW_CELL) at `tick` of throw `row`.
// A tick outside 0..99 or a bad row reads as cell -1 (no cell: nothing is
// drawn) and offsets 0.
int32_t ThrowAt(int32_t plane, int32_t row, int32_t tick);

// Reads a table file into `buffer`: at most `size` bytes, from the start.
// A file that cannot be opened leaves the buffer as it was; a short file
// fills only the leading bytes and leaves the rest as it was.
void ReadTableFile(const char* path, void* buffer, uint32_t size);
