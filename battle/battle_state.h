// Battle-wide state shared by the battle steps, the renderer and the drawing
// helpers. InitBattle sets the start values, except where a line says the
// value carries over from the previous battle.
#pragma once

#include <cstdint>

extern float gCameraX;  // world x of the screen's left edge
extern float gCameraY;  // world y of the screen's top edge
extern int32_t gShakeX;  // horizontal shake; the battle never shakes sideways
extern int32_t gShakeY;  // vertical shake offset

extern float gShakeYTimer;            // shake timer, 10.0 at a heavy landing
extern int32_t gHitStop;              // battle-wide freeze of the fighters and pools
extern int32_t gSuperFreeze;          // super freeze, drives gHitStop
extern int32_t gRoundIntroTimer;      // 180 at battle start; no control while above 0
extern int32_t gKoTimer;              // KO sequence: 0 fighting, 1..300
extern int32_t gLastStockLost[2];     // 1 for a player that has lost its last stock
extern int32_t gDownBannerTimer;      // 40 when a fighter loses a stock
extern int32_t gLaunchOverlayAlpha;   // weight of the additive launch overlay 0..255
extern int32_t gHudBlink;             // HUD blink counter 0..39 (carries over)
extern int32_t gBackdropScroll;       // scroll of the 32-bit stage layer 0..1280 (carries over)
extern int32_t gPrevGauge[2];         // each player's gauge, truncated, at its last update

// Combo counter shown for a player: record p shows the combo count of player
// 1 - p, the player that p is hitting. Carries over between battles.
struct HitCounterDisplay {
  int32_t x;           // slide-in offset: -350 when shown, +30 per frame below 0
  int32_t unused;      // second word of the record, never read or written
  int32_t state;       // 0 idle, 1 shown, 2.. fading
  int32_t shownCount;  // combo count shown
  int32_t pop;         // digit pop-up: 54 at a change, -10 per frame
};
extern HitCounterDisplay gHitCounterDisplays[2];

// Move-request history per player: slot 0 this control step's request,
// higher slots older; a move id or -1 (empty).
constexpr int32_t MOVE_REQUEST_SLOTS = 31;
extern int32_t gMoveRequests[2][MOVE_REQUEST_SLOTS];
