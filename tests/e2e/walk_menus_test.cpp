// The real program on the stand-in data set in a real X server, driven by
// real key presses: title, character select against the CPU, versus, into
// the battle, then Escape. The pictures are checked where the scenes draw:
// a region changes when what is drawn there changes, and stays as it was
// elsewhere. Set E2E_SHOT_DIR to keep the screenshots as PNG files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "x_session.h"

namespace {

namespace fs = std::filesystem;

void Keep(const Shot& shot, const char* name) {
  const char* dir = std::getenv("E2E_SHOT_DIR");
  if (dir != nullptr && *dir != '\0') shot.WritePng(std::string(dir) + "/" + name + ".png");
}

bool Blank(const Shot& s) { return s.pixels.empty() || DistinctColours(s, 0, 0, 640, 480) < 16; }

struct TimedShot {
  double seconds;
  Shot shot;
};

class DataDir {
 public:
  DataDir() {
    char pattern[] = "/tmp/e2e-data-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    path = pattern;
    const std::string cmd = std::string("\"") + STANDIN_TOOL + "\" \"" + path + "\" >/dev/null";
    ok = std::system(cmd.c_str()) == 0;
  }
  ~DataDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  std::string path;
  bool ok = false;
};

TEST(EndToEnd, WalksTheMenusIntoTheBattleAndQuitsOnEscape) {
  DataDir data;
  ASSERT_TRUE(data.ok);
  XSession x(/*hardLimitSeconds=*/150);
  ASSERT_TRUE(x.ok()) << "Xvfb did not start";
  // In a sanitizer build, memory errors and undefined behaviour in the real
  // game still abort it, but its exit leak check is left to the headless
  // tests: under a real X server the display, GL and bus libraries keep
  // memory for the process's life, some of it in modules already unloaded
  // at exit, where no suppression can name them.
  const pid_t game =
      x.Launch(DORUMEKU_EXE, data.path, {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  ASSERT_GT(game, 0);
  const unsigned long window = x.FindWindow(game, 20000);
  ASSERT_NE(window, 0u) << "no game window";
  x.Focus(window);

  // The title reads the same in the legacy name, which older window managers
  // and tools read, as in the EWMH one.
  std::string names;
  EXPECT_EQ(x.Run({"env", "LC_ALL=C.UTF-8", "xprop", "-notype", "-id", std::to_string(window),
                   "WM_NAME", "_NET_WM_NAME"},
                  5000, &names),
            0);
  EXPECT_EQ(names, "WM_NAME = \"ドルメク格ゲー\"\n_NET_WM_NAME = \"ドルメク格ゲー\"\n");

  // ---- Title: three words at y 384..416, centred at x 144, 320 and 570.
  Shot title;
  for (int i = 0; i < 100 && Blank(title); ++i) {
    SleepMs(50);
    title = x.Grab(window);
  }
  ASSERT_FALSE(Blank(title)) << "the title never showed";
  SleepMs(200);
  title = x.Grab(window);
  Keep(title, "title");
  x.Press("Right");
  SleepMs(200);
  const Shot titleOnItem1 = x.Grab(window);
  Keep(titleOnItem1, "title-item1");
  EXPECT_GT(DifferingShare(title, titleOnItem1, 56, 384, 232, 416), 0.1);   // item 0
  EXPECT_GT(DifferingShare(title, titleOnItem1, 232, 384, 408, 416), 0.1);  // item 1
  EXPECT_LT(DifferingShare(title, titleOnItem1, 482, 384, 640, 416), 0.001);  // item 2
  EXPECT_LT(DifferingShare(title, titleOnItem1, 0, 0, 640, 380), 0.001);
  x.Press("Left");
  SleepMs(200);
  EXPECT_LT(DifferingShare(title, x.Grab(window), 0, 0, 640, 480), 0.001);
  x.Press("z");  // versus the CPU

  // ---- Select: both cursors on side 0, slot 1 at first. The fade takes 26
  // frames and the switch loads the scene's pictures, slower in a sanitizer
  // build: wait for a picture that is neither the title, nor black, nor still
  // fading (the middle of the screen holds still once the select scene runs).
  Shot select0;
  for (int i = 0; i < 150; ++i) {
    SleepMs(100);
    const Shot now = x.Grab(window);
    const bool settled = !Blank(now) && !Blank(select0) &&
                         DifferingShare(select0, now, 0, 100, 640, 380) < 0.001 &&
                         DifferingShare(title, now, 0, 100, 640, 380) > 0.3;
    select0 = now;
    if (settled) break;
  }
  ASSERT_FALSE(Blank(select0));
  EXPECT_GT(DifferingShare(title, select0, 0, 100, 640, 380), 0.3) << "still the title";
  x.Press("Down");  // player 0 onto arkel, slot 2
  SleepMs(200);
  const Shot select1 = x.Grab(window);
  EXPECT_GT(DifferingShare(select0, select1, 244, 224, 292, 272), 0.1);  // cursor arrives
  EXPECT_GT(DifferingShare(select0, select1, 0, 436, 256, 460), 0.05);   // player 0's name
  EXPECT_LT(DifferingShare(select0, select1, 420, 180, 640, 420), 0.001);
  x.Press("z");  // arkel: the style card shows
  SleepMs(200);
  const Shot select2 = x.Grab(window);
  EXPECT_GT(DifferingShare(select1, select2, 14, 369, 186, 439), 0.1);
  x.Press("z");  // style kept: ready; now the CPU's cursor
  SleepMs(200);
  const Shot select3 = x.Grab(window);
  x.Press("Right");
  SleepMs(200);
  const Shot select4 = x.Grab(window);
  EXPECT_GT(DifferingShare(select3, select4, 352, 167, 400, 215), 0.1);  // CPU's cursor, side 1
  EXPECT_LT(DifferingShare(select3, select4, 244, 224, 292, 272), 0.001);  // player 0's stays
  x.Press("Down");
  SleepMs(120);
  x.Press("Down");  // mirun, slot 3
  SleepMs(200);
  const Shot select5 = x.Grab(window);
  Keep(select5, "select");
  EXPECT_GT(DifferingShare(select4, select5, 422, 57, 640, 80), 0.05);  // the CPU's name
  x.Press("z", 40);

  // ---- Versus: shots as fast as they come. The versus background between
  // the cards (y 185..295) stays still while the cards slide: the first long
  // run of shots with that band unchanged and not black (the screen stays
  // black while the first versus frame loads the battle's common images),
  // ended by the fade.
  std::vector<TimedShot> shots;
  std::vector<uint64_t> band;
  size_t runStart = 0, runEnd = 0;
  bool found = false;
  const auto start = std::chrono::steady_clock::now();
  while (!found) {
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (t > 30.0) break;
    shots.push_back({t, x.Grab(window)});
    band.push_back(RegionHash(shots.back().shot, 0, 185, 640, 295));
    const size_t n = shots.size() - 1;
    if (n > 0 && band[n] != band[n - 1]) {
      if (n - runStart >= 8 && shots[n - 1].seconds - shots[runStart].seconds > 0.4 &&
          !Blank(shots[runStart].shot)) {
        runEnd = n - 1;
        found = true;
      }
      runStart = n;
    }
    SleepMs(10);
  }
  if (!found) runStart = 0;
  std::string trace;
  for (size_t i = 0; i < shots.size(); ++i)
    trace += std::to_string(shots[i].seconds).substr(0, 5) +
             (Blank(shots[i].shot) ? " blank " : " ") + std::to_string(band[i] % 100000) + "\n";
  ASSERT_TRUE(found) << "no versus scene seen in " << shots.size() << " shots\n" << trace;
  const Shot& first = shots[runStart].shot;
  const Shot& last = shots[runEnd].shot;
  Keep(first, "versus-early");
  Keep(last, "versus");
  EXPECT_FALSE(Blank(last));
  // Player 0's card slides into y 17..177, then player 1's into 304..464.
  EXPECT_GT(DifferingShare(first, last, 0, 17, 640, 177), 0.1);
  EXPECT_GT(DifferingShare(first, last, 0, 304, 640, 464), 0.1);
  size_t secondCardMoves = runEnd;
  for (size_t i = runStart; i <= runEnd; ++i)
    if (DifferingShare(first, shots[i].shot, 0, 304, 640, 464) > 0.01) {
      secondCardMoves = i;
      break;
    }
  EXPECT_LT(DifferingShare(shots[secondCardMoves].shot, last, 0, 17, 640, 177), 0.001)
      << "player 1's card moved before player 0's came to rest";
  EXPECT_GT(DifferingShare(first, shots[secondCardMoves].shot, 0, 17, 640, 177), 0.1);

  // ---- Battle: the versus picture is gone once the fade (25 frames, less
  // than the 64 frames of the slides just seen) is over.
  // The switch also decodes the battle music, slower in a sanitizer build:
  // poll rather than trust a fixed wait.
  SleepMs(static_cast<int>(1000 * (shots[runEnd].seconds - shots[runStart].seconds)) + 300);
  Shot battle = x.Grab(window);
  for (int i = 0; i < 100 && DifferingShare(last, battle, 0, 185, 640, 295) <= 0.1; ++i) {
    SleepMs(100);
    battle = x.Grab(window);
  }
  Keep(battle, "battle");
  EXPECT_GT(DifferingShare(last, battle, 0, 185, 640, 295), 0.1);
  bool ended = false;
  EXPECT_EQ(x.WaitExit(game, 100, &ended), -1);
  EXPECT_FALSE(ended) << "the game ended before Escape";

  // ---- Escape ends the program with exit code 0.
  x.Press("Escape");
  const int code = x.WaitExit(game, 10000, &ended);
  EXPECT_TRUE(ended) << "the game did not end on Escape";
  EXPECT_EQ(code, 0);
}

}  // namespace
