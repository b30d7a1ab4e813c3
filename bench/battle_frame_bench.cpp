// Cost of one battle frame, headless: the logic and drawing of UpdateBattle
// (both fighters, player 1 the CPU, player 0 mashing), and the present; and
// the whole frame (clear, input, update, present), round-intro frames apart.
//
// Usage: battle_frame_bench [data-dir] [frames]
// Without a data dir, the stand-in data set is generated into a temporary
// folder by make-standin-data found next to this build.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "app/input.h"
#include "app/shell.h"
#include "battle/battle_state.h"
#include "battle/driver.h"
#include "battle/fighter.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "scenes/versus.h"
#include "bench_support.h"

int main(int argc, char** argv) {
  bool generated = false;
  const std::filesystem::path data = bench::DataDirFromArgs(argc, argv, "battle_frame_bench", &generated);
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3000;

  kit::testing::KeepLogs(false);  // as the game runs
  // Pictures decoded in their creation calls: the frames timed here are the
  // battle's own, not waits for pictures still decoding (the versus scene's
  // frames cover those in the game; versus_load_bench measures them).
  kit::testing::SetImageDecodeThreads(0);
  bench::StartGameHeadless(data, argv[0]);

  // From the title straight into the versus scene, switched the way the
  // select scene switches: arkel against a CPU-driven mirun. The versus
  // scene's own frames load the battle in their stages and start it.
  gFighters[0].character = CHARACTER_ARKEL;
  gFighters[1].character = CHARACTER_MIRUN;
  gFighters[1].cpuControlled = 1;
  gScene = SCENE_VERSUS;
  InitSceneData();
  LoadSceneImages();
  LoadSceneSounds();
  while (gScene == SCENE_VERSUS) {
    kit::ClearDrawTarget();
    UpdateVersus();
    kit::PresentDrawScreen();
  }

  std::mt19937 rng(2024);
  std::vector<double> update, present, whole, intro;
  int held = 0, bits = 0;
  for (int i = 0; i < frames && gScene == SCENE_BATTLE; ++i) {
    if (held-- <= 0) {
      bits = static_cast<int>(rng() % 0x400);
      held = static_cast<int>(rng() % 8);
    }
    kit::testing::SetKeyboardBits(bits);
    const auto start = std::chrono::steady_clock::now();
    const bool introFrame = gRoundIntroTimer > 0;
    kit::ClearDrawTarget();
    ReadPlayerInputs();
    const auto t0 = std::chrono::steady_clock::now();
    UpdateBattle();
    const auto t1 = std::chrono::steady_clock::now();
    kit::PresentDrawScreen();
    const auto t2 = std::chrono::steady_clock::now();
    update.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    present.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    const double frame = std::chrono::duration<double, std::milli>(t2 - start).count();
    (introFrame ? intro : whole).push_back(frame);
  }

  std::printf("battle frames: %zu (arkel vs CPU mirun, headless software renderer)\n",
              update.size());
  std::printf("%-22s %9s %9s %9s\n", "", "p50 ms", "p99 ms", "max ms");
  std::printf("%-22s %9.3f %9.3f %9.3f\n", "UpdateBattle", bench::Percentile(update, 0.5),
              bench::Percentile(update, 0.99), bench::Percentile(update, 1.0));
  std::printf("%-22s %9.3f %9.3f %9.3f\n", "PresentDrawScreen", bench::Percentile(present, 0.5),
              bench::Percentile(present, 0.99), bench::Percentile(present, 1.0));
  std::printf("%-22s %9.3f %9.3f %9.3f\n", "whole frame (fight)", bench::Percentile(whole, 0.5),
              bench::Percentile(whole, 0.99), bench::Percentile(whole, 1.0));
  std::printf("%-22s %9.3f %9.3f %9.3f\n", "whole frame (intro)", bench::Percentile(intro, 0.5),
              bench::Percentile(intro, 0.99), bench::Percentile(intro, 1.0));
  std::printf("frame budget 17 ms; RSS %ld KiB\n", bench::ResidentKiB());

  kit::ShutdownKit();
  if (generated) std::filesystem::remove_all(data);
  return 0;
}
