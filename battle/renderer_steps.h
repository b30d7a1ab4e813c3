// The drawing steps of the battle picture, in the order DrawBattle runs them,
// and the small reads they share. Internal to the renderer's files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "battle/scene_images.h"

namespace battle_draw {

// Blend modes of the kit.
constexpr int BLEND_NONE = 0;
constexpr int BLEND_ALPHA = 1;
constexpr int BLEND_ADD = 2;

// A handle of an effect cell array, or -1 (no image) outside the array.
template <std::size_t N>
int32_t CellAt(const int32_t (&cells)[N], int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return -1;
  return cells[index];
}

// The stage image a timer picks from a local cell table, or -1 (no image)
// for a timer outside the table.
template <std::size_t N>
int32_t TableImageAt(const int32_t (&table)[N], int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return -1;
  return SceneImageAt(table[index]);
}

// Stage and the pictures laid over it.
void DrawStage();
void DrawLaunchOverlay();
void DrawSuperCutIns();

// HUD.
void DrawUpperHud();
void DrawLifeBars();
void DrawStockIcons();
void DrawGauges();

// Projectiles and effects, in the world.
void DrawLandingDust();
void DrawSmallCircles();
void DrawProjectiles();
void DrawProjectileBursts();
void DrawSuperAuras();
void DrawSummoningCircles();
void DrawLaunchFlashes();
void DrawImpacts();
void DrawAirDashTrails();
void DrawDashTrails();
void DrawSlashSparks();
void DrawGuardCancelFlashes();
void DrawGuardSparks();
void DrawJustDefendSparks();

// Banners, the round start and the hit counters.
void DrawKoBanner();
void DrawDownBanner();
void DrawRoundStart();
void DrawHitCounters();

// The scene-switch fade over everything.
void DrawFadeOverlay();

}  // namespace battle_draw
