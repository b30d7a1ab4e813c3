/*
 * Sets up mirun's command tests: SetUp zeroes fighters, input, previous buttons and flashes,
 * empties every request slot to -1 and places the fighters 300 px apart centre to centre. Tests
 * then drive a reading with Press and Read.
 */
#include "commands_fixture.h"

#include <cstring>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "fighters/mirun/mirun.h"
#include "platform/testing.h"

void MirunCommands::SetUp() {
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gPlayerInput, 0, sizeof gPlayerInput);
  std::memset(gPrevButtons, 0, sizeof gPrevButtons);
  std::memset(gGuardCancelFlashes, 0, sizeof gGuardCancelFlashes);
  for (auto& row : gMoveRequests)
    for (int32_t& slot : row) slot = -1;
  gHitStop = 0;

  Fighter& me = gFighters[0];
  me.character = CHARACTER_MIRUN;
  me.spriteWidth = 480;
  me.spriteHeight = 448;
  me.x = 100.0f;
  me.y = 482.0f;
  me.cancelFrame = -1;

  Fighter& other = gFighters[1];
  other.character = CHARACTER_ARKEL;
  other.spriteWidth = 288;
  other.spriteHeight = 320;
  other.facingLeft = 1;
  other.cancelFrame = -1;
  SetDistance(300);
  kit::testing::ClearSoundLog();
}

// From SetUp's values: centre0 = 100 + 240 = 340, so 300 px puts arkel's x at 340 + (300 - 144) =
// 496. Widths are halved in integers.
void MirunCommands::SetDistance(int32_t distance) {
  const float centre0 = gFighters[0].x + static_cast<float>(gFighters[0].spriteWidth / 2);
  gFighters[1].x = centre0 + static_cast<float>(distance - gFighters[1].spriteWidth / 2);
}

void MirunCommands::Read(int player) {
  gMoveRequests[player][0] = -1;
  ReadCommandsStyle0Mirun(player);
  ReadCommandsStyle1Mirun(player);
}

// Zeroing the previous state gives the reader a fresh press edge, even if the button was held at
// the last reading.
void MirunCommands::Press(int player, int button) {
  gPlayerInput[player].buttons[button] = 1;
  gPrevButtons[player][button] = 0;
}
