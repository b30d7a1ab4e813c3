// make-standin-data OUTDIR: writes a complete stand-in data set (pictures,
// sounds, settings and battle tables) below OUTDIR, the same bytes on every
// run. Existing files are overwritten; the folder is created if missing.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <thread>

#include "audio.h"
#include "jobs.h"
#include "pictures.h"
#include "settings.h"
#include "tables.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: %s OUTDIR\n"
                 "Writes a complete stand-in data set (awp, dat, wave, game.dat, config.dat)\n"
                 "below OUTDIR; the game runs with OUTDIR as its working directory.\n",
                 argv[0]);
    return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
  }
  const std::filesystem::path outDir = argv[1];
  try {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec || !std::filesystem::is_directory(outDir))
      throw std::runtime_error("cannot create folder " + outDir.string());

    JobList jobs(outDir);
    // The largest pictures first, so the cores finish together.
    AddFighterSheets(jobs);
    AddEffectPictures(jobs);
    AddStagePictures(jobs);
    AddProjectilePictures(jobs);
    AddThrowSheets(jobs);
    AddHudPictures(jobs);
    AddMenuPictures(jobs);
    AddSounds(jobs);
    jobs.Add("settings", [&outDir] { WriteSettingsFiles(outDir); });
    jobs.Add("battle tables", [&outDir] { WriteTableFiles(outDir); });
    jobs.RunAll(std::thread::hardware_concurrency());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-standin-data: %s\n", e.what());
    return 1;
  }
  return 0;
}
