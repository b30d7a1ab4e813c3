// Shared set-up of arkel's CPU tests: two arkel fighters standing on the
// floor, player 1 the CPU, the input records holding what a pad gave, and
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

class ArkelCpuTest : public ::testing::Test {
 protected:
  static constexpr int kCpu = 1;
  // What the pad gave before the CPU step: values the CPU never writes, so
  // that every field it leaves alone is seen to keep them.
  static constexpr int32_t kPadHorizontal = 5;
  static constexpr int32_t kPadVertical = 6;

  void SetUp() override;

  // Places the CPU's opponent so that the centre distance is `distance`.
  void SetDistance(int32_t distance);
  // The pad's record for the CPU player: sentinel stick, buttons A..H 0.
  void ResetPad();

  // Seeds the generator with the first seed whose next rolls fall in the
  // given ranges, one range per roll.
  void SeedFor(const std::vector<RollRange>& rolls);
  // The number of rolls drawn since the last SeedFor.
  int32_t RollsDrawn();

  // Runs the CPU once for player kCpu over a fresh pad record.
  void Step();

  Fighter& cpu() { return gFighters[kCpu]; }
  Fighter& opponent() { return gFighters[1 - kCpu]; }
  PlayerInput& input() { return gPlayerInput[kCpu]; }

 private:
  unsigned int seed_ = 1;
};
