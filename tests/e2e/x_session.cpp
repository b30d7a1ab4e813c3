/*
 * Starts a private Xvfb server, runs child processes against it and reads window pictures back for
 * comparison. Spawn copies the test's environment with display, audio and caller overrides
 * replaced, and records each child in a shared set that the watchdog thread, WaitExit, Run and the
 * destructor all use. Run and its xdotool wrappers (FindWindow, Focus, Press) poll their child
 * until it exits or a timeout kills it. Grab packs window pixels as 0xRRGGBB, and the region
 * helpers sample them in 640x480 logical coordinates through Shot::At. An XSession must be
 * constructed first, because it arms the watchdog and starts Xvfb; its destructor stops the
 * clients, then Xvfb.
 */
#include "x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

// Spawn reads the test's environment from here to build each child's environment.
extern char** environ;

namespace {

// Children still running, for the watchdog and the destructor.
std::mutex gChildrenMutex;
// A mutex guards this set because the detached watchdog thread walks it while the main thread adds
// and removes children.
std::set<pid_t> gChildren;

// Sends SIGKILL only; it does not reap the children or remove them from the set.
void KillAll() {
  std::lock_guard<std::mutex> lock(gChildrenMutex);
  for (pid_t pid : gChildren) kill(pid, SIGKILL);
}

std::atomic<bool> gWatchdogArmed{false};

// Only the first call per process arms the watchdog, so a later session's limit is ignored. If the
// process still runs after the limit, the watchdog kills the children and exits with code 3
// without running any destructors.
void StartWatchdog(int seconds) {
  if (gWatchdogArmed.exchange(true)) return;
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::fprintf(stderr, "end-to-end watchdog: %d s passed, killing everything\n", seconds);
    KillAll();
    _exit(3);
  }).detach();
}

// Polls every 5 ms. It returns false only on timeout, and status holds the exit status only when
// the child was actually reaped.
bool WaitPid(pid_t pid, int timeoutMs, int* status) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const pid_t r = waitpid(pid, status, WNOHANG);
    if (r == pid) return true;
    // A waitpid error, such as a child that was already reaped, counts as ended.
    if (r < 0) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    SleepMs(5);
  }
}

// Allows 2 s for a clean SIGTERM exit before SIGKILL and a second 2 s wait. The pid stays in the
// set.
void Stop(pid_t pid) {
  int status = 0;
  kill(pid, SIGTERM);
  if (!WaitPid(pid, 2000, &status)) {
    kill(pid, SIGKILL);
    WaitPid(pid, 2000, &status);
  }
}

}  // namespace

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Fits the logical 640x480 frame into the window with uniform scale and centring. For example, in
// a 1280x720 window the scale is 1.5 and the x offset is 160, so (100,100) maps to (310,150).
// Coordinates outside the window clamp to the edge, and an empty shot reads 0.
uint32_t Shot::At(int x, int y) const {
  if (width <= 0 || height <= 0) return 0;
  const double scale = std::min(width / 640.0, height / 480.0);
  const int ox = static_cast<int>((width - 640 * scale) / 2);
  const int oy = static_cast<int>((height - 480 * scale) / 2);
  const int wx = std::clamp(ox + static_cast<int>(x * scale), 0, width - 1);
  const int wy = std::clamp(oy + static_cast<int>(y * scale), 0, height - 1);
  return pixels[static_cast<size_t>(wy) * width + wx];
}

bool Shot::WritePng(const std::string& path) const {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng jumps back here on any later error, so one cleanup path serves every failure.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      // The top byte of each stored pixel is dropped; only the red, green and blue bytes are
      // written.
      row[x * 3] = (p >> 16) & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = p & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

// Returns the fraction of logical points in the half-open box [x1,x2)×[y1,y2) that differ. An
// empty box gives 0, and shots of different sizes still compare point for point.
double DifferingShare(const Shot& a, const Shot& b, int x1, int y1, int x2, int y2) {
  int differing = 0, total = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      ++total;
      if (a.At(x, y) != b.At(x, y)) ++differing;
    }
  return total > 0 ? static_cast<double>(differing) / total : 0.0;
}

// Uses the FNV-1a offset basis and prime, mixing whole 32-bit pixel values rather than bytes.
// Equal regions always give equal hashes, which is enough to see that a band did not change.
uint64_t RegionHash(const Shot& s, int x1, int y1, int x2, int y2) {
  uint64_t h = 1469598103934665603ull;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) h = (h ^ s.At(x, y)) * 1099511628211ull;
  return h;
}

// Counts the unique values at the logical sample points, not at the window's own pixels.
int DistinctColours(const Shot& s, int x1, int y1, int x2, int y2) {
  std::set<uint32_t> colours;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) colours.insert(s.At(x, y));
  return static_cast<int>(colours.size());
}

// Any failure below returns early, leaving the display connection unopened.
XSession::XSession(int hardLimitSeconds) {
  StartWatchdog(hardLimitSeconds);
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb picks a free display itself and writes its number to the pipe.
  xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "640x480x24",
                 "-nolisten", "tcp", "-noreset"},
                "/", -1);
  // The parent closes its copy of the write end, so if Xvfb exits without writing, read returns 0
  // and the loop ends early instead of waiting the full 15 s.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
    if (poll(&p, 1, 100) > 0) {
      char buf[32];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
    }
  }
  close(fds[0]);
  if (number.empty() || number.find('\n') == std::string::npos) return;
  // atoi stops at the newline, so "5\n" gives display 5.
  const int display = std::atoi(number.c_str());
  x_ = XOpenDisplay((":" + std::to_string(display)).c_str());
  if (x_ != nullptr) display_ = display;
}

// The pids are copied out under the lock and stopped outside it, because each Stop can wait up to
// 4 s and the watchdog needs the same lock.
XSession::~XSession() {
  if (x_ != nullptr) XCloseDisplay(static_cast<Display*>(x_));
  std::vector<pid_t> children;
  {
    std::lock_guard<std::mutex> lock(gChildrenMutex);
    children.assign(gChildren.begin(), gChildren.end());
  }
  // Xvfb last, after the clients.
  for (pid_t pid : children)
    if (pid != xvfb_) Stop(pid);
  if (xvfb_ > 0) Stop(xvfb_);
  std::lock_guard<std::mutex> lock(gChildrenMutex);
  gChildren.clear();
}

void XSession::Track(pid_t pid) {
  std::lock_guard<std::mutex> lock(gChildrenMutex);
  gChildren.insert(pid);
}

void XSession::Untrack(pid_t pid) {
  std::lock_guard<std::mutex> lock(gChildrenMutex);
  gChildren.erase(pid);
}

// An entry is dropped when its NAME= prefix matches any extraEnv entry. For example, passing
// "ASAN_OPTIONS=detect_leaks=0" replaces any inherited ASAN_OPTIONS rather than adding a second
// one.
pid_t XSession::Spawn(const std::vector<std::string>& argv, const std::string& cwd,
                      int stdoutFd, const std::vector<std::string>& extraEnv, int stderrFd) {
  // The environment of the test minus its headless switches and whatever
  // the caller sets itself, plus this display.
  auto overridden = [&extraEnv](const std::string& entry) {
    for (const std::string& e : extraEnv) {
      const size_t eq = e.find('=');
      // The comparison includes the '=', so "ASAN=" does not match "ASAN_OPTIONS=...".
      if (eq != std::string::npos && entry.compare(0, eq + 1, e, 0, eq + 1) == 0) return true;
    }
    return false;
  };
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("SDL_AUDIODRIVER=", 0) == 0 ||
        entry.rfind("DISPLAY=", 0) == 0 || overridden(entry))
      continue;
    env.push_back(entry);
  }
  env.push_back("SDL_AUDIODRIVER=dummy");
  if (display_ >= 0) env.push_back("DISPLAY=" + DisplayName());
  for (const std::string& e : extraEnv) env.push_back(e);

  // These char pointers point into argv and env, and they are built before fork so the child only
  // calls dup2, chdir and exec.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    // Codes 126 and 127 mark a failed chdir and a failed exec.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    // Standard output and error to the caller's pipes or nowhere; every
    // other pipe end the child inherits (Xvfb's display pipe) stays open
    // across exec.
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, STDIN_FILENO);
    dup2(stdoutFd >= 0 ? stdoutFd : devnull, STDOUT_FILENO);
    dup2(stderrFd >= 0 ? stderrFd : devnull, STDERR_FILENO);
    execvpe(argv[0].c_str(), args.data(), envp.data());
    _exit(127);
  }
  // Only a successful fork is tracked; a negative pid is returned to the caller unchanged.
  if (pid > 0) Track(pid);
  return pid;
}

pid_t XSession::Launch(const std::string& exe, const std::string& cwd,
                       const std::vector<std::string>& extraEnv, int stderrFd) {
  return Spawn({exe}, cwd, -1, extraEnv, stderrFd);
}

// A timed-out child stays tracked so the destructor still stops it. A child killed by a signal
// reports -1 with ended set to true.
int XSession::WaitExit(pid_t pid, int timeoutMs, bool* ended) {
  int status = 0;
  *ended = WaitPid(pid, timeoutMs, &status);
  if (!*ended) return -1;
  Untrack(pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns the exit code, or -1 on pipe or spawn failure, death by signal or timeout; a timed-out
// child is killed and reaped first. With out set, output is read in 5 ms poll slices while the
// child runs.
int XSession::Run(const std::vector<std::string>& argv, int timeoutMs, std::string* out) {
  int fds[2] = {-1, -1};
  if (out != nullptr && pipe(fds) != 0) return -1;
  const pid_t pid = Spawn(argv, "/", out != nullptr ? fds[1] : -1);
  // Closing the parent's write end lets the final drain see end-of-file once the child's copies
  // close.
  if (out != nullptr) close(fds[1]);
  if (pid < 0) return -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  bool done = false;
  while (!done) {
    if (out != nullptr) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 5) > 0) {
        char buf[256];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0) out->append(buf, static_cast<size_t>(n));
      }
    } else {
      SleepMs(5);
    }
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || r < 0) done = true;
    if (!done && std::chrono::steady_clock::now() >= end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      Untrack(pid);
      if (out != nullptr) close(fds[0]);
      return -1;
    }
  }
  if (out != nullptr) {
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out->append(buf, static_cast<size_t>(n));
    close(fds[0]);
  }
  Untrack(pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// xdotool prints one window id per line; strtoul takes the first. Failure, timeout or empty output
// gives 0.
unsigned long XSession::FindWindow(pid_t pid, int timeoutMs) {
  std::string out;
  if (Run({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)},
          timeoutMs, &out) != 0)
    return 0;
  return std::strtoul(out.c_str(), nullptr, 10);
}

// After focusing, the pointer moves to the middle of the window.
void XSession::Focus(unsigned long window) {
  const std::string w = std::to_string(window);
  Run({"xdotool", "windowfocus", w}, 5000);
  Run({"xdotool", "mousemove", "--window", w, "320", "240"}, 5000);
}

// holdMs sets how long the key stays down between the two xdotool calls.
void XSession::Press(const std::string& key, int holdMs) {
  Run({"xdotool", "keydown", key}, 5000);
  SleepMs(holdMs);
  Run({"xdotool", "keyup", key}, 5000);
}

// Returns an empty Shot when there is no display, the window is 0, or either X call fails.
Shot XSession::Grab(unsigned long window) {
  Shot shot;
  Display* d = static_cast<Display*>(x_);
  if (d == nullptr || window == 0) return shot;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(d, window, &attributes) == 0) return shot;
  XImage* image = XGetImage(d, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                            ZPixmap);
  if (image == nullptr) return shot;
  shot.width = attributes.width;
  shot.height = attributes.height;
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      // Each channel is masked and shifted down by its mask's trailing zero count, then packed as
      // 0xRRGGBB. For example, red_mask 0xFF0000 shifts down by 16 and back up by 16.
      shot.pixels[static_cast<size_t>(y) * shot.width + x] =
          static_cast<uint32_t>(((p & image->red_mask) >> __builtin_ctzl(image->red_mask)) << 16 |
                                ((p & image->green_mask) >> __builtin_ctzl(image->green_mask)) << 8 |
                                ((p & image->blue_mask) >> __builtin_ctzl(image->blue_mask)));
    }
  XDestroyImage(image);
  return shot;
}
