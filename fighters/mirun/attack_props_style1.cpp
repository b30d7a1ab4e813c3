// Mirun's attack property step in style 1: the same rebuild as style 0 with
// harder hits, other guard sounds for standing C near (7) and crouching E
// (16), and a standing E (23) that cannot be guarded but does no damage and
// launches no one. Every jump cancel of style 0 stays.
#include <iterator>

#include "battle/fighter.h"
#include "fighters/mirun/attack_props.h"
#include "fighters/mirun/mirun.h"

namespace {

// Table shorthand: frame windows from the first frame on, to the last.
constexpr int32_t START = MIRUN_FIRST_FRAME;
constexpr int32_t END = MIRUN_LAST_FRAME;
constexpr int32_t KEEP = MIRUN_KEEP;
constexpr float KEEP_F = MIRUN_KEEP_FACTOR;

// Hit and guard values, the same in every frame of the move. Moves 1, 15,
// 17, 20, 21, 22, 25 and 28 set none and hold the values of the move or
// idle update before them.
// clang-format off
const MirunHitRow kHitRows[] = {
  // move frames        factor guard stopHit stopGuard stunHit stunGuard push reaction guardSnd onContact jdFreeze
  {  0, START, END,     0.6f,  0,    6,      8,        15,     12,       4,   0,       21,      0,        22 },
  {  2, START, END,     0.4f,  0,    6,      8,        15,     12,       4,   1,       21,      2,        22 },
  {  3, START, END,     0.6f,  1,    6,      8,        15,     12,       4,   1,       21,      3,        22 },
  {  4, START, END,     0.7f,  1,    6,      8,        15,     12,       4,   1,       21,      4,        22 },
  {  5, START, END,     0.8f,  2,    6,      8,        15,     12,       4,   0,       21,      5,        22 },
  {  6, START, END,     0.6f,  2,    6,      8,        15,     12,       4,   0,       21,      6,        22 },
  {  7, START, END,     2.2f,  0,    6,      12,       19,     16,       8,   2,       21,      7,        22 },
  {  8, START, END,     2.6f,  1,    6,      12,       19,     16,       8,   3,       23,      8,        22 },
  {  9, START, END,     2.4f,  1,    6,      12,       19,     16,       8,   3,       23,      9,        22 },
  { 10, START, END,     2.8f,  0,    10,     12,       23,     20,       10,  4,       24,      10,       22 },
  { 11, START, END,     2.6f,  0,    10,     6,        23,     14,       10,  4,       24,      11,       22 },
  { 12, START, END,     2.3f,  0,    10,     12,       23,     8,        10,  4,       24,      12,       22 },
  { 13, START, END,     2.0f,  0,    10,     12,       19,     20,       10,  4,       23,      13,       22 },
  { 14, START, END,     1.5f,  0,    6,      12,       19,     16,       2,   4,       24,      14,       22 },
  { 16, START, END,     1.7f,  1,    10,     12,       19,     16,       10,  2,       24,      16,       22 },
  { 18, START, END,     1.8f,  0,    10,     12,       19,     20,       10,  4,       24,      18,       22 },
  { 19, START, END,     1.8f,  0,    10,     12,       19,     20,       10,  4,       24,      19,       22 },
  // Standing E cannot be guarded and does no damage.
  { 23, START, END,     0.0f,  4,    10,     12,       23,     20,       10,  4,       24,      23,       22 },
  // Throw attempt: a touch turns it into the throw execution (25); the
  // guard side keeps the values of the move before it.
  { 24, START, END,     0.0f,  0,    16,     KEEP,     28,     KEEP,     0,   100,     KEEP,    25,       KEEP },
  { 27, START, END,     0.6f,  2,    6,      8,        23,     12,       4,   5,       24,      27,       22 },
};

// Launch and air-hit speeds, sound and spark, cancels and the move-specific
// marks: those of style 0, except that standing E launches no one.
const MirunEffectRow kEffectRows[] = {
  // move frames     launch air hitSnd spark impact cancel jumpC freeC noAirRec throwKind highL light live
  {  0, START, 0,    0,     3,  1,     0,    1,     -1,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  0, 1, END,      0,     3,  1,     0,    1,     9,     0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  2, START, END,  0,     3,  1,     0,    1,     9,     0,    0,    0,       KEEP_F,   KEEP, 1,    KEEP },
  {  3, START, END,  0,     3,  1,     0,    1,     9,     0,    0,    0,       KEEP_F,   KEEP, 1,    KEEP },
  {  4, START, END,  0,     3,  1,     0,    1,     7,     1,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  5, START, END,  0,     6,  1,     0,    1,     8,     1,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  6, START, END,  0,     6,  1,     0,    1,     8,     0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  7, START, END,  0,     6,  2,     1,    0,     15,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  8, START, END,  0,     6,  2,     1,    0,     14,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  9, START, END,  0,     6,  2,     1,    0,     14,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 10, START, END,  0,     7,  3,     5,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 11, START, END,  0,     7,  3,     5,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 12, START, END,  0,     7,  3,     5,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 13, START, END,  0,     7,  3,     3,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 14, START, END,  0,     6,  2,     1,    0,     14,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 16, START, END,  10,    5,  1,     0,    1,     18,    1,    0,    1,       KEEP_F,   KEEP, 0,    KEEP },
  { 18, START, END,  0,     7,  3,     3,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 19, START, END,  0,     7,  3,     3,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  // Dash: its boxes never hit, and a jump may cancel it early on.
  { 20, 0, 11,       KEEP,  KEEP, KEEP, KEEP, KEEP,  KEEP,  1,    KEEP, KEEP,    KEEP_F,   KEEP, 0,    0    },
  { 20, START, END,  KEEP,  KEEP, KEEP, KEEP, KEEP,  KEEP,  KEEP, KEEP, KEEP,    KEEP_F,   KEEP, 0,    0    },
  { 23, START, END,  0,     5,  3,     2,    0,     16,    1,    0,    1,       KEEP_F,   KEEP, 0,    KEEP },
  { 24, START, END,  0,     0,  1,     0,    0,     -1,    0,    0,    0,       50.0f,    KEEP, 0,    KEEP },
  { 27, START, END,  0,     6,  3,     5,    0,     80,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
};
// clang-format on

}  // namespace

void SetAttackPropsStyle1Mirun(int player) {
  if (player != 0 && player != 1) return;
  const Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN || f.style != 1) return;
  static const MirunAttackTables kStyle1 = {kHitRows, static_cast<int32_t>(std::size(kHitRows)),
                                            kEffectRows,
                                            static_cast<int32_t>(std::size(kEffectRows))};
  RebuildAttackPropsMirun(player, kStyle1);
}
