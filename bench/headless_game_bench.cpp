// How much faster than real time the whole game runs headless, as tests and
// tools run it: the start-up, then title, select, versus and battles played
// by a player who mashes, one 17 ms frame of the manual clock at a time;
// once with the picture drawn and once with drawing switched off.
//
// Usage: headless_game_bench [data-dir] [frames]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>

#include "app/shell.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "bench_support.h"

namespace {

// Game seconds per wall second over `frames` frames.
double Run(const std::filesystem::path& data, int frames, bool draw, int* battlesOut) {
  namespace kt = kit::testing;
  kt::ResetKit();
  kt::KeepLogs(false);  // as the game runs
  kt::UseManualClock(1000);
  kt::SkipDrawing(!draw);
  const auto start = std::chrono::steady_clock::now();
  bench::StartGameHeadless(data, "headless_game_bench");
  // Menus: a fixed tune of taps that takes the title's first item (against
  // the CPU) and picks both characters; battles: random mashing.
  static constexpr int kConfirm = kit::PadButtonBit(1);
  static constexpr int kMenuTaps[] = {kConfirm,       kit::PAD_RIGHT, kit::PAD_DOWN, kit::PAD_DOWN,
                                      kConfirm,       kConfirm,       kit::PAD_LEFT, kit::PAD_DOWN,
                                      kConfirm};
  std::mt19937 rng(7);
  int bits = 0, held = 0, tap = 0, battles = 0;
  int32_t lastScene = gScene;
  for (int i = 0; i < frames && !gQuitRequested; ++i) {
    if (gScene == SCENE_BATTLE) {
      if (held-- <= 0) {
        bits = static_cast<int>(rng() % 0x400);
        held = static_cast<int>(rng() % 8);
      }
    } else {
      bits = (i % 4 == 0) ? kMenuTaps[tap++ % std::size(kMenuTaps)] : 0;
    }
    kt::SetKeyboardBits(bits);
    kt::AdvanceClock(17);
    RunFrame();
    if (gScene == SCENE_BATTLE && lastScene != SCENE_BATTLE) ++battles;
    lastScene = gScene;
  }
  *battlesOut = battles;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  kit::ShutdownKit();
  return frames * 0.017 / wall;
}

}  // namespace

int main(int argc, char** argv) {
  bool generated = false;
  const std::filesystem::path data = bench::DataDirFromArgs(argc, argv, "headless_game_bench", &generated);
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6000;
  std::printf("headless whole game, %d frames (start-up and loads included)\n", frames);
  std::fflush(stdout);
  // Each mode in a fresh process: the game keeps state between battles.
  for (bool draw : {true, false}) {
    const pid_t child = fork();
    if (child == 0) {
      int battles = 0;
      const double speed = Run(data, frames, draw, &battles);
      std::printf("  drawing %-3s %8.1fx real time (%d battles)\n", draw ? "on" : "off", speed,
                  battles);
      std::fflush(stdout);
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  if (generated) std::filesystem::remove_all(data);
  return 0;
}
