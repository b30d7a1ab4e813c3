// Both players' held input, rebuilt from the pads every frame, and Escape.
#include "app/input.h"

#include "app/shell.h"
#include "platform/kit.h"

PlayerInput gPlayerInput[2] = {};
int32_t gButtonMasks[2][8] = {{16, 32, 64, 128, 256, 512, 1024, 2048},
                              {16, 32, 64, 128, 256, 512, 1024, 2048}};
// Buttons 6 and 7 always answer to these, whatever "config.dat" says.
const int32_t gFixedButtonMasks[6][8] = {
    {16, 32, 64, 128, 256, 512, 1024, 2048}, {16, 32, 64, 128, 256, 512, 1024, 2048},
    {16, 32, 64, 128, 256, 512, 1024, 2048}, {16, 32, 64, 128, 256, 512, 1024, 2048},
    {16, 32, 64, 128, 256, 512, 1024, 2048}, {16, 32, 64, 128, 256, 512, 1024, 2048},
};
// Kept by the consumers for their own press edges; never written here.
int32_t gPrevButtons[2][8] = {};
int32_t gPrevVertical[2] = {};
int32_t gPrevHorizontal[2] = {};

void ReadPlayerInputs() {
  for (PlayerInput& input : gPlayerInput) {
    input.horizontal = 0;
    input.vertical = 0;
    for (int32_t& button : input.buttons) button = 0;
  }
  const int sources[2] = {kit::PAD_SOURCE_KEY_AND_PAD1, kit::PAD_SOURCE_PAD2};
  for (int p = 0; p < 2; ++p) {
    int state = kit::ReadPadState(sources[p]);
    PlayerInput& input = gPlayerInput[p];
    // Down wins over up, right over left.
    if (state & kit::PAD_UP) input.vertical = 1;
    if (state & kit::PAD_DOWN) input.vertical = -1;
    if (state & kit::PAD_LEFT) input.horizontal = -1;
    if (state & kit::PAD_RIGHT) input.horizontal = 1;
    for (int b = 0; b < 6; ++b)
      if ((state & gButtonMasks[p][b]) != 0) input.buttons[b] = 1;
    for (int b = 6; b < 8; ++b)
      if ((state & gFixedButtonMasks[p][b]) != 0) input.buttons[b] = 1;
  }
}

void ReadSystemKeys() {
  // The frame in progress still finishes; the main loop ends after it.
  if (kit::GetAsyncKeyState(kit::VK_ESCAPE) < 0) gQuitRequested = 1;
}
