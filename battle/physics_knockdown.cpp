// The knock-down counter, stocks and the KO.
#include "battle/battle_state.h"
#include "battle/physics_steps.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

constexpr int32_t DOWN_REFILL = 80;    // the next stock's life comes back
constexpr int32_t DOWN_STAND_UP = 87;  // the fighter gets up
// Knock-downs from this count on are not restarted by a lost stock.
constexpr int32_t DOWN_NO_RESTART = 8;
// The knocked-out loser lies here for the rest of the KO sequence, short of
// the refill and the stand-up.
constexpr int32_t DOWN_KO_HELD = 27;
constexpr float LAUNCH_FROM_GROUND = 22.0f;
constexpr float LAUNCH_IN_AIR = 15.0f;
constexpr int32_t THROWN_BACK_SLIDE = 40;
constexpr int32_t DOWN_BANNER_FRAMES = 40;
constexpr int32_t KO_VOICE = 22;

}  // namespace

void StepKnockDown(int32_t player) {
  Fighter& f = gFighters[player];
  // Also counts in the update of a knock-down landing, which leaves 3.
  if (f.downCounter <= 0 || f.airborne != 0) return;
  f.downCounter += 1;
  if (f.downCounter == DOWN_REFILL) {
    if (gKoTimer == 0 && f.life <= 0.0f) f.life = f.maxLife;
    ClearOlderMoveRequests(player);
  }
  if (f.downCounter == DOWN_STAND_UP) {
    FaceOpponent(player);
    f.recoveryBlocked = 0;
    f.downCounter = 0;
    f.hitStun = 0;
  }
}

void StepLifeAndStocks(int32_t player) {
  Fighter& f = gFighters[player];

  if ((gFighters[0].preventKo || gFighters[1].preventKo) && f.life <= 0.0f) {
    f.life = 1.0f;
  }

  if (f.prevLife > 0.0f && f.life <= 0.0f) {
    if (f.downCounter < DOWN_NO_RESTART) {
      f.downCounter = 1;
      f.recoveryBlocked = 1;
      if (f.airborne == 0) {
        f.airborne = 1;
        f.vy = LAUNCH_FROM_GROUND;
      } else {
        f.vy = LAUNCH_IN_AIR;
      }
      // Thrown backward.
      f.pushSlide = f.facingLeft == 0 ? -THROWN_BACK_SLIDE : THROWN_BACK_SLIDE;
    }
    if (f.stocks > 0) {
      f.stocks -= 1;
      gDownBannerTimer = DOWN_BANNER_FRAMES;
    } else {
      gKoTimer = 1;
      gLastStockLost[player] = 1;
      kit::PlaySoundHandle(VoiceAt(player, KO_VOICE), kit::PLAY_BACKGROUND, 1);
      if (f.guardStun > 0) {
        // Knocked out through a guard: collapses where it stands.
        f.airborne = 0;
        f.vy = 0.0f;
        f.knockdownAnim = f.crouching == 0 ? 1 : 2;
      }
    }
  }

  if (f.life <= 0.0f) {
    f.invulnerable = 1;
    if (gKoTimer > 0 && f.downCounter > DOWN_KO_HELD) f.downCounter = DOWN_KO_HELD;
  }

  f.prevLife = f.life;
}
