// Shared set-up of mirun's sprite drawing tests: two mirun fighters standing
// on the floor (player 1 facing left), camera and shake at 0, the kit's draw
// log on, every sprite cell a recognisable made-up handle, and an animation
// table filled only where a test asks (elsewhere pose -2: not an end marker,
// and never drawn).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

#include "battle/fighter.h"

// One animation tick as the table holds it.
struct Tick {
  int32_t pose;
  int32_t dx;
  int32_t dy;
};

// The sprite call of one DrawWorldSpriteWithShadow, as the fighter asked for
// it: the image drawn and the unmirrored rectangle in world coordinates.
struct Drawn {
  int32_t graph;
  int32_t x1, y1, x2, y2;
  bool mirrored;
};
bool operator==(const Drawn& a, const Drawn& b);
void PrintTo(const Drawn& d, std::ostream* os);

class MirunDrawingTest : public ::testing::Test {
 protected:
  static constexpr int32_t kHandleBase = 7000;
  static constexpr int32_t kBackground = -2;

  void SetUp() override;
  void TearDown() override;

  // Writes one tick of `player`'s table.
  static void SetTick(int32_t row, int32_t tick, Tick value, int player = 0);
  // Fills ticks 0..length-1 of `row` with Generated(row, t) and puts the end
  // marker -1 at `length`.
  static void FillRow(int32_t row, int32_t length, int player = 0);
  // The value FillRow writes: pose, dx and dy each tell row and tick apart.
  static Tick Generated(int32_t row, int32_t tick);

  // Draws `player` once; nothing when no image reached the kit. Fails the
  // test on any other number of draws than none or one sprite with its
  // reflection.
  std::optional<Drawn> DrawOnce(int player = 0);

  // The sprite box of `pose` moved by (dx, dy) at the fighter's truncated
  // position, mirrored by its facing.
  static Drawn Expected(int32_t pose, int32_t dx, int32_t dy, int player = 0);

  static Fighter& fighter(int player = 0);
};
