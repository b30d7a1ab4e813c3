// Shared set-up of mirun's CPU tests: two mirun fighters standing on the
// floor, player 1 the CPU, the input record holding what a pad gave, and
// seeds picked for the rolls a test wants.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/input.h"
#include "battle/fighter.h"

// The half-open range a roll (rand() % 100) must fall in.
struct RollRange {
  int32_t low;
  int32_t high;
};
constexpr RollRange kAny{0, 100};
constexpr RollRange Below(int32_t n) { return {0, n}; }
constexpr RollRange AtLeast(int32_t n) { return {n, 100}; }

class MirunCpuTest : public ::testing::Test {
 protected:
  static constexpr int kCpu = 1;
  // What the pad gave before the CPU step: stick values the CPU never
  // writes, so that a field it leaves alone is seen to keep them.
  static constexpr int32_t kPadHorizontal = 5;
  static constexpr int32_t kPadVertical = 6;

  void SetUp() override;

  // Places the fighters so that the centre distance is `distance`, the CPU
  // to the right of its opponent and facing it.
  void SetDistance(int32_t distance);

  // Seeds the generator with the first seed whose next rolls fall in the
  // given ranges, one range per roll.
  void SeedFor(const std::vector<RollRange>& rolls);
  // The number of values drawn from the generator since the last SeedFor.
  int32_t RollsDrawn();

  // Runs the CPU once for player kCpu over a fresh pad record whose buttons
  // A..H all hold `padButtons`.
  void Step(int32_t padButtons = 0);

  Fighter& cpu() { return gFighters[kCpu]; }
  Fighter& opponent() { return gFighters[1 - kCpu]; }
  PlayerInput& input() { return gPlayerInput[kCpu]; }

 private:
  unsigned int seed_ = 1;
};
