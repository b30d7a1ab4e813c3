#include "battle/controls.h"

int32_t gStickDir[2] = {};
int32_t gPrevStickDir[2] = {};
int32_t gStickHoldFrames[2] = {};
int32_t gMotionProgress[2][MOTION_PROGRESS_SLOTS] = {};

void UpdatePlayerControls() {}
void ReadStickMotion(int) {}
void StartTapTimers(int) {}
void UpdateTapWindow(int) {}
