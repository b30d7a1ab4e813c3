// A real X server for end-to-end runs: starts Xvfb on a free display, runs
// programs against it with hard time limits, presses keys with xdotool and
// grabs a window's picture. Every child is killed when the session ends, and
// a watchdog ends the whole test program (children first) if it overruns.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// A window's picture mapped back to the game's 640 x 480 screen.
struct Shot {
  int width = 0, height = 0;      // the window's size
  std::vector<uint32_t> pixels;   // window pixels, 0xRRGGBB, row by row
  // The pixel shown at game screen position (x, y), the game's picture being
  // scaled into the window keeping 4:3, centred.
  uint32_t At(int x, int y) const;
  bool WritePng(const std::string& path) const;
};

// Pixels of the rectangle [x1, x2) x [y1, y2) (game coordinates) that differ
// between two shots, as a share of the rectangle.
double DifferingShare(const Shot& a, const Shot& b, int x1, int y1, int x2, int y2);
// A hash of the rectangle's pixels, for finding pictures that stay still.
uint64_t RegionHash(const Shot& s, int x1, int y1, int x2, int y2);
// Distinct colours in a rectangle of one shot.
int DistinctColours(const Shot& s, int x1, int y1, int x2, int y2);

class XSession {
 public:
  // Starts Xvfb with a 640 x 480 screen; the watchdog fires after
  // hardLimitSeconds.
  explicit XSession(int hardLimitSeconds);
  ~XSession();
  bool ok() const { return display_ >= 0; }
  std::string DisplayName() const { return ":" + std::to_string(display_); }

  // Starts a program on this display in the folder cwd, with the headless
  // switches of the test environment taken away, SDL sound off and the
  // extra NAME=value entries given; its stderr to stderrFd, if given.
  pid_t Launch(const std::string& exe, const std::string& cwd,
               const std::vector<std::string>& extraEnv = {}, int stderrFd = -1);
  // Waits up to timeoutMs for pid to end; its exit code, or -1 when it did
  // not end in time (it is then still running) or was killed by a signal.
  int WaitExit(pid_t pid, int timeoutMs, bool* ended);
  // Runs a tool on this display to the end (killed after timeoutMs); its
  // exit code, -1 on time-out. Its output in *out when out is given.
  int Run(const std::vector<std::string>& argv, int timeoutMs, std::string* out = nullptr);

  // The first visible window of pid, waited for with xdotool; 0 when none.
  unsigned long FindWindow(pid_t pid, int timeoutMs);
  // Focuses the window and moves the pointer onto it.
  void Focus(unsigned long window);
  // Holds a key (xdotool key name) for holdMs, then lets go.
  void Press(const std::string& key, int holdMs = 80);
  Shot Grab(unsigned long window);

 private:
  pid_t Spawn(const std::vector<std::string>& argv, const std::string& cwd, int stdoutFd,
              const std::vector<std::string>& extraEnv = {}, int stderrFd = -1);
  void Track(pid_t pid);
  void Untrack(pid_t pid);

  int display_ = -1;
  pid_t xvfb_ = -1;
  void* x_ = nullptr;  // Display*
};

// Sleeps for ms milliseconds.
void SleepMs(int ms);
