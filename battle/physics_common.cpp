// Rules shared by the steps of a fighter's update.
#include "battle/battle_state.h"
#include "battle/physics_steps.h"

void FaceOpponent(int32_t player) {
  Fighter& f = gFighters[player];
  f.facingLeft = CentreOf(gFighters[1 - player]) < CentreOf(f) ? 1 : 0;
}

void ClearOlderMoveRequests(int32_t player) {
  for (int32_t slot = MOVE_REQUEST_SLOTS - 1; slot >= 1; --slot) {
    gMoveRequests[player][slot] = -1;
  }
}
