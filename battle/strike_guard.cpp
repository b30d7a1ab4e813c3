// The guard stance: taken up at a contact by a free, grounded fighter that
// holds the stick away while something threatens it.
#include "app/input.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/strike.h"

namespace {

// The opponent is in a move, or any shot is flying, whoever fired it.
bool ThreatExists(int defender) {
  if (gFighters[1 - defender].moveFrame > 0) return true;
  for (const Projectile& shot : gProjectiles) {
    if (shot.age > 0) return true;
  }
  return false;
}

}  // namespace

void UpdateGuardStance(int defender) {
  if (defender != 0 && defender != 1) return;
  Fighter& d = gFighters[defender];
  if (!ThreatExists(defender)) return;
  if (d.hitStun != 0 || d.moveFrame != 0 || d.airborne != 0) return;
  const int32_t away = d.facingLeft ? 1 : -1;
  if (gPlayerInput[defender].horizontal != away) return;
  // Never cleared here: the stance lasts until the guard stun runs out, so a
  // fighter still in guard stun guards the next hit without holding away.
  d.guardStance = d.crouching == 1 ? 2 : 1;
}
