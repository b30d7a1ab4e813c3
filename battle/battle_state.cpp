#include "battle/battle_state.h"

float gCameraX = 0.0f;
float gCameraY = 0.0f;
int32_t gShakeX = 0;
int32_t gShakeY = 0;
