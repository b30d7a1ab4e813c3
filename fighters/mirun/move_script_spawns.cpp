// The chain, the beam, the super start and the throw landing of mirun's
// moves. Every position is worked out for the fighter's facing as the move
// places it on that side; nothing is mirrored afterwards.
#include <cstdint>

#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/strike.h"
#include "fighters/mirun/move_script.h"

namespace {

constexpr int32_t SUPER_FREEZE_FRAMES = 32;
constexpr int32_t SUPER_SOUND = 6;
constexpr int32_t THROW_LANDING_SOUND = 4;
constexpr float SCREEN_WIDTH = 640.0f;

bool FacesRight(const Fighter& f) { return f.facingLeft == 0; }

}  // namespace

void StartBeamSuperMirun(int player) {
  const Fighter& f = gFighters[player];
  gSuperFreeze = SUPER_FREEZE_FRAMES;
  PlayBattleSoundMirun(SUPER_SOUND);
  // The aura sits on the circle at the sprite's middle, the same on either
  // side; a running aura of this player simply starts again.
  EffectRecord& aura = gSuperAuras[player];
  aura.timer = 1;
  aura.x = TruncateToInt(f.x) + 240;
  aura.y = TruncateToInt(f.y) + 280;
}

void SpawnChainMirun(int player) {
  const Fighter& f = gFighters[player];
  // It starts just off the screen edge mirun faces and flies in toward it,
  // whatever mirun's own distance to that edge.
  if (FacesRight(f)) {
    SpawnProjectile(player, PROJ_CHAIN, gCameraX + SCREEN_WIDTH, f.y + 252, -20.0f, 0.0f, 640, 40,
                    1 - f.facingLeft);
  } else {
    SpawnProjectile(player, PROJ_CHAIN, gCameraX - SCREEN_WIDTH, f.y + 252, 20.0f, 0.0f, 640, 40,
                    1 - f.facingLeft);
  }
}

void SpawnBeamMirun(int player) {
  const Fighter& f = gFighters[player];
  // The two sides are mirror images about x + 240, mirun's centre line.
  const float x = FacesRight(f) ? f.x + 200 : f.x - 440;
  SpawnProjectile(player, PROJ_BEAM, x, f.y + 60, 0.0f, 0.0f, 720, 480, f.facingLeft);
}

void LandThrowMirun(int player) {
  Fighter& f = gFighters[player];
  Fighter& o = gFighters[1 - player];
  // The victim lands behind the thrower.
  const float centred = f.x + f.spriteWidth / 2 - o.spriteWidth / 2;
  o.x = FacesRight(f) ? centred - 50 : centred + 50;
  o.downCounter = 12;
  o.hitStun = 0;
  o.life -= ComputeStrikeDamage(player, 2.0f);
  f.gauge += 10.0f;
  o.gauge += 4.0f;
  o.facingLeft = FacesRight(f) ? 1 : 0;
  SpawnEffect(gDustEffects, TruncateToInt(o.x + o.spriteWidth / 2 - 120), 810, 0, 0);
  gShakeYTimer = 10.0f;
  PlayBattleSoundMirun(THROW_LANDING_SOUND);
}
