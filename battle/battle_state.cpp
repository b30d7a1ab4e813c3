/*
 * Storage for the battle-wide state, zeroed at program start; InitBattle then sets each value
 * except gHudBlink, gBackdropScroll and gHitCounterDisplays, which carry over.
 */
#include "battle/battle_state.h"

float gCameraX = 0.0f;
float gCameraY = 0.0f;
int32_t gShakeX = 0;
int32_t gShakeY = 0;

float gShakeYTimer = 0.0f;
int32_t gHitStop = 0;
int32_t gSuperFreeze = 0;
int32_t gRoundIntroTimer = 0;
int32_t gKoTimer = 0;
int32_t gLastStockLost[2] = {};
int32_t gDownBannerTimer = 0;
int32_t gLaunchOverlayAlpha = 0;
int32_t gHudBlink = 0;
int32_t gBackdropScroll = 0;
int32_t gPrevGauge[2] = {};

HitCounterDisplay gHitCounterDisplays[2] = {};

// Zeros until InitBattle marks every slot empty with -1.
int32_t gMoveRequests[2][MOVE_REQUEST_SLOTS] = {};
