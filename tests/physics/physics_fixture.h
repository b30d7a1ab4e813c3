// Two fighters set up by hand on an empty stage, with every sound slot given
// a recognisable handle so the sound log tells which sound played.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/fighter.h"

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts a fighter of `character` standing on the floor with its centre line
  // at `centre`, with full life and two stocks, no move and no attack boxes.
  static void Place(int player, int32_t character, float centre);
  static float Centre(int player);
  // Runs UpdateFighter for `player` `updates` times.
  static void Run(int player, int updates);

  // Handles the sound slots and voices stand for in the sound log.
  static int32_t SoundHandle(int slot) { return 5000 + slot; }
  static int32_t VoiceHandle(int player, int slot) { return 7000 + 100 * player + slot; }
  // Handles played since the last call.
  static std::vector<int> TakePlayedSounds();
};
