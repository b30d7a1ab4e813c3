// Mirun's two command readers; exactly one of them works for a mirun
// fighter, the one of its style.
#include "fighters/mirun/command_readers.h"

#include "app/truncate.h"
#include "battle/controls.h"
#include "battle/fighter.h"
#include "fighters/mirun/mirun.h"

int32_t CentreDistanceMirun() {
  const Fighter& f0 = gFighters[0];
  const Fighter& f1 = gFighters[1];
  // Player 0's centre is made whole before player 1's float centre is taken
  // from it; the difference is truncated again.
  const int32_t c0 = TruncateToInt(f0.x + static_cast<float>(f0.spriteWidth / 2));
  const float c1 = f1.x + static_cast<float>(f1.spriteWidth / 2);
  const int32_t diff = TruncateToInt(static_cast<float>(c0) - c1);
  if (diff == INT32_MIN) return INT32_MAX;
  return diff < 0 ? -diff : diff;
}

namespace {

bool IsReader(int player, int32_t style) {
  if (player < 0 || player > 1) return false;
  const Fighter& f = gFighters[player];
  return f.character == CHARACTER_MIRUN && f.style == style;
}

}  // namespace

void ReadCommandsStyle0Mirun(int player) {
  if (!IsReader(player, 0)) return;
  ReadMoveRequestsMirun(player, 0, CentreDistanceMirun());
  StartRequestedMoveMirun(player, 0);
}

void ReadCommandsStyle1Mirun(int player) {
  if (!IsReader(player, 1)) return;
  ReadMoveRequestsMirun(player, 1, CentreDistanceMirun());
  StartRequestedMoveMirun(player, 1);
  StartTapTimers(player);
}
