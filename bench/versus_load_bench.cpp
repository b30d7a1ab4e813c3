// The loads the player sees: the title-to-select switch and the whole
// versus scene with its three staged battle loads, played by the real frame
// loop on the real clock (headless, stand-in data), up to the battle's
// first frames. Reports every frame's main-thread time, the main-thread
// time spent between frames (uploads), when every picture was ready, the
// CPU time of the whole process over the run, and the peak resident size.
// With --battles N it then plays N whole battles on a manual clock and
// reports the resident size in the select scene after each.
//
// Usage: versus_load_bench [--threads N] [--battles N] [--all-frames] [data-dir]
//
// The same source builds against the kit from before threaded decoding:
// the kit's decoding hooks are weak references there.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/settings.h"
#include "app/shell.h"
#include "battle/fighter.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "bench_support.h"

namespace kit::testing {
void SetImageDecodeThreads(int count) __attribute__((weak));
int PendingImageCount() __attribute__((weak));
}  // namespace kit::testing

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return 0;
}

int Pending() { return kit::testing::PendingImageCount ? kit::testing::PendingImageCount() : 0; }

constexpr int kConfirm = kit::PadButtonBit(1);

// Player 0's keys and joypad 2's bits for each frame from the title: two
// humans, player 0 takes arkel and player 1 mirun, both ready.
std::vector<std::pair<int, int>> Script() {
  std::vector<std::pair<int, int>> s;
  auto step = [&](int keys, int pad2) { s.emplace_back(keys, pad2); };
  auto tap = [&](int keys, int pad2) {
    step(keys, pad2);
    step(0, 0);
  };
  for (int i = 0; i < 3; ++i) step(0, 0);
  tap(kit::PAD_RIGHT, 0);
  step(kConfirm, 0);
  for (int i = 0; i < 26; ++i) step(0, 0);
  tap(kit::PAD_DOWN, kit::PAD_RIGHT);
  tap(0, kit::PAD_DOWN);
  tap(kConfirm, kit::PAD_DOWN);
  tap(kConfirm, kConfirm);
  step(0, kConfirm);
  return s;
}

struct Frame {
  int scene;
  int versusFrame;  // 1.. in the versus scene, 0 elsewhere
  double ms;        // RunFrame on the main thread
  double cpuMs;     // the main thread's CPU time in it (waits for pictures excluded)
  double gapCpuMs;  // main-thread CPU since the previous frame ended
  int pending;
};

}  // namespace

int main(int argc, char** argv) {
  int threads = -1, battles = 0;
  bool allFrames = false;
  std::filesystem::path data;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--battles") == 0 && i + 1 < argc) {
      battles = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--all-frames") == 0) {
      allFrames = true;
    } else {
      data = argv[i];
    }
  }
  const bool generated = data.empty();
  if (generated) data = bench::GenerateStandinData(argv[0], "versus_load_bench");
  const bool threadedKit = kit::testing::SetImageDecodeThreads != nullptr;
  if (threadedKit && threads >= 0) kit::testing::SetImageDecodeThreads(threads);

  kit::testing::UseHeadless(true);
  kit::testing::SetFileRoot(data.string());
  kit::SetScreenMode(640, 480, 32, -1);
  if (kit::InitializeKit() == -1) return 1;
  kit::SetColorKey(0, 255, 0);
  ReadButtonMasks();
  kit::SetDrawTarget(kit::DRAW_TARGET_BACK);
  gScene = SCENE_TITLE;
  InitSceneData();
  LoadSceneImages();
  LoadSceneSounds();
  gLastFrameTime = kit::timeGetTime() - 17;

  const std::vector<std::pair<int, int>> script = Script();
  std::vector<Frame> frames;
  int versusFrames = 0, battleFrames = 0;
  const double cpuStart = ProcessCpuMs();
  double gapCpu = 0, readyAfterVersusMs = -1, cpuAtReady = -1;
  Clock::time_point versusStart{};
  int pendingAtBattle = -1;
  size_t polled = 0;
  double mainCpuStart = ThreadCpuMs(), loadFrameCpu = 0, gapCpuTotal = 0;
  while (battleFrames < 20) {
    const double c0 = ThreadCpuMs();
    if (kit::PumpWindowMessages() != 0) break;
    gapCpu += ThreadCpuMs() - c0;
    if (versusFrames >= 64 && readyAfterVersusMs < 0 && polled != frames.size() &&
        (polled = frames.size(), Pending() == 0)) {
      readyAfterVersusMs = std::chrono::duration<double, std::milli>(Clock::now() - versusStart).count();
      cpuAtReady = ProcessCpuMs();
    }
    const size_t n = frames.size();
    const auto& in = n < script.size() ? script[n] : std::pair<int, int>{0, 0};
    kit::testing::SetKeyboardBits(in.first);
    kit::testing::SetJoypadBits(2, in.second);
    const uint32_t before = gLastFrameTime;
    const int sceneBefore = gScene;
    const auto t0 = Clock::now();
    const double frameCpu0 = ThreadCpuMs();
    RunFrame();
    const double frameCpu = ThreadCpuMs() - frameCpu0;
    const auto t1 = Clock::now();
    if (gLastFrameTime == before) continue;
    // The frames that load: the scene switches and the versus scene's
    // staged loads (its frames 1, 32 and 64).
    const int vs = gScene == SCENE_VERSUS ? versusFrames + 1 : 0;
    if (sceneBefore != gScene || vs == 1 || vs == 32 || vs == 64) loadFrameCpu += frameCpu;
    gapCpuTotal += gapCpu;
    if (gScene == SCENE_VERSUS && versusFrames == 0) versusStart = t0;
    if (gScene == SCENE_VERSUS) ++versusFrames;
    if (gScene == SCENE_BATTLE && battleFrames++ == 0) pendingAtBattle = Pending();
    frames.push_back({gScene, gScene == SCENE_VERSUS ? versusFrames : 0,
                      std::chrono::duration<double, std::milli>(t1 - t0).count(), frameCpu, gapCpu,
                      Pending()});
    gapCpu = 0;
  }
  if (cpuAtReady < 0) cpuAtReady = ProcessCpuMs();
  const double otherThreadsCpu = (ProcessCpuMs() - cpuStart) - (ThreadCpuMs() - mainCpuStart);
  const long peakKiB = StatusKiB("VmHWM:");

  std::printf("kit: %s\n", threadedKit ? "decoding on worker threads" : "decoding in the creation call");
  if (threadedKit)
    std::printf("decode threads: %s\n", threads >= 0 ? std::to_string(threads).c_str() : "machine");
  std::printf("%6s %6s %8s %10s %8s %12s %8s\n", "frame", "scene", "vs frame", "frame ms",
              "cpu ms", "gap cpu ms", "pending");
  double switchMs = 0, selectVersusMs = 0, worstVersus = 0, worstOther = 0, worstVersusCpu = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    const bool interesting = allFrames || f.ms > 8 || f.gapCpuMs > 8 ||
                             f.versusFrame == 1 || f.versusFrame == 32 || f.versusFrame == 64;
    if (interesting)
      std::printf("%6zu %6d %8d %10.2f %8.2f %12.2f %8d\n", i, f.scene, f.versusFrame, f.ms,
                  f.cpuMs, f.gapCpuMs, f.pending);
    if (i > 0 && frames[i - 1].scene == SCENE_TITLE && f.scene == SCENE_SELECT) switchMs = f.ms;
    if (i > 0 && frames[i - 1].scene == SCENE_SELECT && f.scene == SCENE_VERSUS)
      selectVersusMs = f.ms;
    if (f.versusFrame > 0) worstVersus = std::max(worstVersus, f.ms);
    if (f.versusFrame > 0) worstVersusCpu = std::max(worstVersusCpu, f.cpuMs);
    else worstOther = std::max(worstOther, f.ms);
  }
  double worstGap = 0;
  for (const Frame& f : frames) worstGap = std::max(worstGap, f.gapCpuMs);
  std::printf("title-to-select switch frame      %8.2f ms\n", switchMs);
  std::printf("select-to-versus switch frame     %8.2f ms\n", selectVersusMs);
  std::printf("longest versus frame              %8.2f ms (%d versus frames)\n", worstVersus,
              versusFrames);
  std::printf("most main-thread CPU in a versus frame %5.2f ms\n", worstVersusCpu);
  std::printf("longest frame elsewhere           %8.2f ms\n", worstOther);
  std::printf("longest main-thread gap work      %8.2f ms\n", worstGap);
  std::printf("every picture ready               %8.2f ms after the versus scene's first frame\n",
              readyAfterVersusMs);
  std::printf("pictures pending at battle start  %8d\n", pendingAtBattle);
  std::printf("process CPU, start to all ready   %8.1f ms\n", cpuAtReady - cpuStart);
  std::printf("decode CPU (load frames + gaps + other threads) %8.1f ms (%.1f + %.1f + %.1f)\n",
              loadFrameCpu + gapCpuTotal + otherThreadsCpu, loadFrameCpu, gapCpuTotal,
              otherThreadsCpu);
  std::printf("peak resident size                %8ld KiB\n", peakKiB);

  if (battles > 0) {
    // Whole battles, fast: a manual clock, two mashing players.
    kit::testing::UseManualClock(kit::timeGetTime());
    std::mt19937 rng(7);
    int bits0 = 0, bits1 = 0, hold = 0;
    long firstVisit = 0;
    for (int b = 0; b <= battles; ++b) {
      // In the select scene: both pick and confirm; then the battle to its end.
      for (int i = 0; i < 40000; ++i) {
        if (gScene == SCENE_SELECT) {
          if (b > 0 || firstVisit == 0) {
            if (firstVisit == 0 && b == 0) firstVisit = bench::ResidentKiB();
          }
          const int k = (i % 2 == 0) ? kConfirm : 0;
          bits0 = k;
          bits1 = k;
        } else if (gScene == SCENE_BATTLE && hold-- <= 0) {
          bits0 = static_cast<int>(rng() % 0x400);
          bits1 = static_cast<int>(rng() % 0x400);
          hold = static_cast<int>(rng() % 8);
        } else if (gScene == SCENE_VERSUS) {
          bits0 = bits1 = 0;
        }
        kit::testing::SetKeyboardBits(bits0);
        kit::testing::SetJoypadBits(2, bits1);
        kit::testing::AdvanceClock(17);
        RunFrame();
        kit::PumpWindowMessages();
        if (b == battles && gScene == SCENE_BATTLE) break;
        static int lastScene = -1;
        if (lastScene == SCENE_BATTLE && gScene == SCENE_SELECT) {
          lastScene = gScene;
          break;
        }
        lastScene = gScene;
      }
      if (b == battles) break;
      // Back in the select scene after the battle; let the pump settle.
      for (int i = 0; i < 60; ++i) {
        kit::testing::SetKeyboardBits(0);
        kit::testing::SetJoypadBits(2, 0);
        kit::testing::AdvanceClock(17);
        RunFrame();
        kit::PumpWindowMessages();
      }
      std::printf("after battle %d: scene %d, resident %ld KiB (first select visit %ld KiB), peak %ld KiB\n",
                  b + 1, gScene, bench::ResidentKiB(), firstVisit, StatusKiB("VmHWM:"));
    }
  }

  kit::ShutdownKit();
  if (generated) std::filesystem::remove_all(data);
  return 0;
}
