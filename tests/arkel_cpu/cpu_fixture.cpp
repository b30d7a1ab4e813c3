/*
 * Builds the world each arkel CPU test starts from and finds generator seeds that give the rolls a
 * test asks for. SetUp zeroes both fighter and input records, makes both fighters arkel standing
 * on the floor with player 1 CPU-controlled, puts them 400 apart and seeds with 1. SeedFor replays
 * rand() % 100 for each candidate seed against the ranges, reseeds with the first seed that fits
 * and keeps it. RollsDrawn, called after the CPU step, counts how far the generator has moved from
 * that seed.
 */
#include "cpu_fixture.h"

#include <cstring>

#include "fighters/arkel/arkel.h"
#include "platform/kit.h"

void ArkelCpuTest::SetUp() {
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gPlayerInput, 0, sizeof gPlayerInput);
  for (int p = 0; p < 2; ++p) {
    Fighter& f = gFighters[p];
    f.character = CHARACTER_ARKEL;
    f.spriteWidth = 288;
    f.spriteHeight = 320;
    f.y = 610.0f;
    f.cancelFrame = -1;
  }
  gFighters[kCpu].cpuControlled = 1;
  SetDistance(400);
  ResetPad();
  kit::srand(1);
}

void ArkelCpuTest::SetDistance(int32_t distance) {
  // Player 0 on the left facing right, player 1 to its right facing left.
  gFighters[0].x = 100.0f;
  gFighters[0].facingLeft = 0;
  // Widths are halved as integers before the conversion; with both fighters 288 wide, player 1
  // sits at 100 + distance, so 400 puts it at 500.
  gFighters[1].x = 100.0f + static_cast<float>(gFighters[0].spriteWidth / 2) -
                   static_cast<float>(gFighters[1].spriteWidth / 2) + static_cast<float>(distance);
  gFighters[1].facingLeft = 1;
}

void ArkelCpuTest::ResetPad() {
  PlayerInput& in = gPlayerInput[kCpu];
  in.horizontal = kPadHorizontal;
  in.vertical = kPadVertical;
  for (int32_t& b : in.buttons) b = 0;
}

void ArkelCpuTest::SeedFor(const std::vector<RollRange>& rolls) {
  for (unsigned int seed = 1; seed < 10000000; ++seed) {
    kit::srand(seed);
    bool fits = true;
    for (const RollRange& r : rolls) {
      const int32_t roll = kit::rand() % 100;
      if (roll < r.low || roll >= r.high) {
        fits = false;
        break;
      }
    }
    if (fits) {
      seed_ = seed;
      kit::srand(seed);
      return;
    }
  }
  FAIL() << "no seed gives these rolls";
}

int32_t ArkelCpuTest::RollsDrawn() {
  // Replays the seed's sequence until it meets the generator's next two
  // values.
  const int next = kit::rand();
  const int after = kit::rand();
  kit::srand(seed_);
  int previous = kit::rand();
  for (int32_t n = 0; n < 64; ++n) {
    const int current = kit::rand();
    // Matching two values in a row keeps a lone repeat earlier in the sequence from being taken
    // for the position; afterwards the generator has moved on, so the count must be the last use
    // of it.
    if (previous == next && current == after) return n;
    previous = current;
  }
  return -1;
}

void ArkelCpuTest::Step() {
  ResetPad();
  RunCpuArkel(kCpu);
}
