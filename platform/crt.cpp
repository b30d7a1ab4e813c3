// The C runtime's generator and clock as the game uses them: the same
// sequence for a seed on every machine, and a start-up time tests can fix.
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

struct Crt {
  uint32_t next = 1;  // rand before any srand runs as if seeded with 1
  unsigned int lastSeed = 1;
  bool timeFixed = false;
  std::time_t timeValue = 0;
};
Crt gCrt;

}  // namespace

void srand(unsigned int seed) {
  gCrt.next = seed;
  gCrt.lastSeed = seed;
}

int rand() {
  gCrt.next = gCrt.next * 1103515245u + 12345u;
  return static_cast<int>((gCrt.next / 65536u) % 32768u);
}

std::time_t time(std::time_t* out) {
  std::time_t now = gCrt.timeFixed ? gCrt.timeValue : std::time(nullptr);
  if (out) *out = now;
  return now;
}

namespace internal {
void ResetCrt() { gCrt = Crt{}; }
}  // namespace internal

namespace testing {
void SetTimeValue(std::time_t value) {
  gCrt.timeFixed = true;
  gCrt.timeValue = value;
}
unsigned int LastSeed() { return gCrt.lastSeed; }
}  // namespace testing
}  // namespace kit
