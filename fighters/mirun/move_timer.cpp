// Mirun's move timer: a move runs for as long as its animation row does.
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "fighters/mirun/mirun.h"
#include "fighters/mirun/move_set.h"

namespace {

constexpr int32_t MOVE_CHAIN_ATTACK = 15;
constexpr int32_t MOVE_GUARD_CANCEL = 26;

}  // namespace

void AdvanceMoveFrameMirun(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN) return;

  if (f.moveFrame <= 0) {
    // Idle: whatever another step left in these is dropped every update.
    f.attackLive = 0;
    f.moveLevel = 0.0f;
    f.moveId = 0;
    return;
  }

  f.moveFrame += 1;
  // Ticks 0 and 1 of a row are never tested: the first test is at tick 2.
  if (MovePoseMirun(player, f.moveId, f.moveFrame) >= 0) return;

  if (f.moveId == MOVE_GUARD_CANCEL) {
    // The guard cancel goes on as the chain attack without restarting: the
    // chain row is shown from the frame the guard-cancel row reached.
    f.moveId = MOVE_CHAIN_ATTACK;
    return;
  }

  f.moveFrame = 0;
  f.attackLive = 0;
  f.moveLevel = 0.0f;
  f.moveId = 0;
  f.grabComboCount = 0;
  // Requests still waiting are lost with the move; slot 0 is this control
  // step's own and is reset by player control.
  for (int32_t slot = MOVE_REQUEST_SLOTS - 1; slot >= 1; --slot) gMoveRequests[player][slot] = -1;
}
