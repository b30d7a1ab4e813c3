// Arkel's CPU choosing its next action: the situations, the rolls in their
// order, and how many rolls each choice draws from the shared generator.
#include <cstdint>
#include <string>
#include <vector>

#include "cpu_fixture.h"
#include "fighters/arkel/arkel.h"
#include "platform/kit.h"

namespace {

constexpr RollRange Below(int32_t n) { return {0, n}; }
constexpr RollRange AtLeast(int32_t n) { return {n, 100}; }

struct ChoiceCase {
  std::string name;
  int32_t distance;
  int32_t cpuAirborne;
  int32_t opponentAirborne;
  std::vector<RollRange> rolls;
  int32_t action;
};

class ChoiceTest : public ArkelCpuTest {};

TEST_F(ChoiceTest, SituationAndRollsPickTheAction) {
  const int32_t kFar = 97;  // opponent 288 wide: far above 96
  const int32_t kNear = 96;
  const std::vector<RollRange> kFarNone = {AtLeast(10), AtLeast(10), AtLeast(30), AtLeast(40),
                                           AtLeast(5)};
  const ChoiceCase cases[] = {
      {"far, no roll matches", kFar, 0, 0, kFarNone, 0},
      {"far, walk roll",
       kFar,
       0,
       0,
       {Below(10), AtLeast(10), AtLeast(30), AtLeast(40), AtLeast(5)},
       0},
      {"far, stand", kFar, 0, 0, {kAny, Below(10), AtLeast(30), AtLeast(40), AtLeast(5)}, 1},
      {"far, dash", kFar, 0, 0, {kAny, kAny, Below(30), AtLeast(40), AtLeast(5)}, 2},
      {"far, jump", kFar, 0, 0, {kAny, Below(10), Below(30), Below(40), AtLeast(5)}, 3},
      {"far, arrows win last", kFar, 0, 1, {kAny, kAny, kAny, Below(40), Below(5)}, 5},
      {"far in the air, no roll matches", kFar, 1, 0, {AtLeast(10), AtLeast(10), AtLeast(30)}, 0},
      {"far in the air, stand", kFar, 1, 0, {kAny, Below(10), AtLeast(30)}, 1},
      {"far in the air, dash", kFar, 1, 1, {kAny, kAny, Below(30)}, 2},
      {"near, both grounded", kNear, 0, 0, {AtLeast(10), AtLeast(10)}, 8},
      {"near, standing A", kNear, 0, 0, {Below(10), AtLeast(10)}, 4},
      {"near, crouching A wins last", kNear, 0, 0, {Below(10), Below(10)}, 8},
      {"near, in the air", kNear, 1, 0, {AtLeast(10), AtLeast(10)}, 14},
      {"near, in the air, first roll", kNear, 1, 0, {Below(10), AtLeast(10)}, 14},
      {"near, in the air, motion 5 D", kNear, 1, 0, {kAny, Below(10)}, 15},
      {"near an airborne opponent", kNear, 0, 1, {Below(99)}, 13},
      {"near an airborne opponent, both in the air", kNear, 1, 1, {Below(99)}, 13},
      {"near an airborne opponent, roll 99 keeps the last action", kNear, 0, 1, {AtLeast(99)}, 7},
      {"exactly at the distance", kNear, 0, 0, {AtLeast(10), AtLeast(10)}, 8},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetDistance(c.distance);
    cpu().airborne = c.cpuAirborne;
    opponent().airborne = c.opponentAirborne;
    cpu().cpuAction = 7;  // the previous action
    SeedFor(c.rolls);
    Step();
    EXPECT_EQ(c.action, cpu().cpuAction);
    EXPECT_EQ(static_cast<int32_t>(c.rolls.size()), RollsDrawn());
    // The chosen action takes its first step in the same call.
    EXPECT_EQ(2, cpu().cpuTimer);
  }
}

TEST_F(ChoiceTest, FarIsMeasuredAgainstTheOpponentsWidth) {
  struct Case {
    int32_t opponentWidth;
    int32_t distance;
    bool far;
  };
  const Case cases[] = {{288, 96, false}, {288, 97, true}, {480, 160, false}, {480, 161, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponentWidth << " " << c.distance);
    SetUp();
    opponent().spriteWidth = c.opponentWidth;
    SetDistance(c.distance);
    // Rolls that pick 0 when far and 8 when near.
    SeedFor({AtLeast(10), AtLeast(10), AtLeast(30), AtLeast(40), AtLeast(5)});
    Step();
    EXPECT_EQ(c.far ? 0 : 8, cpu().cpuAction);
    EXPECT_EQ(c.far ? 5 : 2, RollsDrawn());
  }
}

TEST_F(ChoiceTest, DistanceIsTakenBetweenPlayersZeroAndOneForEitherCpu) {
  // The CPU as player 0. Player 0's centre is truncated first: 100.9 + 144
  // gives 244, and 244 - (197.5 + 144) truncates to 97: far (untruncated it
  // would be 96.6, near).
  gFighters[0].cpuControlled = 1;
  gFighters[0].x = 100.9f;
  gFighters[1].x = 197.5f;
  SeedFor({AtLeast(10), AtLeast(10), AtLeast(30), AtLeast(40), AtLeast(5)});
  RunCpuArkel(0);
  EXPECT_EQ(0, gFighters[0].cpuAction);
  EXPECT_EQ(5, RollsDrawn());
}

TEST_F(ChoiceTest, NoChoiceWhileAnActionRuns) {
  cpu().cpuAction = 1;
  cpu().cpuTimer = 4;
  SeedFor({});
  Step();
  EXPECT_EQ(0, RollsDrawn());
  EXPECT_EQ(1, cpu().cpuAction);
  EXPECT_EQ(5, cpu().cpuTimer);
}

TEST_F(ChoiceTest, AnotherCharacterIsLeftAlone) {
  cpu().character = CHARACTER_MIRUN;
  SeedFor({});
  Step();
  EXPECT_EQ(0, RollsDrawn());
  EXPECT_EQ(0, cpu().cpuTimer);
  EXPECT_EQ(kPadHorizontal, input().horizontal);
  EXPECT_EQ(kPadVertical, input().vertical);
}

// A count left by a mirun battle past this character's end value, or an
// action number arkel has none of, must not stall the CPU for good.
TEST_F(ChoiceTest, CountLeftByAnotherCharacterChoosesAgain) {
  struct Case {
    int32_t action;
    int32_t timer;
  };
  const Case cases[] = {{6, 30}, {4, 20}, {1, 10}, {16, 3}, {-4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " timer " << c.timer);
    SetUp();
    cpu().cpuAction = c.action;
    cpu().cpuTimer = c.timer;
    SeedFor({AtLeast(10), AtLeast(10), AtLeast(30), AtLeast(40), AtLeast(5)});
    Step();
    EXPECT_EQ(0, cpu().cpuTimer);
    EXPECT_EQ(kPadHorizontal, input().horizontal) << "no step ran";
    Step();
    EXPECT_EQ(0, cpu().cpuAction) << "far, no roll matches";
    EXPECT_EQ(2, cpu().cpuTimer);
  }
}

}  // namespace
