// The black overlay every menu scene draws last while its scene-switch fade
// runs.
#pragma once

#include <cstdint>

// Redraws the scene's full-screen background tinted black at opacity gFade;
// nothing while gFade is 0.
void DrawFadeOverlay(int32_t background);
