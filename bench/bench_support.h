// What the benchmarks share: the stand-in data set generated next to the
// build, the game started on it headless, the resident memory of this
// process or another, and percentiles of timings.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/testing.h"

namespace bench {

// The value below which the share p (0..1) of the samples lies; p 0.5 is
// the median, p 1 the largest.
inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// A size field of a process's status file ("VmRSS:", "VmHWM:") in KiB: this
// process's, or the one with the given id; -1 when it cannot be read.
inline long StatusKiB(const char* field, pid_t pid = 0) {
  std::ifstream status(pid == 0 ? std::string("/proc/self/status")
                                : "/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

inline long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Writes the stand-in data set into a fresh temporary folder with the
// make-standin-data of this build; exits with a message when it cannot.
inline std::filesystem::path GenerateStandinData(const char* argv0, const char* tag) {
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path tool =
      exe.parent_path().parent_path() / "tools" / "standin-data" / "make-standin-data";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    (std::string(tag) + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command = "\"" + tool.string() + "\" \"" + dir.string() + "\"";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "%s: could not generate data with %s\n", argv0, tool.c_str());
    std::exit(1);
  }
  return dir;
}

// The data dir the benchmark was given as its first argument, or a fresh
// stand-in set when there is none or it is empty, so that "" can stand
// before the later arguments (then *generated is true and the caller
// removes it).
inline std::filesystem::path DataDirFromArgs(int argc, char** argv, const char* tag,
                                             bool* generated) {
  *generated = argc <= 1 || argv[1][0] == '\0';
  return *generated ? GenerateStandinData(argv[0], tag) : std::filesystem::path(argv[1]);
}

// Starts the game headless on a data set through the program's own
// start-up (its "game.dat", the kit, the title scene loaded, the first frame
// due), with time(NULL) fixed at 1 so that the seed gives the unseeded
// generator's sequence the benchmarks have always run with; exits when the
// kit does not start. The caller sets the kit's other switches (clock, logs,
// decoding threads) before.
inline void StartGameHeadless(const std::filesystem::path& data, const char* argv0) {
  kit::testing::UseHeadless(true);
  kit::testing::SetFileRoot(data.string());
  kit::testing::SetTimeValue(1);
  if (StartGame() == -1) {
    std::fprintf(stderr, "%s: the kit did not start\n", argv0);
    std::exit(1);
  }
}

}  // namespace bench
