// Both players' held input for the current frame, and the previous-state
// arrays that each consumer keeps for its own press edges.
#pragma once

#include <cstdint>

struct PlayerInput {
  int32_t horizontal;  // -1 left, 0 neither, +1 right
  int32_t vertical;    // +1 up, 0 neither, -1 down
  int32_t buttons[8];  // 1 held
};

extern PlayerInput gPlayerInput[2];
extern int32_t gButtonMasks[2][8];
extern const int32_t gFixedButtonMasks[6][8];
extern int32_t gPrevButtons[2][8];
extern int32_t gPrevVertical[2];
extern int32_t gPrevHorizontal[2];

void ReadPlayerInputs();
void ReadSystemKeys();
