// A mirun fighter (player 0) against an arkel opponent, with every sound and
// voice slot given a recognisable handle, and helpers to run the move script
// frame by frame and to watch the shared random sequence.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "battle/fighter.h"
#include "battle/projectiles.h"

class MirunScriptTest : public ::testing::Test {
 protected:
  static constexpr float MIRUN_X = 400.75f;
  static constexpr float MIRUN_Y = 482.5f;
  static constexpr float OPPONENT_X = 900.5f;
  static constexpr float CAMERA_X = 317.5f;

  void SetUp() override;
  void TearDown() override;

  static Fighter& Mirun() { return gFighters[0]; }
  static Fighter& Opponent() { return gFighters[1]; }

  static int SoundHandle(int slot) { return 5000 + slot; }
  static int VoiceHandle(int player, int slot) { return 7000 + 100 * player + slot; }

  // Runs the script for player 0 with `move` at `frame`, as the move timer
  // would have left them.
  static void RunFrame(int32_t move, int32_t frame);
  // Handles played since the last call (each checked to play once, in the
  // background, from the start); all of them, or only the battle sounds.
  static std::vector<int> TakeSoundsAndVoices();
  static std::vector<int> TakeSounds();

  // Live projectiles in slot order.
  static std::vector<Projectile> LiveProjectiles();
  // Marks every slot of the pool as taken.
  static void FillPool();

  // Seeds the generator with a seed whose first draws give these values
  // modulo 3, and returns it.
  static unsigned SeedForRolls(std::initializer_list<int> rollsModThree);
  // How many numbers were drawn since kit::srand(seed).
  static int DrawsSince(unsigned seed);
};
