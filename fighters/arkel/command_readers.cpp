// The two arkel command readers: each returns at once unless the fighter is
// arkel in its own style, then reads the requests and tries to start one.
#include "fighters/arkel/command_readers.h"

#include <cstdint>

#include "app/truncate.h"
#include "battle/controls.h"
#include "battle/fighter.h"
#include "fighters/arkel/arkel.h"

int32_t ArkelCentreDistance() {
  const Fighter& f0 = gFighters[0];
  const Fighter& f1 = gFighters[1];
  const int32_t c0 = TruncateToInt(f0.x + static_cast<float>(f0.spriteWidth / 2));
  // c0 is an int again before the second centre, a float, is taken from it.
  const int32_t d =
      TruncateToInt(static_cast<float>(c0) - (f1.x + static_cast<float>(f1.spriteWidth / 2)));
  if (d == INT32_MIN) return INT32_MAX;
  return d < 0 ? -d : d;
}

void ReadCommandsStyle0Arkel(int player) {
  const Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL || f.style != 0) return;
  const int32_t distance = ArkelCentreDistance();
  RequestMovesArkel(player, 0, distance);
  StartRequestedMoveArkel(player, 0);
}

void ReadCommandsStyle1Arkel(int player) {
  const Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL || f.style != 1) return;
  const int32_t distance = ArkelCentreDistance();
  RequestMovesArkel(player, 1, distance);
  StartRequestedMoveArkel(player, 1);
  // Style 1 notices stick taps for its just-defend after every reading.
  StartTapTimers(player);
}
