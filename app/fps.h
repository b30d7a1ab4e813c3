// The frames-per-second counter the battle screen shows.
#pragma once

#include <cstdint>

extern uint32_t gFpsLastTime;
extern int32_t gFpsFrameCount;
extern int32_t gFpsTens;
extern int32_t gFpsOnes;
extern uint32_t gFpsNow;
extern int32_t gFpsDigitImages[10];

void DrawFpsCounter();
