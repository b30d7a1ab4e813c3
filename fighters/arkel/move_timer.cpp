// The move timer: advances the running move by one update and ends it when
// its duration runs out.
#include <cstdint>
#include <limits>

#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/move_set.h"

void AdvanceMoveFrameArkel(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL) return;

  // Idle: whatever another step left in these fields is cleared on every
  // idle update.
  if (f.moveFrame <= 0) {
    f.attackLive = 0;
    f.moveLevel = 0.0f;
    f.moveId = 0;
    return;
  }

  if (f.moveFrame < std::numeric_limits<int32_t>::max()) f.moveFrame += 1;
  if (f.moveFrame < MoveDurationArkel(f.moveId)) return;

  // The move ends. Requests still waiting in the history are dropped, also
  // one made this very frame (the shift has already moved it to slot 1);
  // slot 0 stays as it is.
  f.moveFrame = 0;
  f.attackLive = 0;
  f.moveLevel = 0.0f;
  f.moveId = 0;
  f.grabComboCount = 0;
  for (int32_t slot = MOVE_REQUEST_SLOTS - 1; slot >= 1; --slot) gMoveRequests[player][slot] = -1;
}
