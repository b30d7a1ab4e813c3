// timeGetTime: milliseconds since the kit's start on a steady clock, 32-bit
// and wrapping; or, for tests, a manual clock that the kit's waits advance.
// The waits of the frame pump live here too, on the same clock.
#include <chrono>
#include <thread>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

const auto gEpoch = std::chrono::steady_clock::now();

struct ClockState {
  bool manual = false;
  uint32_t manualNow = 0;
  uint32_t lastGameRead = 0;
  bool frameWait = true;
};
ClockState gClock;

int64_t RealElapsedMs() {
  auto elapsed = std::chrono::steady_clock::now() - gEpoch;
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

uint32_t RealNow() { return static_cast<uint32_t>(static_cast<uint64_t>(RealElapsedMs())); }

}  // namespace

uint32_t timeGetTime() {
  uint32_t now = internal::ClockNow();
  gClock.lastGameRead = now;
  return now;
}

namespace internal {

uint32_t ClockNow() { return gClock.manual ? gClock.manualNow : RealNow(); }

uint32_t LastGameClockRead() { return gClock.lastGameRead; }

bool WaitForEvent(uint32_t ms, SDL_Event* event) {
  if (gClock.manual) {
    gClock.manualNow += ms;
    return false;
  }
  if (ms == 0) return false;
  return SDL_WaitEventTimeout(event, static_cast<int>(ms)) == 1;
}

void SleepUntilClockReads(uint32_t ms) {
  if (gClock.manual) return;
  const int64_t nowMs = RealElapsedMs();
  const int32_t remaining = static_cast<int32_t>(ms - static_cast<uint32_t>(nowMs));
  if (remaining <= 0) return;
  // The instant the millisecond count turns to ms, on the clock it is
  // counted on; nanosleep wakes a few microseconds after it.
  const auto due = gEpoch + std::chrono::milliseconds(nowMs + remaining);
  while (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
}

bool FrameWaitEnabled() { return gClock.frameWait; }

void ResetClock() { gClock = ClockState{}; }

}  // namespace internal

namespace testing {

void UseManualClock(uint32_t ms) {
  gClock.manual = true;
  gClock.manualNow = ms;
}
void SetClock(uint32_t ms) { gClock.manualNow = ms; }
void AdvanceClock(uint32_t ms) { gClock.manualNow += ms; }
void EnableFrameWait(bool on) { gClock.frameWait = on; }

}  // namespace testing
}  // namespace kit
