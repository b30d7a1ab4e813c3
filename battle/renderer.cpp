// The battle picture, drawn in one fixed order: stage, overlays, HUD, the
// fighters with what they throw and shoot, every effect, the gauges, the
// banners, the round start, the hit counters, the frame counter and the fade.
#include "battle/renderer.h"

#include "app/fps.h"
#include "battle/renderer_steps.h"
#include "battle/throws.h"

using namespace battle_draw;

void DrawBattle() {
  DrawStage();
  DrawLaunchOverlay();
  DrawSuperCutIns();
  DrawUpperHud();
  DrawLifeBars();
  DrawLandingDust();
  DrawThrows();
  DrawSmallCircles();
  // The fighters go here, each by arkel's sprite drawing and then mirun's:
  // player 1 first and player 0 on top when player 0's drawInFront is 1,
  // otherwise player 0 first.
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
