// The battle frame: every step of one battle frame in its fixed order. The
// fighters and the pools move only in logic frames (no hit-stop and an even
// KO timer), so during the KO sequence they run at half speed; the timers,
// the effect ageing, the camera and the drawing run in every frame.
#include "battle/driver.h"

#include "app/shell.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/driver_steps.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/fighter_update.h"
#include "battle/projectiles.h"
#include "battle/renderer.h"
#include "battle/throws.h"
#include "fighters/arkel/arkel.h"
#include "fighters/mirun/mirun.h"

namespace {

// Both fighters step apart by twice their walking speed when their push
// boxes overlap.
void PushBothApart() {
  for (int32_t p = 0; p < 2; ++p) {
    PushFightersApart(p, TruncateToInt(2.0f * gFighters[p].walkSpeed));
  }
}

// The fighters and the pools: player 0's update (and attack) comes before
// player 1's, then projectiles, throw animations and bursts.
void RunLogicFrame() {
  UpdateFighter(0);
  UpdateFighter(1);
  UpdateProjectiles();
  AgeThrowAnims();
  AgeBurstEffects();
}

void BackToCharacterSelect() {
  gFade = 0;
  gScene = SCENE_SELECT;
  InitSceneData();
  LoadSceneImages();
  LoadSceneSounds();
}

}  // namespace

void UpdateBattle() {
  // The CPU opponents overwrite their players' input, every frame.
  for (int p = 0; p < 2; ++p) {
    if (gFighters[p].cpuControlled == 1) {
      RunCpuArkel(p);
      RunCpuMirun(p);
    }
  }

  if (gRoundIntroTimer == 0 && gKoTimer == 0) UpdatePlayerControls();

  StepRoundIntro();
  StepHudBlink();
  StepFacing();
  StepCameraX();
  StepSuperFreeze();
  StepBackdropScroll();
  StepHitCounterDisplays();
  AgeEffects();
  PushBothApart();

  // On odd KO timer values nothing moves and the hit-stop does not count.
  if (gKoTimer % 2 == 0) {
    if (gHitStop != 0) {
      StepHitStopFrame();
    } else {
      RunLogicFrame();
    }
  }

  StepSpentTapTimers();
  StepLaunchOverlay();
  StepDownBanner();
  StepKoSequence();
  StepGaugeCaps();
  StepHitStunCancelsMove();
  StepCameraY();
  StepShake();
  StepLifeFloor();

  if (gFade > 0) gFade += 10;

  DrawBattle();

  // The select scene's own update runs later in this same frame.
  if (gFade > 255) BackToCharacterSelect();
}
