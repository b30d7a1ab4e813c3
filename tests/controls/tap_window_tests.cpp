// Tap timers and the just-defend window: which taps start a timer, how many
// fighter updates the window stays open, when a timer returns to idle.
#include <cstdint>
#include <string>

#include "app/input.h"
#include "battle/controls.h"
#include "battle/fighter.h"
#include "controls_fixture.h"

namespace {

class TapWindowTest : public ControlsTest {
 protected:
  Fighter& f = gFighters[0];
  // The window after each of `updates` fighter updates, as a string of digits.
  std::string RunUpdates(int updates, int32_t dir) {
    std::string windows;
    Stick(0, dir);
    for (int i = 0; i < updates; ++i) {
      UpdateTapWindow(0);
      windows += static_cast<char>('0' + f.justDefendWindow);
    }
    return windows;
  }
};

TEST_F(TapWindowTest, WhichTapsStartATimer) {
  struct Case {
    const char* what;
    int32_t facingLeft, dir, guardStance, moveFrame, hitStun, forwardBefore, downBefore;
    int32_t forwardAfter, downAfter;
  };
  const Case cases[] = {
      {"toward facing right", 0, 6, 0, 0, 0, 0, 0, 1, 0},
      {"toward facing left", 1, 4, 0, 0, 0, 0, 0, 1, 0},
      {"away facing right", 0, 4, 0, 0, 0, 0, 0, 0, 0},
      {"away facing left", 1, 6, 0, 0, 0, 0, 0, 0, 0},
      {"toward and down", 0, 3, 0, 0, 0, 0, 0, 0, 0},
      {"toward and up", 0, 9, 0, 0, 0, 0, 0, 0, 0},
      {"down", 0, 2, 0, 0, 0, 0, 0, 0, 1},
      {"down facing left", 1, 2, 0, 0, 0, 0, 0, 0, 1},
      {"neutral", 0, 5, 0, 0, 0, 0, 0, 0, 0},
      {"guarding", 0, 6, 1, 0, 0, 0, 0, 0, 0},
      {"in a move", 0, 6, 0, 2, 0, 0, 0, 0, 0},
      {"in hit stun", 0, 2, 0, 0, 4, 0, 0, 0, 0},
      {"forward timer still running", 0, 2, 0, 0, 0, 30, 0, 30, 0},
      {"down timer still running", 0, 6, 0, 0, 0, 0, 24, 0, 24},
  };
  for (const Case& c : cases) {
    SetUp();
    f.facingLeft = c.facingLeft;
    f.guardStance = c.guardStance;
    f.moveFrame = c.moveFrame;
    f.hitStun = c.hitStun;
    f.forwardTapTimer = c.forwardBefore;
    f.downTapTimer = c.downBefore;
    Stick(0, c.dir);
    StartTapTimers(0);
    EXPECT_EQ(f.forwardTapTimer, c.forwardAfter) << c.what;
    EXPECT_EQ(f.downTapTimer, c.downAfter) << c.what;
  }
}

// From the tap (timer 1) the window is open for updates 2..6 whatever the
// stick does and for 7..12 while the stick is neutral.
TEST_F(TapWindowTest, WindowFrameCounts) {
  struct Case {
    const char* what;
    bool down;
    int32_t dirAfterTap;
    const char* windows;  // after each of 16 updates
  };
  const Case cases[] = {
      {"forward tap, let go", false, 5, "1111111111100000"},
      {"forward tap, held", false, 6, "1111100000000000"},
      {"down tap, let go", true, 5, "2222222222200000"},
      {"down tap, held", true, 2, "2222200000000000"},
  };
  for (const Case& c : cases) {
    SetUp();
    (c.down ? f.downTapTimer : f.forwardTapTimer) = 1;
    EXPECT_EQ(RunUpdates(16, c.dirAfterTap), c.windows) << c.what;
    EXPECT_EQ((c.down ? f.downTapTimer : f.forwardTapTimer), 17) << c.what;
  }
}

TEST_F(TapWindowTest, NeutralReopensTheWindowUntilTwelve) {
  f.forwardTapTimer = 1;
  EXPECT_EQ(RunUpdates(6, 6), "111110");  // timer 2..7
  EXPECT_EQ(RunUpdates(2, 5), "11");      // 8, 9
  EXPECT_EQ(RunUpdates(1, 4), "0");       // 10
  EXPECT_EQ(RunUpdates(3, 5), "110");     // 11, 12, 13
}

// A style-1 fighter taps toward in a control step, its update runs in the
// same frame, then the stick returns to neutral: at most 11 updates open.
TEST_F(TapWindowTest, TapThenNeutralOpensElevenUpdates) {
  f.style = 1;
  Stick(0, 6);
  StartTapTimers(0);
  UpdateTapWindow(0);
  int open = f.justDefendWindow == 1 ? 1 : 0;
  Stick(0, 5);
  for (int i = 0; i < 30; ++i) {
    StartTapTimers(0);  // the neutral stick starts nothing
    UpdateTapWindow(0);
    if (f.justDefendWindow == 1) ++open;
  }
  EXPECT_EQ(open, 11);
}

// A spent timer (24) counts on and returns to idle on the first update
// above 24 with the stick neutral and no move running.
TEST_F(TapWindowTest, SpentTimerWaitsForStickAndMove) {
  struct Case { const char* what; int32_t before, dir, moveFrame, after; };
  const Case cases[] = {
      {"neutral, free", 24, 5, 0, 0},
      {"reaching 24 is not above it", 23, 5, 0, 24},
      {"stick held", 24, 6, 0, 25},
      {"move running", 24, 5, 3, 25},
  };
  for (const Case& c : cases) {
    SetUp();
    f.forwardTapTimer = c.before;
    f.justDefendWindow = 1;
    f.moveFrame = c.moveFrame;
    Stick(0, c.dir);
    UpdateTapWindow(0);
    EXPECT_EQ(f.forwardTapTimer, c.after) << c.what;
    EXPECT_EQ(f.justDefendWindow, 0) << c.what;  // a spent tap closes the window
  }
}

TEST_F(TapWindowTest, DownTapResultStaysWhenBothRun) {
  struct Case { int32_t forward, down, dir, window; };
  const Case cases[] = {
      {3, 3, 5, 2},   // both open: the down tap's value
      {3, 15, 5, 0},  // the down timer closes what the forward one opened
      {15, 3, 5, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    f.forwardTapTimer = c.forward;
    f.downTapTimer = c.down;
    Stick(0, c.dir);
    UpdateTapWindow(0);
    EXPECT_EQ(f.justDefendWindow, c.window) << c.forward << "/" << c.down;
  }
}

TEST_F(TapWindowTest, IdleTimersLeaveTheWindowAlone) {
  for (int32_t window : {0, 1, 2}) {
    SetUp();
    f.justDefendWindow = window;
    UpdateTapWindow(0);
    EXPECT_EQ(f.justDefendWindow, window);
    EXPECT_EQ(f.forwardTapTimer, 0);
    EXPECT_EQ(f.downTapTimer, 0);
  }
}

TEST_F(TapWindowTest, TimerStopsAtItsCeiling) {
  f.forwardTapTimer = INT32_MAX;
  f.downTapTimer = INT32_MAX;
  f.moveFrame = 1;
  UpdateTapWindow(0);
  EXPECT_EQ(f.forwardTapTimer, INT32_MAX);
  EXPECT_EQ(f.downTapTimer, INT32_MAX);
  EXPECT_EQ(f.justDefendWindow, 0);
}

// Holding the stick starts one timer only; a new tap needs neutral first.
TEST_F(TapWindowTest, HeldStickTapsOnce) {
  Stick(0, 6);
  for (int i = 0; i < 40; ++i) {
    StartTapTimers(0);
    UpdateTapWindow(0);
  }
  EXPECT_EQ(f.forwardTapTimer, 41);  // never back to idle while held
  Stick(0, 5);
  UpdateTapWindow(0);
  EXPECT_EQ(f.forwardTapTimer, 0);
  Stick(0, 6);
  StartTapTimers(0);
  EXPECT_EQ(f.forwardTapTimer, 1);
}

}  // namespace
