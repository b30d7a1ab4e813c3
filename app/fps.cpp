// The two-digit frame rate in the battle screen's top centre.
#include "app/fps.h"

#include "platform/kit.h"

uint32_t gFpsLastTime = 0;
int32_t gFpsFrameCount = 0;
int32_t gFpsTens = 0;
int32_t gFpsOnes = 0;
uint32_t gFpsNow = 0;
int32_t gFpsDigitImages[10] = {};

void DrawFpsCounter() {
  // The count stops at the int32 limit rather than overflowing while the
  // clock stands still.
  if (gFpsFrameCount < INT32_MAX) gFpsFrameCount += 1;
  gFpsNow = kit::timeGetTime();
  if (static_cast<int32_t>(gFpsNow - gFpsLastTime) > 1000) {
    // Only two digits: 100 frames or more show their last two.
    gFpsTens = (gFpsFrameCount / 10) % 10;
    gFpsOnes = gFpsFrameCount % 10;
    gFpsFrameCount = 0;
    gFpsLastTime = gFpsNow;
  }
  // The 8 x 6 digit cells stretched to 16 x 16, leading zero included.
  kit::DrawExtendGraph(320, 0, 336, 16, gFpsDigitImages[gFpsOnes], 1);
  kit::DrawExtendGraph(304, 0, 320, 16, gFpsDigitImages[gFpsTens], 1);
}
