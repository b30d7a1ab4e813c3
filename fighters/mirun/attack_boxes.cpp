// Mirun's nine attack boxes: the attack slots of the pose her move's row
// shows at the move's frame, placed about the sprite's centre line
// (spriteWidth / 2), shifted by the row's offsets where the move travels
// with them, and mirrored when she faces left.
#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/mirun/attack_props.h"
#include "fighters/mirun/boxes.h"
#include "fighters/mirun/move_set.h"

namespace {

// The moves that strike with boxes, the row that carries their poses and
// which of the row's offsets move the boxes. Moves not listed (1, 15, 17,
// 20, 21, 22, 25, 28) have no attack boxes: the chain and the beam hit with
// their shots, the rest do not strike at all.
struct AttackBoxMove {
  int32_t move;
  int32_t row;
  bool addX;
  bool addY;
};

// clang-format off
constexpr AttackBoxMove kAttackBoxMoves[] = {
  // move row   x offset y offset
  {  0,  100,  false,   false },  // standing A (idle updates show its tick 0)
  {  2,  102,  false,   false },  // crouching A
  {  3,  107,  false,   false },  // crouching B
  {  4,  105,  false,   false },  // standing B
  {  5,  109,  false,   false },  // air B
  {  6,  104,  false,   false },  // air A
  {  7,  110,  false,   false },  // standing C, near
  {  8,  112,  false,   false },  // crouching C
  {  9,  114,  true,    true  },  // air C
  { 10,  115,  false,   false },  // standing D
  { 11,  117,  false,   false },  // crouching D
  { 12,  119,  true,    true  },  // air D
  { 13,  111,  false,   false },  // standing C, far
  { 14,  150,  true,    false },  // rushing multi-hit attack
  { 16,  124,  true,    false },  // crouching E
  { 18,  155,  true,    true  },  // forward D
  { 19,  154,  true,    true  },
  { 23,  123,  true,    false },  // standing E
  { 24,  125,  true,    true  },  // throw attempt
  { 26,  156,  true,    true  },  // guard cancel
  { 27,  157,  true,    true  },  // dive from the air
};
// clang-format on

// The boxes follow the same rows as the move's sprite and body boxes.
constexpr bool RowsMatchMoveSet() {
  for (const AttackBoxMove& m : kAttackBoxMoves) {
    if (MOVE_ROWS_MIRUN[m.move] != m.row) return false;
  }
  return true;
}
static_assert(RowsMatchMoveSet(), "attack box rows must be the moves' own rows");

const AttackBoxMove* FindAttackBoxMove(int32_t move) {
  for (const AttackBoxMove& m : kAttackBoxMoves) {
    if (m.move == move) return &m;
  }
  return nullptr;
}

}  // namespace

void SetAttackBoxesMirun(int player) {
  if (player != 0 && player != 1) return;
  Fighter& f = gFighters[player];
  const AttackBoxMove* m = FindAttackBoxMove(f.moveId);
  if (m == nullptr) return;  // no attack boxes: they stay as reset

  const int32_t tick = f.moveFrame;
  const int32_t pose = AnimAt(player, ANIM_POSE, m->row, tick);
  // No pose (or none the box table holds): the boxes stay as reset.
  if (!IsPose(pose)) return;
  const int32_t dx = m->addX ? AnimAt(player, ANIM_X, m->row, tick) : 0;
  const int32_t dy = m->addY ? AnimAt(player, ANIM_Y, m->row, tick) : 0;

  for (int32_t i = 0; i < ATTACK_BOX_COUNT; ++i) {
    // Every slot is copied as stored; no value marks an empty one. Only the
    // pair of the current facing is filled, the other keeps its reset.
    int32_t* left = f.facingLeft == 0 ? &f.attackBoxLeft[i] : &f.mirroredAttackBoxLeft[i];
    int32_t* right = f.facingLeft == 0 ? &f.attackBoxRight[i] : &f.mirroredAttackBoxRight[i];
    CopyBoxSlotMirun(player, pose, BOX_SLOT_ATTACK + i, dx, dy, left, right, &f.attackBoxTop[i],
                     &f.attackBoxBottom[i]);
  }
}
