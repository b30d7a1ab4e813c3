// Set-up shared by mirun's command reader tests: player 0 a free mirun
// fighter facing right on the ground, player 1 a 288-wide arkel facing left,
// input released, request histories and guard-cancel flashes empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

class MirunCommands : public ::testing::Test {
 protected:
  void SetUp() override;

  // Puts player 1's centre `distance` px to the right of player 0's.
  static void SetDistance(int32_t distance);
  // One control step's reading as player control runs it: slot 0 emptied,
  // then both of mirun's readers (only the one of the fighter's style works).
  static void Read(int player = 0);
  // Holds button b (0..4 = A..E) now, released at the last reading.
  static void Press(int player, int button);
};

enum { A, B, C, D, E };
