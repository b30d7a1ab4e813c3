// Hit stun, combo end, guard stun, launch end and invulnerability.
#include "battle/physics_steps.h"

namespace {

// A spent tap timer: no just-defend or dash from a tap made before the hit.
constexpr int32_t TAP_SPENT = 24;
// A knocked-down fighter's hit stun is held here until it stands up.
constexpr int32_t DOWN_HELD_STUN = 7;

}  // namespace

void StepStuns(int32_t player) {
  Fighter& f = gFighters[player];
  if (f.hitStun > 0) {
    f.invulTimer = 0.0f;
    f.forwardTapTimer = TAP_SPENT;
    f.downTapTimer = TAP_SPENT;
    f.justDefendWindow = 0;
    f.dashTimer = 0;
    f.hitStun -= 1;
    f.jumpLooping = 1;
    if (f.downCounter > 0 && f.hitStun == 1) f.hitStun = DOWN_HELD_STUN;
  }

  if (f.hitStun == 0) {
    f.comboCount = 0;
    Fighter& opponent = gFighters[1 - player];
    opponent.comboSuperShots = 0;
    opponent.lightStarter = 0;
  }

  // Guard stun runs down only while a guard stance is held.
  if (f.guardStance > 0) {
    if (f.guardStun > 0) f.guardStun -= 1;
    if (f.guardStun < 1) f.guardStance = 0;
  }
}

void StepLaunchAndInvulnerability(int32_t player) {
  Fighter& f = gFighters[player];
  if (f.launched > 0) {
    if (f.hitStun == 0) f.launched = 0;
    if (f.vy < 0.0f) f.launched = 0;
  }

  f.invulnerable = 0;
  if (f.invulTimer > 0.0f) {
    f.invulTimer -= 1.0f;
    f.invulnerable = 1;
  }
}
