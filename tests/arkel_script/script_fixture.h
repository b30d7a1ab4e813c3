// An arkel fighter (player 0) against a mirun opponent on an empty stage,
// with every sound and voice slot given a recognisable handle, and helpers
// to run the move script frame by frame and to watch the shared random
// sequence.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "battle/fighter.h"
#include "battle/projectiles.h"

class ScriptTest : public ::testing::Test {
 protected:
  static constexpr float ARKEL_X = 400.25f;
  static constexpr float ARKEL_Y = 610.5f;
  static constexpr float OPPONENT_X = 900.75f;

  void SetUp() override;
  void TearDown() override;

  static Fighter& Arkel() { return gFighters[0]; }
  static Fighter& Opponent() { return gFighters[1]; }

  static int32_t SoundHandle(int slot) { return 5000 + slot; }
  static int32_t VoiceHandle(int player, int slot) { return 7000 + 100 * player + slot; }
  static bool IsVoice(int handle) { return handle >= 7000; }

  // Runs the script for player 0 in `move` at `frame` (set by hand, as the
  // move timer would have left it).
  static void RunFrame(int32_t move, int32_t frame);
  // Handles played since the last call; only battle sounds, or everything.
  static std::vector<int> TakeSounds();
  static std::vector<int> TakeSoundsAndVoices();

  // Live projectiles in slot order.
  static std::vector<Projectile> LiveProjectiles();
  // Marks the first `count` slots of the pool as taken.
  static void FillPool(int count);

  // A seed whose first draws give these values modulo 3; the generator is
  // left seeded with it.
  static unsigned SeedForRolls(std::initializer_list<int> rollsModThree);
  // How many draws were taken from the generator since kit::srand(seed).
  static int DrawsSince(unsigned seed);
};
