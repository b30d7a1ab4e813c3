// Battle-wide state shared by the battle and the drawing helpers.
#pragma once

#include <cstdint>

extern float gCameraX;  // world x of the screen's left edge
extern float gCameraY;  // world y of the screen's top edge
extern int32_t gShakeX;  // horizontal shake; the battle never shakes sideways
extern int32_t gShakeY;  // vertical shake offset
