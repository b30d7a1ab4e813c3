// Mirun's CPU choosing its next action: the situations, the rolls in their
// order, and how many rolls each choice draws from the shared generator.
#include <cstdint>
#include <string>
#include <vector>

#include "cpu_fixture.h"
#include "fighters/mirun/mirun.h"
#include "platform/kit.h"

namespace {

struct ChoiceCase {
  std::string name;
  int32_t distance;
  int32_t cpuAirborne;
  int32_t opponentAirborne;
  std::vector<RollRange> rolls;
  int32_t action;
};

class ChoiceTest : public MirunCpuTest {};

TEST_F(ChoiceTest, SituationAndRollsPickTheAction) {
  const int32_t kFar = 241;  // mirun is 480 wide: far above 240
  const int32_t kNear = 240;
  const int32_t kPrevious = 4;
  const ChoiceCase cases[] = {
      {"far, no roll matches", kFar, 0, 0, {AtLeast(10), AtLeast(10)}, 0},
      {"far, walk roll", kFar, 0, 0, {Below(10), AtLeast(10)}, 0},
      {"far, stand wins last", kFar, 0, 0, {Below(10), Below(10)}, 1},
      {"far in the air, stand", kFar, 1, 1, {kAny, Below(10)}, 1},
      {"near, no roll matches", kNear, 0, 0, {AtLeast(10), AtLeast(20), AtLeast(10)}, 7},
      {"near, standing A", kNear, 0, 0, {Below(10), AtLeast(20), AtLeast(10)}, 4},
      {"near, standing C", kNear, 0, 0, {Below(10), {10, 20}, AtLeast(10)}, 5},
      {"near, standing D wins last", kNear, 0, 0, {Below(10), Below(20), Below(10)}, 7},
      {"near, in the air: the previous action again", kNear, 1, 0, {}, kPrevious},
      {"near an airborne opponent, no roll matches: the previous action",
       kNear,
       0,
       1,
       {AtLeast(40), AtLeast(40), AtLeast(40)},
       kPrevious},
      {"near an airborne opponent, standing D",
       kNear,
       0,
       1,
       {Below(40), AtLeast(40), AtLeast(40)},
       7},
      {"near an airborne opponent, back hop", kNear, 0, 1, {kAny, {30, 40}, AtLeast(40)}, 9},
      {"near an airborne opponent, jump away wins last", kNear, 1, 1, {kAny, kAny, Below(40)}, 10},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    cpu().airborne = c.cpuAirborne;
    opponent().airborne = c.opponentAirborne;
    opponent().spriteWidth = 288;  // far is judged against the CPU's own width
    SetDistance(c.distance);
    cpu().cpuAction = kPrevious;
    SeedFor(c.rolls);
    Step();
    EXPECT_EQ(c.action, cpu().cpuAction);
    EXPECT_EQ(static_cast<int32_t>(c.rolls.size()), RollsDrawn());
    // The chosen action takes its first step in the same call.
    EXPECT_EQ(2, cpu().cpuTimer);
  }
}

TEST_F(ChoiceTest, ChoiceComesOnlyWhenTheCountIsZero) {
  cpu().cpuAction = 1;
  for (int32_t timer = 1; timer < 10; ++timer) {
    cpu().cpuTimer = timer;
    SeedFor({});
    Step();
    EXPECT_EQ(1, cpu().cpuAction);
    EXPECT_EQ(0, RollsDrawn()) << "cpuTimer " << timer;
  }
  EXPECT_EQ(0, cpu().cpuTimer) << "stand ends at 10";
  SeedFor({AtLeast(10), AtLeast(10)});
  Step();
  EXPECT_EQ(0, cpu().cpuAction);
  EXPECT_EQ(2, RollsDrawn());
}

TEST_F(ChoiceTest, DistanceIsTakenBetweenCentresWhicheverPlayerIsTheCpu) {
  // Player 0 as the CPU, to the left facing right: the distance and the far
  // test are the same, toward is +1.
  SetDistance(241);
  Fighter& f = gFighters[0];
  f.cpuControlled = 1;
  SeedFor({AtLeast(10), AtLeast(10)});
  gPlayerInput[0] = {};
  RunCpuMirun(0);
  EXPECT_EQ(0, f.cpuAction);
  EXPECT_EQ(1, gPlayerInput[0].horizontal);
  EXPECT_EQ(2, RollsDrawn());

  SetUp();
  SetDistance(240);
  gFighters[0].cpuControlled = 1;
  SeedFor({AtLeast(10), AtLeast(20), AtLeast(10)});
  RunCpuMirun(0);
  EXPECT_EQ(7, gFighters[0].cpuAction);
  EXPECT_EQ(3, RollsDrawn());
}

TEST_F(ChoiceTest, AnArkelFighterIsLeftAlone) {
  cpu().character = CHARACTER_ARKEL;
  cpu().cpuAction = 9;
  cpu().cpuTimer = 0;
  opponent().moveFrame = 5;  // the guard rule would write the stick
  SeedFor({});
  Step(1);
  EXPECT_EQ(9, cpu().cpuAction);
  EXPECT_EQ(0, cpu().cpuTimer);
  EXPECT_EQ(0, RollsDrawn());
  EXPECT_EQ(kPadHorizontal, input().horizontal);
  EXPECT_EQ(kPadVertical, input().vertical);
}

// A count carried over from an arkel battle that mirun's actions cannot
// finish starts a new choice instead of leaving the CPU stuck.
TEST_F(ChoiceTest, StrandedCountFromAnotherCharacterStartsANewChoice) {
  struct Case {
    int32_t action;
    int32_t timer;
  };
  const Case cases[] = {{12, 5}, {2, 1}, {15, 29}, {5, 30}, {10, 25}, {-1, 3}, {40, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " cpuTimer " << c.timer);
    SetUp();
    SetDistance(500);
    cpu().cpuAction = c.action;
    cpu().cpuTimer = c.timer;
    SeedFor({AtLeast(10), AtLeast(10)});
    Step();
    EXPECT_EQ(0, cpu().cpuTimer);
    EXPECT_EQ(kPadHorizontal, input().horizontal) << "no step is taken";
    Step();
    EXPECT_EQ(0, cpu().cpuAction);
    EXPECT_EQ(2, cpu().cpuTimer);
    EXPECT_EQ(2, RollsDrawn());
  }
}

}  // namespace
