/*
 * Builds the world the CPU tests run in and runs mirun's CPU once per Step over a pad record the
 * test controls. SeedFor searches for a seed by replaying kit::rand, and RollsDrawn counts draws
 * by replaying from that stored seed, so SeedFor must come first.
 */
#include "cpu_fixture.h"

#include <cstring>

#include "fighters/mirun/mirun.h"
#include "platform/kit.h"

void MirunCpuTest::SetUp() {
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gPlayerInput, 0, sizeof gPlayerInput);
  for (Fighter& f : gFighters) {
    f.character = CHARACTER_MIRUN;
    f.spriteWidth = 480;
    f.spriteHeight = 480;
    f.y = 450.0f;
    f.cancelFrame = -1;
  }
  gFighters[kCpu].cpuControlled = 1;
  SetDistance(400);
  SeedFor({});
}

void MirunCpuTest::SetDistance(int32_t distance) {
  Fighter& left = gFighters[1 - kCpu];
  Fighter& right = gFighters[kCpu];
  left.x = 100.0f;
  left.facingLeft = 0;
  // Centres are x plus half the width, in integer halves: with both widths 480 and distance 400,
  // right.x = 100 + 240 - 240 + 400 = 500.
  right.x = 100.0f + static_cast<float>(left.spriteWidth / 2) -
            static_cast<float>(right.spriteWidth / 2) + static_cast<float>(distance);
  right.facingLeft = 1;
}

void MirunCpuTest::SeedFor(const std::vector<RollRange>& rolls) {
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
      // The search drew values from the generator, so it is seeded again to start the test at the
      // first roll.
      kit::srand(seed);
      return;
    }
  }
  FAIL() << "no seed gives these rolls";
}

int32_t MirunCpuTest::RollsDrawn() {
  // Replays the seed's sequence until it meets the generator's next two
  // values.
  const int next = kit::rand();
  const int after = kit::rand();
  // Reading the two values moved the generator on, so it is seeded again and replayed; n is how
  // many values came before them. Matching two values in a row makes a false match less likely.
  kit::srand(seed_);
  int current = kit::rand();
  for (int32_t n = 0; n < 64; ++n) {
    const int following = kit::rand();
    if (current == next && following == after) return n;
    current = following;
  }
  // More than 64 draws, or none matching, gives -1.
  return -1;
}

void MirunCpuTest::Step(int32_t padButtons) {
  PlayerInput& in = gPlayerInput[kCpu];
  in.horizontal = kPadHorizontal;
  in.vertical = kPadVertical;
  for (int32_t& b : in.buttons) b = padButtons;
  RunCpuMirun(kCpu);
}
