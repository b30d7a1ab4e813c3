// The loads the player sees: the title-to-select switch and the whole
// versus scene with its three staged battle loads, played by the real frame
// loop on the real clock (headless, stand-in data), up to the battle's
// first frames. Reports every frame's main-thread time, the main-thread
// time spent between frames (uploads), when every picture was ready, the
// CPU time of the whole process over the run, and the peak resident size.
//
// With --battles N it plays whole games instead, on a manual clock: from the
// title into the select scene, the versus scene and a battle between two
// mashing players to its KO, back to the select scene and cancelled back to
// the title, N times. It reports the resident size at the title after each
// battle against the one at the first title visit, the peak resident size
// and the live image count.
//
// Usage: versus_load_bench [--threads N] [--battles N] [--all-frames] [data-dir]
//
// The same source builds against the kit from before threaded decoding:
// the kit's decoding hooks are weak references there.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/shell.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "bench_support.h"
#include "tests/scenes/masher.h"

namespace kit::testing {
void SetImageDecodeThreads(int count) __attribute__((weak));
int PendingImageCount() __attribute__((weak));
void KeepLogs(bool on) __attribute__((weak));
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

int Pending() { return kit::testing::PendingImageCount ? kit::testing::PendingImageCount() : 0; }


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

// The title-to-select switch and the versus scene's loads on the real
// clock, up to the battle's first frames, and what they cost.
void MeasureLoads(bool allFrames, bool threadedKit, int threads) {
  const std::vector<std::pair<int, int>> script = Script();
  std::vector<Frame> frames;
  int versusFrames = 0, battleFrames = 0;
  const double cpuStart = ProcessCpuMs();
  double gapCpu = 0, readyAfterVersusMs = -1, cpuAtReady = -1;
  Clock::time_point versusStart{};
  int pendingAtBattle = -1;
  size_t polled = 0;
  double mainCpuStart = ThreadCpuMs(), loadFrameCpu = 0, gapCpuTotal = 0, uploadGapCpu = 0;
  while (battleFrames < 20) {
    // Pictures wait for the main thread only while some are pending; the
    // pump's CPU then counts as loading work, otherwise as pacing.
    const bool uploading = Pending() > 0;
    const double c0 = ThreadCpuMs();
    if (kit::PumpWindowMessages() != 0) break;
    gapCpu += ThreadCpuMs() - c0;
    if (uploading) uploadGapCpu += ThreadCpuMs() - c0;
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
  const long peakKiB = bench::StatusKiB("VmHWM:");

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
  // The same without the pump's pacing: only the gaps while pictures wait.
  std::printf("loading CPU (load frames + gaps with pictures pending + other threads) %8.1f ms "
              "(%.1f + %.1f + %.1f)\n",
              loadFrameCpu + uploadGapCpu + otherThreadsCpu, loadFrameCpu, uploadGapCpu,
              otherThreadsCpu);
  std::printf("peak resident size                %8ld KiB\n", peakKiB);
}

// ---- Whole games on a manual clock -------------------------------------------

constexpr int kBattleFrameLimit = 30000;

// One pass of the game's main loop with player 0's keyboard bits and
// joypad 2's bits: the pump (it puts decoded pictures on the renderer), then
// the frame, 17 ms after the last one.
void Step(int keys = 0, int pad2 = 0) {
  kit::testing::SetKeyboardBits(keys);
  kit::testing::SetJoypadBits(2, pad2);
  kit::PumpWindowMessages();
  kit::testing::AdvanceClock(17);
  RunFrame();
}

void Idle(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

// A press and its release.
void Tap(int keys, int pad2 = 0) {
  Step(keys, pad2);
  Step();
}

// Idle frames until the game is in `scene`; false if it is not after `limit`.
bool IdleUntil(int32_t scene, int limit) {
  for (int i = 0; i < limit && gScene != scene; ++i) Step();
  return gScene == scene;
}

// From the title, wherever its cursor was left, to the two-player item and
// into the select scene.
bool TitleToSelect() {
  Idle(2);  // a confirm still held from the select scene must be let go first
  Tap(kit::PAD_LEFT);   // the first item (the cursor stops at the ends)
  Tap(kit::PAD_RIGHT);  // the two-player item
  Step(kConfirm);
  return IdleUntil(SCENE_SELECT, 60);
}

// Both cursors from wherever they were left onto their characters, player 0
// arkel and player 1 mirun; both confirm character and style. Then the
// versus scene, into the battle.
bool SelectToBattle() {
  Tap(kit::PAD_LEFT, kit::PAD_RIGHT);  // each to its side of the grid
  for (int i = 0; i < 3; ++i) Tap(kit::PAD_UP, kit::PAD_UP);  // both to the top slot
  Tap(kit::PAD_DOWN, kit::PAD_DOWN);  // arkel, second slot on the left
  Tap(0, kit::PAD_DOWN);              // mirun, third slot on the right
  Tap(kConfirm, kConfirm);            // the characters
  Tap(kConfirm, kConfirm);            // the styles
  return IdleUntil(SCENE_BATTLE, 400);
}

// Two mashers until the battle is decided and the game is back in the
// select scene. They let go when the KO sequence starts: the select scene's
// first frame runs in the battle's last one, and a held back button would
// cancel it. Gives the battle frames played, or -1 when the battle was still
// going after kBattleFrameLimit frames or ended anywhere but the select scene.
int FightToTheEnd(Masher& p0, Masher& p1) {
  int frames = 0;
  for (; frames < kBattleFrameLimit && gScene == SCENE_BATTLE; ++frames) {
    const bool fighting = gKoTimer == 0;
    Step(fighting ? p0.Next() : 0, fighting ? p1.Next() : 0);
  }
  return gScene == SCENE_SELECT ? frames : -1;
}

// The back button in the select scene: the scene fades to the title.
bool SelectToTitle() {
  Idle(2);
  Tap(kBack);
  return IdleUntil(SCENE_TITLE, 60);
}

// What the process holds at the title, after it has settled.
struct TitleMemory {
  long residentKiB, peakKiB;
  int liveImages;
};

TitleMemory SettleAtTitle() {
  Idle(60);
  return {bench::StatusKiB("VmRSS:"), bench::StatusKiB("VmHWM:"), kit::testing::LiveImageCount()};
}

// Whole games: title, select, versus, battle to its KO, select, title, N
// times; the resident size at the title after each battle against the one
// at the first title visit. False when a game got stuck on the way.
bool PlayBattles(int battles) {
  constexpr long kGoalKiB = 20 * 1024;
  const TitleMemory first = SettleAtTitle();
  std::printf("first title visit: resident %ld KiB, peak %ld KiB, live images %d\n",
              first.residentKiB, first.peakKiB, first.liveImages);
  Masher p0(12345), p1(67890);
  long largestGrowth = 0;
  for (int b = 1; b <= battles; ++b) {
    if (!TitleToSelect() || !SelectToBattle()) {
      std::printf("battle %d: stuck on the way from the title into the battle (scene %d)\n", b,
                  gScene);
      return false;
    }
    const int frames = FightToTheEnd(p0, p1);
    if (frames < 0 && gScene == SCENE_BATTLE) {
      std::printf("battle %d: still fighting after %d frames; stopped\n", b, kBattleFrameLimit);
      return false;
    }
    if (frames < 0) {
      std::printf("battle %d: ended in scene %d, not the select scene\n", b, gScene);
      return false;
    }
    if (!SelectToTitle()) {
      std::printf("battle %d: the select scene did not go back to the title\n", b);
      return false;
    }
    const TitleMemory m = SettleAtTitle();
    const long growth = m.residentKiB - first.residentKiB;
    largestGrowth = std::max(largestGrowth, growth);
    std::printf("battle %d: %5d frames; at the title after it: resident %ld KiB (%+ld KiB), "
                "peak %ld KiB, live images %d\n",
                b, frames, m.residentKiB, growth, m.peakKiB, m.liveImages);
  }
  std::printf("largest growth at the title over the first visit: %ld KiB (%s 20 MB)\n",
              largestGrowth, largestGrowth <= kGoalKiB ? "within" : "over");
  return true;
}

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

  // As the game runs: without the kit's test logs (older kits always keep them).
  if (kit::testing::KeepLogs) kit::testing::KeepLogs(false);
  if (battles > 0) {
    // The game's clock moves 17 ms a frame, never waiting.
    kit::testing::UseManualClock(1000);
    kit::testing::EnableFrameWait(false);
  }
  bench::StartGameHeadless(data, argv[0]);

  bool ok = true;
  if (battles > 0) {
    ok = PlayBattles(battles);
  } else {
    MeasureLoads(allFrames, threadedKit, threads);
  }

  kit::ShutdownKit();
  if (generated) std::filesystem::remove_all(data);
  return ok ? 0 : 1;
}
