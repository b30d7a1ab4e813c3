// Shared set-up of the player-control tests: both fighters zeroed and free on
// the ground, input released, stick state and request histories empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Sets player's stick from a numpad direction (screen terms, 5 neutral).
  static void Stick(int player, int32_t dir);
  // Fills player's request history with 100 + slot number.
  static void FillRequests(int player);
};

// The sound handle the tests give the knock-down recovery voice of a player.
constexpr int32_t kRecoveryVoice[2] = {7010, 7110};
