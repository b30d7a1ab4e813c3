// What the real game costs in a real X server without a GPU (Xvfb): the
// start-up to the first presented frame, then the CPU of the whole process
// and of its main thread and the frame rate, in the idle title and in a
// battle against the CPU reached by key presses, and the game's resident size
// in the idle title and at its peak (read just before the game is stopped
// after the battle). Each program given runs in
// the same X server one after the other, so old and new builds compare side
// by side. The game's DORUMEKU_TRACE lines give the times of its first
// present and of its frame starts; a build without them still gets its CPU
// measured.
//
//   xvfb_cost [--seconds N] [--starts N] [--data DIR] [--shots DIR] [NAME=]EXE...
//
// Without --data the stand-in data set is written into a temporary folder.
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "e2e/x_session.h"

namespace {

namespace fs = std::filesystem;

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// utime + stime of /proc/<pid>/stat or /proc/<pid>/task/<tid>/stat, in ticks.
long CpuTicks(const std::string& statPath) {
  std::ifstream in(statPath);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

// The game's stderr, read on a thread: the trace lines it prints.
class TraceReader {
 public:
  explicit TraceReader(int fd) : fd_(fd), thread_([this] { Read(); }) {}
  ~TraceReader() {
    thread_.join();
    close(fd_);
  }
  // The first present's time on the monotonic clock; waits up to timeoutMs.
  double FirstPresent(int timeoutMs) {
    const double end = MonotonicMs() + timeoutMs;
    while (MonotonicMs() < end) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (firstPresent_ >= 0) return firstPresent_;
        if (ended_) return -1;
      }
      SleepMs(1);
    }
    return -1;
  }
  std::string PresentPath() {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
  }
  // Frames per second from the frame-start lines between two times.
  double FramesPerSecond(double fromMs, double toMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<unsigned, double>> in;
    for (const auto& f : frames_)
      if (f.second >= fromMs && f.second <= toMs) in.push_back(f);
    if (in.size() < 2) return -1;
    return (in.back().first - in.front().first) * 1000.0 / (in.back().second - in.front().second);
  }

 private:
  void Read() {
    std::string pending;
    char buf[512];
    ssize_t n;
    while ((n = read(fd_, buf, sizeof buf)) > 0) {
      pending.append(buf, static_cast<size_t>(n));
      size_t eol;
      while ((eol = pending.find('\n')) != std::string::npos) {
        Line(pending.substr(0, eol));
        pending.erase(0, eol + 1);
      }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  void Line(const std::string& line) {
    double ms = 0;
    unsigned frame = 0;
    char path[128] = {};
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::sscanf(line.c_str(), "kit: first frame presented at %lf ms, %127[^\n]", &ms, path) >=
        1) {
      firstPresent_ = ms;
      path_ = path;
    } else if (std::sscanf(line.c_str(), "kit: frame %u started at %lf ms", &frame, &ms) == 2) {
      frames_.emplace_back(frame, ms);
    }
  }

  int fd_;
  std::mutex mutex_;
  double firstPresent_ = -1;
  std::string path_;
  std::vector<std::pair<unsigned, double>> frames_;
  bool ended_ = false;
  std::thread thread_;
};

struct Cost {
  double processPct = -1, mainPct = -1, fps = -1;
};

Cost Sample(pid_t pid, TraceReader& trace, double seconds) {
  const std::string proc = "/proc/" + std::to_string(pid);
  const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
  const long p0 = CpuTicks(proc + "/stat");
  const long m0 = CpuTicks(proc + "/task/" + std::to_string(pid) + "/stat");
  const double t0 = MonotonicMs();
  SleepMs(static_cast<int>(seconds * 1000));
  const long p1 = CpuTicks(proc + "/stat");
  const long m1 = CpuTicks(proc + "/task/" + std::to_string(pid) + "/stat");
  const double t1 = MonotonicMs();
  Cost c;
  if (p0 < 0 || p1 < 0) return c;
  const double wall = (t1 - t0) / 1000.0;
  c.processPct = 100.0 * (p1 - p0) / hz / wall;
  c.mainPct = 100.0 * (m1 - m0) / hz / wall;
  c.fps = trace.FramesPerSecond(t0, t1);
  return c;
}

struct Program {
  std::string name, exe;
  std::vector<double> startups;
  std::string path;
  Cost title, battle;
  long titleResidentKiB = -1, peakKiB = -1;
};

// One run of the game: start-up, idle title, or the way into a battle.
struct Run {
  pid_t pid = -1;
  std::unique_ptr<TraceReader> trace;
  double launchedAt = 0;
};

Run Launch(XSession& x, const std::string& exe, const std::string& data) {
  Run run;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  run.launchedAt = MonotonicMs();
  run.pid = x.Launch(exe, data, {"DORUMEKU_TRACE=1"}, fds[1]);
  close(fds[1]);
  run.trace = std::make_unique<TraceReader>(fds[0]);
  return run;
}

void End(XSession& x, Run& run) {
  bool ended = false;
  x.Press("Escape");
  if (x.WaitExit(run.pid, 3000, &ended) == -1 && !ended) kill(run.pid, SIGKILL);
  x.WaitExit(run.pid, 3000, &ended);
  run.trace.reset();
}

void KeepShot(XSession& x, unsigned long window, const std::string& dir, const std::string& name) {
  if (dir.empty() || window == 0) return;
  x.Grab(window).WritePng(dir + "/" + name + ".png");
}

void Measure(XSession& x, Program& p, const std::string& data, int starts, double seconds,
             const std::string& shots) {
  for (int i = 0; i < starts; ++i) {
    Run run = Launch(x, p.exe, data);
    const double presented = run.trace->FirstPresent(10000);
    if (presented >= 0) p.startups.push_back(presented - run.launchedAt);
    p.path = run.trace->PresentPath();
    SleepMs(300);
    End(x, run);
  }

  Run run = Launch(x, p.exe, data);
  const unsigned long window = x.FindWindow(run.pid, 20000);
  if (p.path.empty() && run.trace->FirstPresent(10000) >= 0) p.path = run.trace->PresentPath();
  x.Focus(window);
  SleepMs(1500);
  p.title = Sample(run.pid, *run.trace, seconds);
  p.titleResidentKiB = bench::StatusKiB("VmRSS:", run.pid);
  KeepShot(x, window, shots, p.name + "-title");

  // Against the CPU: player 0 takes arkel in its first style, the CPU's
  // cursor goes to mirun; then the versus scene and the loads.
  x.Press("z");
  SleepMs(2500);
  for (const char* key : {"Down", "z", "z", "Right", "Down", "Down", "z"}) {
    x.Press(key);
    SleepMs(200);
  }
  SleepMs(6000);
  KeepShot(x, window, shots, p.name + "-battle");
  p.battle = Sample(run.pid, *run.trace, seconds);
  KeepShot(x, window, shots, p.name + "-battle-end");
  p.peakKiB = bench::StatusKiB("VmHWM:", run.pid);
  End(x, run);
}

std::string Pct(double v) {
  char buf[32];
  if (v < 0) return "-";
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string MiB(long kib) { return Pct(kib < 0 ? -1 : kib / 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  int starts = 5;
  std::string data, shots;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--starts" && i + 1 < argc) {
      starts = std::atoi(argv[++i]);
    } else if (a == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (a == "--shots" && i + 1 < argc) {
      shots = argv[++i];
    } else {
      const size_t eq = a.find('=');
      Program p;
      p.name = eq == std::string::npos ? fs::path(a).filename().string() : a.substr(0, eq);
      p.exe = eq == std::string::npos ? a : a.substr(eq + 1);
      p.exe = fs::absolute(p.exe).string();
      programs.push_back(p);
    }
  }
  if (programs.empty()) {
    Program p;
    p.name = "dorumeku";
    p.exe = DORUMEKU_EXE;
    programs.push_back(p);
  }

  std::string madeData;
  if (data.empty()) {
    char pattern[] = "/tmp/xvfb-cost-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    madeData = data = pattern;
    const std::string cmd = std::string("\"") + STANDIN_TOOL + "\" \"" + data + "\" >/dev/null";
    if (std::system(cmd.c_str()) != 0) return 1;
  }
  {
    XSession x(static_cast<int>(programs.size() * (starts * 4 + seconds * 2 + 60)) + 60);
    if (!x.ok()) {
      std::fprintf(stderr, "Xvfb did not start\n");
      return 1;
    }
    for (Program& p : programs) Measure(x, p, data, starts, seconds, shots);
  }
  if (!madeData.empty()) fs::remove_all(madeData);

  std::printf("%-12s %-32s %9s %18s %6s %19s %6s %9s %8s\n", "program", "present path",
              "start ms", "title CPU % (main)", "fps", "battle CPU % (main)", "fps", "title RSS",
              "peak RSS");
  for (const Program& p : programs) {
    char startup[32] = "-";
    if (!p.startups.empty()) std::snprintf(startup, sizeof startup, "%.0f", Median(p.startups));
    std::printf("%-12s %-32s %9s %10s (%5s) %6s %11s (%5s) %6s %9s %8s\n", p.name.c_str(),
                p.path.empty() ? "(no trace)" : p.path.c_str(), startup,
                Pct(p.title.processPct).c_str(), Pct(p.title.mainPct).c_str(),
                Pct(p.title.fps).c_str(), Pct(p.battle.processPct).c_str(),
                Pct(p.battle.mainPct).c_str(), Pct(p.battle.fps).c_str(),
                MiB(p.titleResidentKiB).c_str(), MiB(p.peakKiB).c_str());
  }
  std::printf("start-up: median of %d, launch to the first present; CPU over %.0f s, %% of a core\n",
              starts, seconds);
  std::printf("resident sizes in MiB: VmRSS in the idle title, VmHWM after the battle\n");
  return 0;
}
