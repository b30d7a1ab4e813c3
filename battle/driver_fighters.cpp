// The frame driver's rules on the fighters themselves: the hit-stop frame,
// spent tap timers, the KO sequence, gauge caps and level sounds, hit stun
// ending a move and the life floor.
#include "app/shell.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/driver.h"
#include "battle/driver_steps.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

constexpr int32_t GAUGE_LEVEL_SOUND = 8;
constexpr int32_t WINNER_VOICE = 21;
// mirun's move that keeps running through hit-stop, between these frames.
constexpr int32_t THROUGH_HIT_STOP_MOVE = 17;

// KO sequence: the loser's phase counts up to 200, which waits for both
// fighters to come to rest; the winner's phase runs 202..300.
constexpr int32_t KO_LOSER_END = 200;
constexpr int32_t KO_WINNER_START = 202;
constexpr int32_t KO_END = 300;

constexpr float STYLE0_GAUGE_TOP = 300.0f;
constexpr float STYLE1_GAUGE_TOP = 150.0f;

// The winner is the fighter that did not lose its last stock. Its life
// alone cannot tell: a fighter lying after a lost stock keeps its life at or
// below 0 for the whole sequence, since the refill waits for the sequence to
// end. When both lost their last stock, player 0 wins only with life left.
int32_t KoWinner() {
  if (gLastStockLost[0] != gLastStockLost[1]) return gLastStockLost[0] != 0 ? 1 : 0;
  return gFighters[0].life > 0.0f ? 0 : 1;
}

}  // namespace

void StepHitStopFrame() {
  gHitStop -= 1;
  for (int32_t p = 0; p < 2; ++p) {
    Fighter& f = gFighters[p];
    if (f.justDefendTimer > 0) f.justDefendTimer -= 1;
    if (f.character == CHARACTER_MIRUN && f.moveId == THROUGH_HIT_STOP_MOVE && f.moveFrame > 4 &&
        f.moveFrame < 32) {
      f.moveFrame += 1;
    }
  }
}

void StepSpentTapTimers() {
  for (Fighter& f : gFighters) {
    if (f.moveFrame > 0 || f.dashTimer > 0) {
      f.forwardTapTimer = 24;
      f.downTapTimer = 24;
    }
  }
}

void StepKoSequence() {
  if (gKoTimer > 0 && gKoTimer < KO_LOSER_END) gKoTimer += 1;

  Fighter& a = gFighters[0];
  Fighter& b = gFighters[1];
  if (gKoTimer == KO_LOSER_END && a.moveFrame == 0 && b.moveFrame == 0 && a.airborne == 0 &&
      b.airborne == 0) {
    gKoTimer = KO_WINNER_START;
    for (Fighter& f : gFighters) {
      f.travelDirX = 0;
      f.crouching = 0;
    }
    kit::PlaySoundHandle(VoiceAt(KoWinner(), WINNER_VOICE), kit::PLAY_BACKGROUND, 1);
    a.animTick = 0;
    b.animTick = 0;
  }

  // 202 already moves on to 203 in the frame it is reached.
  if (gKoTimer >= KO_WINNER_START && gKoTimer < KO_END) {
    gKoTimer += 1;
    if (gKoTimer == KO_END) gFade = 5;
  }
}

void StepGaugeCaps() {
  for (Fighter& f : gFighters) {
    if (f.style == 0 && f.gauge > STYLE0_GAUGE_TOP) f.gauge = STYLE0_GAUGE_TOP;
    if (f.style == 1 && f.gauge > STYLE1_GAUGE_TOP) f.gauge = STYLE1_GAUGE_TOP;
  }
}

void StepHitStunCancelsMove() {
  for (Fighter& f : gFighters) {
    if (f.hitStun > 0) f.moveFrame = 0;
  }
}

void StepLifeFloor() {
  if (gFighters[0].preventKo == 0 && gFighters[1].preventKo == 0) return;
  for (Fighter& f : gFighters) {
    if (f.life <= 0.0f) f.life = 1.0f;
  }
}

// Each level is tested on its own against the gauge of the last update, so
// a gauge that jumps over two levels at once sounds only once. The gauge is
// remembered before the frame's cap.
void PlayGaugeLevelSound(int player) {
  if (player < 0 || player > 1) return;
  const Fighter& f = gFighters[player];
  const int32_t q = gPrevGauge[player];
  const float g = f.gauge;
  if (f.style == 0) {
    if (q < 100 && g > 99.0f)
      kit::PlaySoundHandle(SoundAt(GAUGE_LEVEL_SOUND), kit::PLAY_BACKGROUND, 1);
    if (q > 99 && q < 200 && g > 199.0f) {
      kit::PlaySoundHandle(SoundAt(GAUGE_LEVEL_SOUND), kit::PLAY_BACKGROUND, 1);
    }
    if (q > 199 && q < 300 && g > 299.0f) {
      kit::PlaySoundHandle(SoundAt(GAUGE_LEVEL_SOUND), kit::PLAY_BACKGROUND, 1);
    }
  } else if (f.style == 1) {
    if (q < 150 && g > 149.0f)
      kit::PlaySoundHandle(SoundAt(GAUGE_LEVEL_SOUND), kit::PLAY_BACKGROUND, 1);
  }
  gPrevGauge[player] = TruncateToInt(g);
}
