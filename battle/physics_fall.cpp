// Gravity and landing on the floor line.
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/physics_steps.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

constexpr float GRAVITY = 1.1f;
// A move of this level or above goes on through the landing.
constexpr float LANDING_PROOF_LEVEL = 5.0f;
// mirun's move that turns into its landing move when it reaches the floor.
constexpr int32_t MIRUN_FALLING_MOVE = 27;
constexpr int32_t MIRUN_LANDING_MOVE = 28;
constexpr int32_t KNOCKDOWN_SOUND = 4;
constexpr int32_t LANDING_SOUND = 17;
constexpr int32_t DUST_Y = 810;
constexpr float HEAVY_LANDING_SHAKE = 10.0f;

// The dust of a knock-down landing takes the first free entry; its facing
// and kind stay as the entry's last user left them.
void RaiseKnockDownDust(float centre) {
  for (EffectRecord& dust : gDustEffects) {
    if (dust.timer == 0) {
      dust.timer = 1;
      dust.x = TruncateToInt(centre - 120.0);
      dust.y = DUST_Y;
      return;
    }
  }
}

}  // namespace

void StepGravity(int32_t player) {
  Fighter& f = gFighters[player];
  if (f.airborne != 1) return;
  const float g = GRAVITY - f.gravityReduction;
  if (gFighters[0].launched == 0 && gFighters[1].launched == 0) {
    f.y -= f.vy;
    f.vy -= g;
  } else {
    // While either fighter is juggled both fall at half speed.
    f.y -= f.vy * 0.5f;
    f.vy -= g * 0.5f;
  }
}

void StepLanding(int32_t player) {
  Fighter& f = gFighters[player];
  if (f.airborne != 1 || f.y + f.spriteHeight < static_cast<float>(FLOOR_Y)) return;

  f.y = static_cast<float>(FLOOR_Y - f.spriteHeight);
  if (f.moveLevel < LANDING_PROOF_LEVEL) {
    f.moveFrame = 0;
    FaceOpponent(player);
  } else if (f.character == CHARACTER_MIRUN && f.moveId == MIRUN_FALLING_MOVE) {
    f.moveId = MIRUN_LANDING_MOVE;
    f.moveFrame = 1;
  }
  ClearOlderMoveRequests(player);

  gFighters[0].launched = 0;
  gFighters[1].launched = 0;
  f.airDashUsed = 0;
  f.dashTimer = 0;
  f.airborne = 0;
  f.airJumpUsed = 0;
  f.hitStun = 0;

  if (f.downCounter == 1) {
    RaiseKnockDownDust(CentreOf(f));
    f.downCounter = 2;
    gShakeYTimer = HEAVY_LANDING_SHAKE;
    kit::PlaySoundHandle(SoundAt(KNOCKDOWN_SOUND), kit::PLAY_BACKGROUND, 1);
  } else {
    kit::PlaySoundHandle(SoundAt(LANDING_SOUND), kit::PLAY_BACKGROUND, 1);
  }
}
