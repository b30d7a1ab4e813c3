// Arkel's CPU running its actions: each script's input per cpuTimer value,
// the end values, the chains and the guard rule.
#include <cstdint>
#include <string>
#include <vector>

#include "cpu_fixture.h"
#include "fighters/arkel/arkel.h"

namespace {

// Symbolic stick values of the expectations, resolved by the CPU's facing.
constexpr int32_t PAD = 100;     // left as the pad gave it
constexpr int32_t TOWARD = 101;  // toward the way the fighter faces
constexpr int32_t AWAY = 102;
constexpr int32_t NONE = -1;  // no button
constexpr int32_t A = 0, B = 1, C = 2, D = 3;
constexpr int32_t EVERY = 0;  // the step is written at every cpuTimer value

struct Written {
  int32_t timer;
  int32_t horizontal;
  int32_t vertical;
  int32_t button;
};

struct Script {
  int32_t action;
  int32_t endValue;
  std::vector<Written> steps;
};

class ActionTest : public ArkelCpuTest {
 protected:
  int32_t Resolve(int32_t value, bool horizontal) const {
    const int32_t toward = gFighters[kCpu].facingLeft == 0 ? 1 : -1;
    if (value == PAD) return horizontal ? kPadHorizontal : kPadVertical;
    if (value == TOWARD) return toward;
    if (value == AWAY) return -toward;
    return value;
  }
  // The input written by the call just made, against what was expected.
  void ExpectInput(int32_t horizontal, int32_t vertical, int32_t button) {
    EXPECT_EQ(Resolve(horizontal, true), input().horizontal);
    EXPECT_EQ(Resolve(vertical, false), input().vertical);
    for (int32_t b = 0; b < 8; ++b) EXPECT_EQ(b == button ? 1 : 0, input().buttons[b]) << b;
  }
};

TEST_F(ActionTest, ScriptsWriteTheirStepsAndEndAtTheirEndValue) {
  const Script scripts[] = {
      {0, 10, {{EVERY, TOWARD, PAD, NONE}}},
      {1, 10, {{EVERY, 0, PAD, NONE}}},
      {2, 10, {{1, TOWARD, PAD, NONE}, {2, 0, PAD, NONE}, {3, TOWARD, PAD, NONE}}},
      {3,
       10,
       {{1, TOWARD, 1, NONE}, {5, TOWARD, PAD, NONE}, {6, 0, PAD, NONE}, {7, TOWARD, PAD, NONE}}},
      {4, 20, {{2, 0, 0, A}}},
      {5, 60, {{2, AWAY, 0, NONE}, {3, 0, -1, NONE}, {4, TOWARD, 0, D}}},
      {6, 20, {{3, 0, 0, B}}},
      {7, 30, {{3, 0, 0, C}}},
      {8, 20, {{2, 0, -1, A}}},
      {9, 20, {{3, 0, -1, B}}},
      {10, 30, {{3, 0, -1, C}}},
      {11, 30, {{3, 0, -1, D}}},
      {12, 30, {{3, 0, -1, NONE}, {4, TOWARD, 0, NONE}, {5, 0, -1, NONE}, {6, TOWARD, 0, D}}},
      {13, 30, {{3, TOWARD, 0, NONE}, {4, 0, -1, NONE}, {5, TOWARD, -1, C}}},
      {14, 30, {{3, TOWARD, 1, NONE}, {6, PAD, PAD, C}}},
      {15, 30, {{3, AWAY, 0, NONE}, {4, 0, -1, NONE}, {5, TOWARD, 0, D}}},
  };
  for (int32_t facingLeft : {1, 0}) {
    for (const Script& s : scripts) {
      SCOPED_TRACE(testing::Message() << "action " << s.action << " facingLeft " << facingLeft);
      SetUp();
      cpu().facingLeft = facingLeft;
      cpu().attackLive = 1;  // the running attack is never spent: no chain
      cpu().cpuAction = s.action;
      cpu().cpuTimer = 1;
      for (int32_t timer = 1; timer < s.endValue; ++timer) {
        SCOPED_TRACE(testing::Message() << "cpuTimer " << timer);
        Step();
        Written expected{timer, PAD, PAD, NONE};
        for (const Written& w : s.steps) {
          if (w.timer == EVERY || w.timer == timer) expected = w;
        }
        ExpectInput(expected.horizontal, expected.vertical, expected.button);
        EXPECT_EQ(s.action, cpu().cpuAction);
        EXPECT_EQ(timer + 1 == s.endValue ? 0 : timer + 1, cpu().cpuTimer);
      }
    }
  }
}

// Standing A into B into C into the three arrows, one call per frame, with
// each attack spent and cancellable as soon as the chain looks.
TEST_F(ActionTest, StandingComboChainsFrameByFrame) {
  struct Call {
    int32_t action;  // after the call
    int32_t timer;
    int32_t horizontal;
    int32_t vertical;
    int32_t button;
  };
  const Call calls[] =
      {
          {4, 2, PAD, PAD, NONE}, {4, 3, 0, 0, A},
          {6, 2, PAD, PAD, NONE},  // the A move has not started: chains at once, B's first step
          {6, 3, PAD, PAD, NONE}, {6, 4, 0, 0, B},
          {6, 5, PAD, PAD, NONE}, {6, 6, PAD, PAD, NONE},
          {7, 2, PAD, PAD, NONE},  // C's first step in the same call
          {7, 3, PAD, PAD, NONE}, {7, 4, 0, 0, C},
          {7, 5, PAD, PAD, NONE}, {7, 6, PAD, PAD, NONE},
          {5, 1, PAD, PAD, NONE},  // a lower number waits a call
          {5, 2, PAD, PAD, NONE}, {5, 3, AWAY, 0, NONE},
          {5, 4, 0, -1, NONE},    {5, 5, TOWARD, 0, D},
      };
  cpu().cpuAction = 4;
  cpu().cpuTimer = 1;
  for (size_t n = 0; n < std::size(calls); ++n) {
    SCOPED_TRACE(testing::Message() << "call " << n + 1);
    Step();
    EXPECT_EQ(calls[n].action, cpu().cpuAction);
    EXPECT_EQ(calls[n].timer, cpu().cpuTimer);
    ExpectInput(calls[n].horizontal, calls[n].vertical, calls[n].button);
  }
}

TEST_F(ActionTest, ChainConditions) {
  struct Case {
    std::string name;
    int32_t action;
    int32_t timer;
    int32_t attackLive;
    int32_t cancelFrame;
    int32_t moveFrame;
    int32_t actionAfter;
    int32_t timerAfter;
  };
  const Case cases[] = {
      {"free chain waits for its step", 4, 2, 0, -1, 0, 4, 3},
      {"free chain", 4, 3, 0, -1, 0, 6, 2},
      {"free chain ignores the cancel frame", 4, 3, 0, 20, 3, 6, 2},
      {"free chain waits while the attack is live", 4, 3, 1, -1, 0, 4, 4},
      {"cancel chain waits for its step", 6, 5, 0, -1, 0, 6, 6},
      {"cancel chain", 6, 6, 0, -1, 0, 7, 2},
      {"cancel chain at the cancel frame", 6, 6, 0, 8, 8, 7, 2},
      {"cancel chain before the cancel frame", 6, 6, 0, 9, 8, 6, 7},
      {"cancel chain while the attack is live", 6, 6, 1, -1, 0, 6, 7},
      {"standing C to the arrows waits a call", 7, 6, 0, -1, 0, 5, 1},
      {"crouching A", 8, 3, 0, -1, 0, 9, 2},
      {"crouching B", 9, 6, 0, -1, 0, 10, 2},
      {"crouching C", 10, 6, 0, -1, 0, 11, 2},
      {"air C waits for its step", 14, 8, 0, -1, 0, 14, 9},
      {"air C", 14, 9, 0, -1, 0, 15, 2},
      {"air C before the cancel frame", 14, 9, 0, 12, 10, 14, 10},
      {"arrows have no chain", 5, 30, 0, -1, 0, 5, 31},
      {"the super has no chain", 12, 10, 0, -1, 0, 12, 11},
      {"a chain action still ends", 7, 29, 1, -1, 0, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    cpu().cpuAction = c.action;
    cpu().cpuTimer = c.timer;
    cpu().attackLive = c.attackLive;
    cpu().cancelFrame = c.cancelFrame;
    cpu().moveFrame = c.moveFrame;
    Step();
    EXPECT_EQ(c.actionAfter, cpu().cpuAction);
    EXPECT_EQ(c.timerAfter, cpu().cpuTimer);
  }
}

TEST_F(ActionTest, CrouchingDFollowUpByOpponentAndGauge) {
  struct Case {
    int32_t opponentHitStun;
    float gauge;
    int32_t followUp;
  };
  const Case cases[] = {
      {0, 300.0f, 14},                   // the opponent is free: jump in with air C
      {1, 0.0f, 13},   {5, 100.0f, 13},  // no bar to spare: the rising attack
      {5, 100.5f, 12}, {5, 150.0f, 12},  // the super
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponentHitStun << " " << c.gauge);
    SetUp();
    opponent().hitStun = c.opponentHitStun;
    cpu().gauge = c.gauge;
    cpu().cpuAction = 11;
    cpu().cpuTimer = 6;
    Step();
    EXPECT_EQ(c.followUp, cpu().cpuAction);
    EXPECT_EQ(2, cpu().cpuTimer) << "the follow-up's first step runs in the same call";
  }
}

TEST_F(ActionTest, GuardRuleHoldsBackWhileTheOpponentAttacks) {
  struct Case {
    std::string name;
    int32_t opponentMoveFrame;
    int32_t ownMoveFrame;
    int32_t airborne;
    int32_t guardType;
    int32_t facingLeft;
    bool guards;
    int32_t vertical;
  };
  const Case cases[] = {
      {"mid attack", 4, 0, 0, 0, 1, true, 0},
      {"low attack", 4, 0, 0, 1, 1, true, -1},
      {"high attack", 4, 0, 0, 2, 1, true, 0},
      {"unblockable", 4, 0, 0, 4, 1, true, 0},
      {"low attack facing right", 1, 0, 0, 1, 0, true, -1},
      {"opponent idle", 0, 0, 0, 1, 1, false, 0},
      {"own move running", 4, 2, 0, 1, 1, false, 0},
      {"in the air", 4, 0, 1, 1, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    opponent().moveFrame = c.opponentMoveFrame;
    opponent().guardType = c.guardType;
    cpu().moveFrame = c.ownMoveFrame;
    cpu().airborne = c.airborne;
    cpu().facingLeft = c.facingLeft;
    cpu().attackLive = 1;
    // Standing A's press step: neutral stick and A.
    cpu().cpuAction = 4;
    cpu().cpuTimer = 2;
    Step();
    // The press made in this call stays whatever the stick becomes.
    ExpectInput(c.guards ? AWAY : 0, c.vertical, A);
  }
}

TEST_F(ActionTest, GuardRuleOverridesEveryStepOfAnAction) {
  opponent().moveFrame = 3;
  opponent().guardType = 1;
  cpu().cpuAction = 0;  // walk toward
  cpu().cpuTimer = 1;
  for (int32_t call = 0; call < 5; ++call) {
    Step();
    ExpectInput(AWAY, -1, NONE);
  }
}

}  // namespace
