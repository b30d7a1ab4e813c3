// Shared set-up of arkel's command-reader tests: two arkel fighters on the
// ground facing each other, 400 px apart, idle, input released, request
// histories empty, no effects and no hit-stop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "fighters/arkel/arkel.h"
#include "platform/testing.h"

// The sound handle the tests give each player's fall-recovery voice.
constexpr int32_t kFallRecoveryVoice[2] = {8009, 8109};

constexpr int32_t BUTTON_A = 0, BUTTON_B = 1, BUTTON_C = 2, BUTTON_D = 3, BUTTON_E = 4;

class ArkelCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(gFighters, 0, sizeof gFighters);
    std::memset(gPlayerInput, 0, sizeof gPlayerInput);
    std::memset(gPrevButtons, 0, sizeof gPrevButtons);
    std::memset(gPrevVertical, 0, sizeof gPrevVertical);
    std::memset(gStickDir, 0, sizeof gStickDir);
    std::memset(gPrevStickDir, 0, sizeof gPrevStickDir);
    std::memset(gStickHoldFrames, 0, sizeof gStickHoldFrames);
    std::memset(gMotionProgress, 0, sizeof gMotionProgress);
    std::memset(gGuardCancelFlashes, 0, sizeof gGuardCancelFlashes);
    gHitStop = 0;
    for (auto& row : gMoveRequests) {
      for (int32_t& slot : row) slot = -1;
    }
    for (int p = 0; p < 2; ++p) {
      Fighter& f = gFighters[p];
      f.character = CHARACTER_ARKEL;
      f.spriteWidth = 288;
      f.spriteHeight = 320;
      f.y = 930.0f - 320.0f;
      f.cancelFrame = -1;
      gVoices[p][9] = kFallRecoveryVoice[p];
    }
    gFighters[1].facingLeft = 1;
    PlaceApart(400);
    kit::testing::ClearSoundLog();
  }

  // Puts the centres `distance` px apart, player 0 on the left.
  static void PlaceApart(int32_t distance) {
    gFighters[0].x = 300.0f - static_cast<float>(gFighters[0].spriteWidth / 2);
    gFighters[1].x =
        300.0f + static_cast<float>(distance) - static_cast<float>(gFighters[1].spriteWidth / 2);
  }

  // One reading as player control makes it: slot 0 emptied, both readers.
  static void Read(int player) {
    gMoveRequests[player][0] = -1;
    ReadCommandsStyle0Arkel(player);
    ReadCommandsStyle1Arkel(player);
  }

  // A press edge of one button in one reading; the button stays held.
  static void Press(int player, int32_t button) {
    gPlayerInput[player].buttons[button] = 1;
    Read(player);
  }

  static int VoicesPlayed(int32_t handle) {
    int n = 0;
    for (const auto& call : kit::testing::SoundLog()) {
      if (call.handle == handle && call.mode == 1 && call.fromStart == 1) ++n;
    }
    return n;
  }
};
