// Frame pacing of the game's own loop on the real clock, headless: the pump,
// the 17 ms gate on timeGetTime, clear, one small draw, present. Prints the
// frame rate, the spread of frame-start intervals, how late frames start
// against their due time (in the game's milliseconds, and to the microsecond
// against the instant the game's clock turns to the due millisecond), and
// the CPU the loop costs per second.
//
//   frame_pacing [seconds] [--busy]     (--busy: no wait in the pump)
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/kit.h"
#include "platform/testing.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t index = static_cast<size_t>(p * (values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// A 16 x 16 picture as BMP bytes.
std::vector<uint8_t> SmallBmp() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
  std::memset(surface->pixels, 0x80, static_cast<size_t>(surface->pitch) * 16);
  std::vector<uint8_t> bytes(4096);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_SaveBMP_RW(surface, rw, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  bool busy = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--busy") == 0) {
      busy = true;
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  kit::testing::UseHeadless(true);
  kit::testing::EnableFrameWait(!busy);
  kit::SetScreenMode(640, 480, 32, -1);
  if (kit::InitializeKit() != 0) return 1;
  std::vector<uint8_t> bmp = SmallBmp();
  const int image =
      kit::CreateGraphFromImageData(bmp.data(), static_cast<int>(bmp.size()), nullptr, 0, 1, 0);

  using Clock = std::chrono::steady_clock;
  // The instant the game's clock turns to a new millisecond, found by
  // watching it turn; every later turn is a whole number of ms after it.
  uint32_t turnMs = kit::timeGetTime();
  while (kit::timeGetTime() == turnMs) {
  }
  const auto turn = Clock::now();
  turnMs = kit::timeGetTime();
  std::vector<double> startError;  // us from the due millisecond's turn to the frame start
  std::vector<Clock::time_point> starts;
  std::vector<double> lateness;  // ms of the game's clock past the due time
  const double cpuBefore = CpuSeconds();
  const auto begin = Clock::now();
  const auto end = begin + std::chrono::duration<double>(seconds);
  uint32_t last = 0;
  bool first = true;
  while (Clock::now() < end) {
    if (kit::PumpWindowMessages() != 0) break;
    const uint32_t now = kit::timeGetTime();
    if (static_cast<int32_t>(now - last) <= 16) continue;
    const auto started = Clock::now();
    if (!first) {
      lateness.push_back(static_cast<int32_t>(now - (last + 17)));
      const auto due = turn + std::chrono::milliseconds(static_cast<int32_t>(last + 17 - turnMs));
      startError.push_back(std::chrono::duration<double, std::micro>(started - due).count());
    }
    first = false;
    kit::ClearDrawTarget();
    starts.push_back(started);
    last = now;
    kit::DrawExtendGraph(100, 100, 132, 132, image, 1);
    kit::PresentDrawScreen();
  }
  const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
  const double cpu = CpuSeconds() - cpuBefore;
  kit::ReleaseAllGraphs(0);
  kit::ShutdownKit();

  std::vector<double> intervals;
  for (size_t i = 1; i < starts.size(); ++i)
    intervals.push_back(
        std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count());
  size_t lateBy1 = 0;
  for (double l : lateness) lateBy1 += l > 1 ? 1 : 0;
  std::printf("mode                 %s\n", busy ? "busy polling" : "pump waits before due frames");
  std::printf("frames               %zu in %.2f s\n", starts.size(), wall);
  std::printf("frames per second    %.2f\n", starts.size() / wall);
  std::printf("interval p50         %.3f ms\n", Percentile(intervals, 0.50));
  std::printf("interval p99         %.3f ms\n", Percentile(intervals, 0.99));
  std::printf("interval max         %.3f ms\n", Percentile(intervals, 1.0));
  std::printf("start past due p99   %.0f ms (max %.0f ms, %zu of %zu frames > 1 ms)\n",
              Percentile(lateness, 0.99), Percentile(lateness, 1.0), lateBy1, lateness.size());
  std::printf("start error p50      %.0f us (against the due millisecond's start)\n",
              Percentile(startError, 0.50));
  std::printf("start error p99      %.0f us (max %.0f us)\n", Percentile(startError, 0.99),
              Percentile(startError, 1.0));
  std::printf("CPU per second       %.3f s\n", cpu / wall);
  return 0;
}
