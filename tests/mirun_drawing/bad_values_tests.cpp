// Values from the animation file, the handle table or the fighter record
// that name nothing: the drawing reads nothing outside its tables and draws
// nothing for them.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "battle/battle_state.h"
#include "battle/resources.h"
#include "drawing_fixture.h"
#include "fighters/mirun/mirun.h"
#include "platform/testing.h"

namespace {

class BadValuesTest : public MirunDrawingTest {
 protected:
  void SetUp() override {
    MirunDrawingTest::SetUp();
    for (int32_t row : {0, 1, 7, 12, 20, 30, 100, 114}) FillRow(row, 30);
  }
};

TEST_F(BadValuesTest, ValuesNamingNoImageDrawNothing) {
  struct Case {
    std::string name;
    std::function<void(Fighter&)> set;
  };
  const Case cases[] = {
      {"pose 500 on the idle row",
       [](Fighter& f) {
         SetTick(0, 4, {500, 0, 0});
         f.animTick = 4;
       }},
      {"pose INT32_MIN on a walk row",
       [](Fighter& f) {
         SetTick(1, 4, {INT32_MIN, 0, 0});
         f.walkRelDir = 1;
         f.animTick = 4;
       }},
      {"hit reel past the table's end", [](Fighter& f) { f.hitStun = 1 << 30; }},
      {"knock-down before the table's start", [](Fighter& f) { f.downCounter = -100000; }},
      {"move frame past the table's end",
       [](Fighter& f) {
         f.moveId = 0;
         f.moveFrame = INT32_MAX;
       }},
      {"doubled move frame before the table's start",
       [](Fighter& f) {
         f.moveId = 9;
         f.moveFrame = INT32_MIN;
       }},
      {"jump start at the largest tick",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 1;
         f.animTick = INT32_MAX;
       }},
      {"win pose at the smallest tick",
       [](Fighter& f) {
         gKoTimer = 300;
         SetTick(20, 0, {-1, 0, 0});
         f.animTick = INT32_MIN;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.set(fighter());
    EXPECT_EQ(std::nullopt, DrawOnce());
  }
}

TEST_F(BadValuesTest, JumpStartAtTheLargestTickEndsTheStartAnimation) {
  fighter().airborne = 1;
  fighter().animTick = INT32_MAX;
  EXPECT_EQ(std::nullopt, DrawOnce());
  EXPECT_EQ(1, fighter().jumpLooping);
}

TEST_F(BadValuesTest, PlayersOutsideZeroAndOneDrawNothing) {
  for (int player : {-1, 2, INT_MAX}) {
    kit::testing::ClearDrawLog();
    DrawFighterMirun(player);
    EXPECT_TRUE(kit::testing::DrawLog().empty()) << player;
  }
}

// Offsets at the limit the table reader keeps values to: the rectangle is
// still exact, with no overflow.
TEST_F(BadValuesTest, HugeOffsetsStayWithinTheTableLimit) {
  SetTick(0, 4, {12, INT32_MAX, INT32_MIN});
  fighter().animTick = 4;
  EXPECT_EQ(Expected(12, 1 << 24, -(1 << 24)), DrawOnce());
}

// A pose of a sheet that failed to load: its -1 reaches the kit, which draws
// nothing.
TEST_F(BadValuesTest, AMissingSheetReachesTheKitAsNoImage) {
  gFighterSprites[0][Generated(0, 4).pose] = -1;
  fighter().animTick = 4;
  const auto drawn = DrawOnce();
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(-1, drawn->graph);
  EXPECT_EQ(-1, kit::testing::DrawLog().back().result);
}

}  // namespace
