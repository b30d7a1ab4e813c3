// Mirun's CPU running its actions: each script's input per cpuTimer value,
// the end values, the chains frame by frame and the guard rule.
#include <cstdint>
#include <string>
#include <vector>

#include "cpu_fixture.h"
#include "fighters/mirun/mirun.h"

namespace {

constexpr int32_t KEEP = 99;   // the step leaves the field as the pad gave it
constexpr int32_t EVERY = 0;   // the step is written at every cpuTimer value
constexpr int32_t TOWARD = 2;  // stick values relative to the facing
constexpr int32_t AWAY = -2;

struct Write {
  int32_t timer;       // cpuTimer value of the step, or EVERY
  int32_t horizontal;  // -1, 0, +1, TOWARD, AWAY or KEEP
  int32_t vertical;    // -1, 0, +1 or KEEP
  int32_t button;      // 0..3 pressed, or -1
};

struct Script {
  int32_t action;
  std::vector<Write> writes;  // later entries win for the same field
  int32_t endValue;
};

const Script kScripts[] = {
    {0, {{EVERY, TOWARD, KEEP, -1}}, 10},
    {1, {{EVERY, 0, KEEP, -1}}, 10},
    {4, {{2, 0, 0, 0}}, 20},
    {5, {{2, 0, 0, 2}}, 20},
    {6, {{EVERY, TOWARD, KEEP, -1}, {2, KEEP, 0, 3}}, 40},
    {7, {{2, 0, 0, 3}}, 20},
    {8, {{3, TOWARD, 0, -1}, {4, AWAY, 0, -1}, {5, 0, -1, -1}, {6, TOWARD, 0, 3}}, 30},
    {9, {{3, AWAY, 0, -1}, {4, 0, 0, -1}, {5, AWAY, 0, -1}}, 20},
    {10, {{2, AWAY, 1, 3}}, 20},
};

int32_t StickFor(int32_t horizontal, int32_t toward) {
  if (horizontal == TOWARD) return toward;
  if (horizontal == AWAY) return -toward;
  return horizontal;
}

class ActionTest : public MirunCpuTest {};

TEST_F(ActionTest, ScriptsWriteTheirStepsAndNothingElse) {
  for (const Script& s : kScripts) {
    for (int32_t facingLeft = 0; facingLeft < 2; ++facingLeft) {
      SCOPED_TRACE(testing::Message() << "action " << s.action << " facingLeft " << facingLeft);
      SetUp();
      cpu().facingLeft = facingLeft;
      cpu().attackLive = 1;  // the running attack is never spent: no chain
      cpu().gauge = 300.0f;
      cpu().cpuAction = s.action;
      const int32_t toward = facingLeft == 0 ? 1 : -1;
      for (int32_t timer = 1; timer < s.endValue; ++timer) {
        SCOPED_TRACE(testing::Message() << "cpuTimer " << timer);
        int32_t h = kPadHorizontal;
        int32_t v = kPadVertical;
        int32_t pressed = -1;
        for (const Write& w : s.writes) {
          if (w.timer != EVERY && w.timer != timer) continue;
          if (w.horizontal != KEEP) h = StickFor(w.horizontal, toward);
          if (w.vertical != KEEP) v = w.vertical;
          if (w.button >= 0) pressed = w.button;
        }
        // Once over a pad with no button held, once with every button held:
        // the CPU only ever presses, never releases.
        for (int32_t padButtons = 0; padButtons < 2; ++padButtons) {
          cpu().cpuTimer = timer;
          Step(padButtons);
          EXPECT_EQ(h, input().horizontal);
          EXPECT_EQ(v, input().vertical);
          for (int32_t b = 0; b < 8; ++b) {
            EXPECT_EQ(b == pressed ? 1 : padButtons, input().buttons[b]) << "button " << b;
          }
          EXPECT_EQ(s.action, cpu().cpuAction);
          EXPECT_EQ(timer + 1 == s.endValue ? 0 : timer + 1, cpu().cpuTimer);
        }
      }
      EXPECT_EQ(0, RollsDrawn()) << "a running action draws no rolls";
    }
  }
}

struct ChainCase {
  int32_t action;
  int32_t timer;
  int32_t attackLive;
  float gauge;
  int32_t actionAfter;
  int32_t timerAfter;
};

TEST_F(ActionTest, ChainsHoldOnlyWhenTheAttackIsSpent) {
  const ChainCase cases[] = {
      // Standing D to D toward: above 5 with the attack spent; D toward is
      // earlier in the pass, so its first step waits for the next call.
      {7, 5, 0, 0.0f, 7, 6},
      {7, 6, 1, 0.0f, 7, 7},
      {7, 6, 0, 0.0f, 6, 1},
      {7, 19, 0, 0.0f, 6, 1},
      // D toward to the super: also a gauge of 150; the super's first step
      // runs in the same call.
      {6, 6, 0, 149.9f, 6, 7},
      {6, 6, 0, 150.0f, 8, 2},
      {6, 5, 0, 300.0f, 6, 6},
      {6, 6, 1, 300.0f, 6, 7},
      {6, 39, 0, 150.0f, 8, 2},
      // No other action chains.
      {4, 6, 0, 300.0f, 4, 7},
      {5, 6, 0, 300.0f, 5, 7},
      {8, 6, 0, 300.0f, 8, 7},
      {9, 6, 0, 300.0f, 9, 7},
      {10, 6, 0, 300.0f, 10, 7},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " cpuTimer " << c.timer
                                    << " attackLive " << c.attackLive << " gauge " << c.gauge);
    SetUp();
    cpu().cpuAction = c.action;
    cpu().cpuTimer = c.timer;
    cpu().attackLive = c.attackLive;
    cpu().gauge = c.gauge;
    Step();
    EXPECT_EQ(c.actionAfter, cpu().cpuAction);
    EXPECT_EQ(c.timerAfter, cpu().cpuTimer);
  }
}

// Standing D with the gauge short of 150: D at cpuTimer 2, the turn to D
// toward at 6, then D toward runs all the way to its end value and a new
// choice follows.
TEST_F(ActionTest, StandingDChainsToDTowardWhichRunsToItsEnd) {
  SetDistance(500);
  cpu().gauge = 149.0f;
  cpu().cpuAction = 7;
  cpu().cpuTimer = 1;
  std::vector<std::string> seen;
  for (int32_t call = 1; call <= 46; ++call) {
    if (call == 46) SeedFor({AtLeast(10), AtLeast(10)});
    Step();
    std::string frame = std::to_string(cpu().cpuAction) + ":" + std::to_string(cpu().cpuTimer) +
                        " h" + std::to_string(input().horizontal) + " v" +
                        std::to_string(input().vertical) + (input().buttons[3] ? " D" : "");
    seen.push_back(frame);
  }
  EXPECT_EQ("7:2 h5 v6", seen[0]);
  EXPECT_EQ("7:3 h0 v0 D", seen[1]);
  EXPECT_EQ("7:6 h5 v6", seen[4]);
  EXPECT_EQ("6:1 h5 v6", seen[5]) << "the chain, without a step of D toward";
  EXPECT_EQ("6:2 h-1 v6", seen[6]);
  EXPECT_EQ("6:3 h-1 v0 D", seen[7]);
  EXPECT_EQ("6:4 h-1 v6", seen[8]);
  EXPECT_EQ("6:39 h-1 v6", seen[43]);
  EXPECT_EQ("6:0 h-1 v6", seen[44]) << "the end value 40";
  EXPECT_EQ("0:2 h-1 v6", seen[45]) << "a new choice the call after the end";
  EXPECT_EQ(2, RollsDrawn());
}

// D toward turning into the super at cpuTimer 6: the super's step for
// cpuTimer 1 runs in the same call and its motion starts two calls later.
TEST_F(ActionTest, DTowardChainsToTheBeamSuperInTheSameCall) {
  cpu().gauge = 150.0f;
  cpu().cpuAction = 6;
  cpu().cpuTimer = 6;
  struct Frame {
    int32_t action;
    int32_t timer;
    int32_t horizontal;
    int32_t vertical;
    int32_t d;
  };
  // The CPU faces left: toward is -1.
  const Frame frames[] = {
      {8, 2, -1, kPadVertical, 0},  // D toward's own every-step write
      {8, 3, kPadHorizontal, kPadVertical, 0},
      {8, 4, -1, 0, 0},
      {8, 5, 1, 0, 0},
      {8, 6, 0, -1, 0},
      {8, 7, -1, 0, 1},
      {8, 8, kPadHorizontal, kPadVertical, 0},
  };
  for (size_t n = 0; n < sizeof frames / sizeof frames[0]; ++n) {
    SCOPED_TRACE(testing::Message() << "call " << n + 1);
    Step();
    EXPECT_EQ(frames[n].action, cpu().cpuAction);
    EXPECT_EQ(frames[n].timer, cpu().cpuTimer);
    EXPECT_EQ(frames[n].horizontal, input().horizontal);
    EXPECT_EQ(frames[n].vertical, input().vertical);
    EXPECT_EQ(frames[n].d, input().buttons[3]);
  }
}

struct GuardCase {
  std::string name;
  int32_t opponentMoveFrame;
  int32_t guardType;
  int32_t ownMoveFrame;
  int32_t airborne;
  int32_t facingLeft;
  int32_t horizontal;
  int32_t vertical;
};

TEST_F(ActionTest, GuardRuleHoldsBackWhileTheOpponentAttacks) {
  const GuardCase cases[] = {
      {"mid attack", 3, 0, 0, 0, 1, 1, 0},
      {"low attack", 3, 1, 0, 0, 1, 1, -1},
      {"high attack, facing right", 1, 2, 0, 0, 0, -1, 0},
      {"low attack, facing right", 1, 1, 0, 0, 0, -1, -1},
      // Otherwise standing D's step stands as written.
      {"opponent idle", 0, 1, 0, 0, 1, 0, 0},
      {"own move running", 3, 1, 2, 0, 1, 0, 0},
      {"in the air", 3, 1, 0, 1, 1, 0, 0},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    opponent().moveFrame = c.opponentMoveFrame;
    opponent().guardType = c.guardType;
    cpu().moveFrame = c.ownMoveFrame;
    cpu().airborne = c.airborne;
    cpu().facingLeft = c.facingLeft;
    cpu().attackLive = 1;
    cpu().cpuAction = 7;  // standing D: neutral stick and D at cpuTimer 2
    cpu().cpuTimer = 2;
    Step();
    EXPECT_EQ(c.horizontal, input().horizontal);
    EXPECT_EQ(c.vertical, input().vertical);
    EXPECT_EQ(1, input().buttons[3]) << "the button pressed this call stays";
  }
}

TEST_F(ActionTest, GuardRuleAlsoWritesBetweenSteps) {
  // Back hop at cpuTimer 1 writes nothing; the guard still sets the stick.
  opponent().moveFrame = 4;
  opponent().guardType = 0;
  cpu().cpuAction = 9;
  cpu().cpuTimer = 1;
  Step();
  EXPECT_EQ(1, input().horizontal);
  EXPECT_EQ(0, input().vertical);
  EXPECT_EQ(2, cpu().cpuTimer);
}

}  // namespace
