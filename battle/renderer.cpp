// The battle picture, drawn in one fixed order: stage, overlays, HUD, the
// fighters with what they throw and shoot, every effect, the gauges, the
// banners, the round start, the hit counters, the frame counter and the fade.
#include "battle/renderer.h"

#include "app/fps.h"
#include "battle/renderer_steps.h"
#include "battle/fighter.h"
#include "battle/throws.h"
#include "fighters/arkel/arkel.h"
#include "fighters/mirun/mirun.h"

using namespace battle_draw;

namespace {

void DrawFighter(int q) {
  DrawFighterArkel(q);
  DrawFighterMirun(q);
}

// Player 0 is drawn on top when its drawInFront is 1, else player 1 is.
void DrawFighters() {
  if (gFighters[0].drawInFront == 1) {
    DrawFighter(1);
    DrawFighter(0);
  } else {
    DrawFighter(0);
    DrawFighter(1);
  }
}

}  // namespace

void DrawBattle() {
  DrawStage();
  DrawLaunchOverlay();
  DrawSuperCutIns();
  DrawUpperHud();
  DrawLifeBars();
  DrawLandingDust();
  DrawThrows();
  DrawSmallCircles();
  DrawFighters();
  DrawProjectiles();
  DrawProjectileBursts();
  DrawSuperAuras();
  DrawSummoningCircles();
  DrawLaunchFlashes();
  DrawImpacts();
  DrawAirDashTrails();
  DrawDashTrails();
  DrawSlashSparks();
  DrawGuardCancelFlashes();
  DrawGuardSparks();
  DrawJustDefendSparks();
  DrawStockIcons();
  DrawGauges();
  DrawKoBanner();
  DrawDownBanner();
  DrawRoundStart();
  DrawHitCounters();
  DrawFpsCounter();
  DrawFadeOverlay();
}
