// Timing lines on stderr for the benchmarks, with DORUMEKU_TRACE=1: when the
// first frame is presented (start-up) and every 60th frame start, on the
// monotonic clock so another process can set them against its own times.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit_internal.h"

namespace kit::internal {
namespace {

constexpr uint32_t FRAMES_PER_LINE = 60;

struct Trace {
  bool checked = false;
  bool on = false;
  bool presented = false;
  uint32_t frames = 0;
};
Trace gTrace;

bool TraceOn() {
  if (!gTrace.checked) {
    const char* value = std::getenv("DORUMEKU_TRACE");
    gTrace.on = value && *value && std::strcmp(value, "0") != 0;
    gTrace.checked = true;
  }
  return gTrace.on;
}

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

void TracePresent() {
  if (gTrace.presented || !TraceOn()) return;
  gTrace.presented = true;
  std::fprintf(stderr, "kit: first frame presented at %.3f ms, %s\n", MonotonicMs(),
               PresentPathReason());
}

void TraceFrameStart() {
  if (!TraceOn() || ++gTrace.frames % FRAMES_PER_LINE != 0) return;
  std::fprintf(stderr, "kit: frame %u started at %.3f ms\n", gTrace.frames, MonotonicMs());
}

}  // namespace kit::internal
