// Reading a mirun move's row of the animation table.
#include "fighters/mirun/move_set.h"

#include "battle/tables.h"

// Ids outside 0..99 fall back to row 0, the idle row, as ids 29..99 do through the table; for
// example, moveId 17 reads row 152.
int32_t MoveRowMirun(int32_t moveId) {
  if (moveId < 0 || moveId >= MOVE_TABLE_SIZE_MIRUN) return 0;
  return MOVE_ROWS_MIRUN[moveId];
}

// `frame` is used directly as the tick of the move's row.
int32_t MovePoseMirun(int player, int32_t moveId, int32_t frame) {
  return AnimAt(player, ANIM_POSE, MoveRowMirun(moveId), frame);
}

// This reads the same row and tick as the pose, from the ANIM_X plane.
int32_t MoveOffsetXMirun(int player, int32_t moveId, int32_t frame) {
  return AnimAt(player, ANIM_X, MoveRowMirun(moveId), frame);
}

int32_t MoveOffsetYMirun(int player, int32_t moveId, int32_t frame) {
  return AnimAt(player, ANIM_Y, MoveRowMirun(moveId), frame);
}
