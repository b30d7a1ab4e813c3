// The battle-wide timers of the frame driver: round intro, HUD blink, super
// freeze, backdrop scroll, launch overlay and down banner.
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/driver_steps.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

constexpr int32_t ROUND_CALL_SOUND = 27;
// The round call sounds when 80 frames of the intro are left: on the 100th
// battle frame of the 180.
constexpr int32_t ROUND_CALL_AT = 80;

}  // namespace

void StepRoundIntro() {
  if (gRoundIntroTimer > 0) {
    gRoundIntroTimer -= 1;
    if (gRoundIntroTimer == ROUND_CALL_AT) {
      kit::PlaySoundHandle(SoundAt(ROUND_CALL_SOUND), kit::PLAY_BACKGROUND, 1);
    }
  }
}

void StepHudBlink() {
  gHudBlink += 1;
  if (gHudBlink > 39) gHudBlink = 0;
}

void StepSuperFreeze() {
  if (gSuperFreeze > 0) {
    gHitStop = gSuperFreeze;
    gSuperFreeze -= 1;
    // The super auras last exactly as long as the freeze.
    if (gSuperFreeze == 0) {
      gSuperAuras[0].timer = 0;
      gSuperAuras[1].timer = 0;
    }
  }
}

void StepBackdropScroll() {
  gBackdropScroll += 2;
  if (gBackdropScroll > 1280) gBackdropScroll = 0;
}

void StepLaunchOverlay() {
  if (gFighters[0].launched == 0 && gFighters[1].launched == 0) {
    if (gLaunchOverlayAlpha > 0) gLaunchOverlayAlpha -= 5;
  } else {
    if (gLaunchOverlayAlpha < 255) gLaunchOverlayAlpha += 5;
  }
}

void StepDownBanner() {
  if (gDownBannerTimer > 0) gDownBannerTimer -= 1;
}
