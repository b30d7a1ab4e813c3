// Cost of the battle's staged image loads, each of which runs inside one
// frame of the versus scene (so its time is a visible stall), and of the
// battle's first frame (battle start and the sound loads).
//
// Usage: battle_load_bench [data-dir] [runs]
// Without a data dir, the stand-in data set is generated into a temporary
// folder by make-standin-data found next to this build.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_start.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "bench_support.h"

namespace {

struct Stage {
  const char* name;
  std::function<void()> run;
  std::vector<double> ms;
  std::vector<long> kib;
};


}  // namespace

int main(int argc, char** argv) {
  bool generated = false;
  const std::filesystem::path data = bench::DataDirFromArgs(argc, argv, "battle_load_bench", &generated);
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

  // As the game runs: the kit's test logs would hash every file loaded.
  kit::testing::KeepLogs(false);
  bench::StartGameHeadless(data, argv[0]);

  // The heavier pairing: player 0 arkel, player 1 mirun (the largest sheets).
  gFighters[0].character = CHARACTER_ARKEL;
  gFighters[1].character = CHARACTER_MIRUN;

  std::vector<Stage> stages = {
      {"LoadBattleCommonImages", LoadBattleCommonImages, {}, {}},
      {"LoadFirstPlayerSprites", LoadFirstPlayerSprites, {}, {}},
      {"LoadSecondPlayerSprites", LoadSecondPlayerSprites, {}, {}},
      {"InitBattle", InitBattle, {}, {}},
      {"LoadBattleSounds", LoadBattleSounds, {}, {}},
  };

  for (int run = 0; run < runs; ++run) {
    // Each visit starts as the scene switch leaves it: nothing loaded.
    kit::ReleaseAllGraphs(0);
    kit::ReleaseAllSounds(0);
    for (Stage& s : stages) {
      const long before = bench::ResidentKiB();
      const auto t0 = std::chrono::steady_clock::now();
      s.run();
      const auto t1 = std::chrono::steady_clock::now();
      s.ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      s.kib.push_back(bench::ResidentKiB() - before);
    }
  }

  int width = 0, height = 0, bits = 0;
  kit::QueryScreenState(&width, &height, &bits);
  std::printf("battle loads, %d runs, data %s (arkel vs mirun, %d-bit screen)\n", runs,
              data.c_str(), bits);
  std::printf("%-26s %10s %10s %10s %14s %14s\n", "stage", "median ms", "min ms", "max ms",
              "RSS +KiB 1st", "RSS +KiB med");
  for (const Stage& s : stages) {
    std::vector<double> kib(s.kib.begin(), s.kib.end());
    std::printf("%-26s %10.2f %10.2f %10.2f %14ld %14.0f\n", s.name, bench::Percentile(s.ms, 0.5),
                *std::min_element(s.ms.begin(), s.ms.end()),
                *std::max_element(s.ms.begin(), s.ms.end()), s.kib.front(), bench::Percentile(kib, 0.5));
  }
  std::printf("images live %d, sounds live %d, RSS now %ld KiB\n",
              kit::testing::LiveImageCount(), kit::testing::LiveSoundCount(), bench::ResidentKiB());

  kit::ShutdownKit();
  if (generated) std::filesystem::remove_all(data);
  return 0;
}
