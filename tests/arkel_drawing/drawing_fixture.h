// Shared set-up of arkel's sprite drawing tests: an arkel fighter standing
// on the floor, camera and shake at 0, the kit's draw log on, every sprite
// cell a recognisable handle, and an animation table filled only where a
// test asks (elsewhere pose -2: not an end marker, and never drawn).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "battle/fighter.h"

// One animation tick as the table holds it.
struct Tick {
  int32_t pose;
  int32_t dx;
  int32_t dy;
};

// The sprite call of one DrawWorldSpriteWithShadow, as the fighter asked for
// it: the pose drawn and the unmirrored rectangle in world coordinates.
struct Drawn {
  int32_t pose;
  int32_t x1, y1, x2, y2;
  bool mirrored;
};

class ArkelDrawingTest : public ::testing::Test {
 protected:
  static constexpr int32_t kHandleBase = 7000;
  static constexpr int32_t kBackground = -2;

  void SetUp() override;
  void TearDown() override;

  // Writes one tick of `player`'s table.
  void SetTick(int32_t row, int32_t tick, Tick value, int player = 0);
  // Fills ticks 0..length-1 of `row` with the values of Generated(row, t)
  // and puts the end marker at `length`.
  void FillRow(int32_t row, int32_t length, int player = 0);
  // The value FillRow writes: pose, dx and dy each tell row and tick apart.
  static Tick Generated(int32_t row, int32_t tick);

  // Draws player `player` once and returns what reached the kit; nothing
  // when no image was drawn. Fails the test if the drawing made any other
  // number of calls than none or one sprite with its reflection.
  std::optional<Drawn> DrawOnce(int player = 0);

  // The rectangle expected for `pose` with offsets (dx, dy) at the fighter's
  // truncated position.
  Drawn Expected(int32_t pose, int32_t dx, int32_t dy, int player = 0) const;

  Fighter& fighter(int player = 0);
};

void PrintTo(const Drawn& d, std::ostream* os);
bool operator==(const Drawn& a, const Drawn& b);
