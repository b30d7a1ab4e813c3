// Mirun's state drawing: which row, tick and image each state draws, the
// offsets' own row and tick, mirroring by facing, and the animation state
// the drawing writes back.
#include <cstdint>
#include <functional>
#include <string>

#include "battle/battle_state.h"
#include "drawing_fixture.h"

namespace {

// Where the image and each offset of a state come from; row -1: offset 0.
struct Source {
  // The tick a value is read at: 5 stands for animTick, 9 for hitStun, 11 for downCounter, and 0
  // for the just-defend images, whose offsets use row -1.
  int32_t row;
  int32_t tick;
};

// One state: set is applied after Base, and the expected frame takes its image from pose and its
// two offsets from dx and dy, which may name another row or tick than the image.
struct StateCase {
  std::string name;
  std::function<void(Fighter&)> set;
  Source pose;
  Source dx;
  Source dy;
};

// The rows the state cases read: 0 to 8 and 11 to 20 for the ground, knock-down, jump, just-defend
// and win rows, and 30 to 38 for the hit reels.
constexpr int32_t kFilledRows[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 30, 31, 32, 33, 34, 35, 36, 37, 38};

class StateDrawingTest : public MirunDrawingTest {
 protected:
  void SetUp() override {
    MirunDrawingTest::SetUp();
    for (int player : {0, 1}) {
      // Each listed row gets images at ticks 0 to 29 and its end marker at tick 30, for both
      // players, so every tick read here (0, 5, 9, 11, 28, 29) lies before the marker.
      for (int32_t row : kFilledRows) FillRow(row, 30, player);
    }
  }
  // animTick 5, hitStun 9 and downCounter 11 are told apart by the tick a
  // value is read at.
  static void Base(Fighter& f) { f.animTick = 5; }
  // Zero for a row -1 source; otherwise the generated dx at the source's own row and tick, so a
  // hit reel can read its image at tick 9 and its offset at tick 5.
  static int32_t OffsetX(Source s) { return s.row < 0 ? 0 : Generated(s.row, s.tick).dx; }
  static int32_t OffsetY(Source s) { return s.row < 0 ? 0 : Generated(s.row, s.tick).dy; }
};

TEST_F(StateDrawingTest, EachStateDrawsItsRowAtItsTicksInBothFacings) {
  // Source for a zero offset, used by the just-defend states.
  const Source none{-1, 0};
  // gKoTimer 201 draws the win row 20 with the idle row's offsets, while 200 still draws plain
  // idle.
  const StateCase cases[] = {
      {"idle", [](Fighter&) {}, {0, 5}, {0, 5}, {0, 5}},
      {"walk forward", [](Fighter& f) { f.walkRelDir = 1; }, {1, 5}, {1, 5}, {1, 5}},
      {"walk back", [](Fighter& f) { f.walkRelDir = -1; }, {2, 5}, {2, 5}, {2, 5}},
      {"crouched", [](Fighter& f) { f.crouchLevel = 4; }, {3, 5}, {3, 5}, {3, 5}},
      {"crouch transition", [](Fighter& f) { f.crouchLevel = 2; }, {4, 5}, {4, 5}, {4, 5}},
      {"standing guard", [](Fighter& f) { f.guardStance = 1; }, {5, 5}, {5, 5}, {5, 5}},
      {"crouching guard", [](Fighter& f) { f.guardStance = 2; }, {6, 5}, {6, 5}, {6, 5}},
      {"knock-down", [](Fighter& f) { f.downCounter = 11; }, {7, 11}, {7, 11}, {7, 11}},
      {"knocked out through a guard",
       [](Fighter& f) {
         // knockdownAnim 1 leaves the drawn row at 7.
         f.downCounter = 11;
         f.knockdownAnim = 1;
       },
       {7, 11},
       {7, 11},
       {7, 11}},
      {"straight jump start", [](Fighter& f) { f.airborne = 1; }, {8, 5}, {8, 5}, {8, 5}},
      {"straight jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.jumpLooping = 1;
       },
       {11, 5},
       {11, 5},
       {11, 5}},
      {"forward jump start",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 1;
       },
       {12, 5},
       {12, 5},
       {12, 5}},
      {"jump out of a dash",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 1;
         // A dash timer turns the forward jump start from row 12 into row 16.
         f.dashTimer = 1000;
       },
       {16, 5},
       {16, 5},
       {16, 5}},
      {"forward jump loop, out of a dash",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 1;
         f.dashTimer = 1000;
         // The loop is row 13 with the dash too, the same row the plain forward jump start turns
         // into.
         f.jumpLooping = 1;
       },
       {13, 5},
       {13, 5},
       {13, 5}},
      {"back jump start",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = -1;
       },
       {14, 5},
       {14, 5},
       {14, 5}},
      {"back jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = -1;
         f.jumpLooping = 1;
       },
       {15, 5},
       {15, 5},
       {15, 5}},
      {"win pose", [](Fighter&) { gKoTimer = 201; }, {20, 5}, {0, 5}, {0, 5}},
      {"KO sequence before the win pose", [](Fighter&) { gKoTimer = 200; }, {0, 5}, {0, 5}, {0, 5}},
      {"just-defend standing", [](Fighter& f) { f.justDefendTimer = 3; }, {17, 0}, none, none},
      {"just-defend crouching",
       [](Fighter& f) {
         // Crouching with guard 2 on the ground picks the crouching just-defend row 18.
         f.justDefendTimer = 3;
         f.crouching = 1;
         f.guardStance = 2;
       },
       {18, 0},
       none,
       none},
      {"just-defend in the air, whatever the guard",
       [](Fighter& f) {
         // In the air row 19 is drawn even with crouching set and a standing guard.
         f.justDefendTimer = 3;
         f.airborne = 1;
         f.crouching = 1;
         f.guardStance = 1;
       },
       {19, 0},
       none,
       none},
      // The first state that applies is drawn.
      {"hit stun over knock-down and guard",
       [](Fighter& f) {
         // Hit stun wins over all three; reaction 2 standing reads row 33, with the image at the
         // stun's tick 9 and the offsets at animTick 5.
         f.hitStun = 9;
         f.downCounter = 11;
         f.guardStance = 1;
         f.hitReaction = 2;
       },
       {33, 9},
       {33, 5},
       {33, 5}},
      {"knock-down over guard",
       [](Fighter& f) {
         // downCounter wins over justDefendTimer, so row 7 at tick 11 is drawn rather than a
         // just-defend image.
         f.downCounter = 11;
         f.justDefendTimer = 2;
       },
       {7, 11},
       {7, 11},
       {7, 11}},
      {"guard over jump",
       [](Fighter& f) {
         f.guardStance = 1;
         f.airborne = 1;
       },
       {5, 5},
       {5, 5},
       {5, 5}},
      {"jump over crouch",
       [](Fighter& f) {
         f.airborne = 1;
         f.crouchLevel = 4;
       },
       {8, 5},
       {8, 5},
       {8, 5}},
      {"crouch over walking",
       [](Fighter& f) {
         f.crouchLevel = 4;
         f.walkRelDir = 1;
       },
       {3, 5},
       {3, 5},
       {3, 5}},
  };
  // Each case runs for both players; gKoTimer is global and set by the win cases, so it is cleared
  // first, and the fighter is restored afterwards so no field leaks into the next case.
  for (const StateCase& c : cases) {
    for (int player : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.name << ", player " << player);
      gKoTimer = 0;
      Fighter& f = fighter(player);
      const Fighter start = f;
      Base(f);
      c.set(f);
      EXPECT_EQ(
          Expected(Generated(c.pose.row, c.pose.tick).pose, OffsetX(c.dx), OffsetY(c.dy), player),
          DrawOnce(player));
      // No row ends before tick 30, so drawing must leave animTick at 5.
      EXPECT_EQ(5, f.animTick) << "no end marker reached";
      f = start;
    }
  }
}

TEST_F(StateDrawingTest, HitReelsTakeTheImageAtTheStunAndTheOffsetsAtTheTick) {
  struct Case {
    int32_t reaction;
    int32_t standingRow;
    int32_t crouchingRow;
  };
  // Reaction r reads standingRow when standing and crouchingRow when crouched; neighbouring
  // reactions share a crouching row, e.g. 0 and 1 both give 31.
  const Case cases[] = {{0, 30, 31}, {1, 32, 31}, {2, 33, 34},
                        {3, 35, 34}, {4, 36, 37}, {5, 38, 37}};
  for (const Case& c : cases) {
    for (int32_t crouching : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "reaction " << c.reaction << " crouching " << crouching);
      Fighter& f = fighter();
      f.animTick = 5;
      f.hitStun = 9;
      f.hitReaction = c.reaction;
      f.crouching = crouching;
      const int32_t row = crouching ? c.crouchingRow : c.standingRow;
      // Image from the stun's tick 9, offsets from animTick 5, for player 0.
      EXPECT_EQ(Expected(Generated(row, 9).pose, Generated(row, 5).dx, Generated(row, 5).dy),
                DrawOnce());
    }
  }
}

TEST_F(StateDrawingTest, AirborneHitStunDrawsFixedImagesByVerticalSpeed) {
  struct Case {
    float vy;
    int32_t animTick;
    int32_t pose;
  };
  // vy above 1 gives 66 and vy from 1 down to just above -1 gives 67; at -1 and below animTick
  // chooses, the cases fitting 68 and 69 taking turns every four ticks (0, 3, 8 give 68; 4, 7, 12
  // give 69).
  const Case cases[] = {
      {5.0f, 0, 66},   {1.0001f, 4, 66}, {1.0f, 0, 67},   {0.0f, 4, 67},
      {-0.99f, 0, 67}, {-1.0f, 0, 68},   {-1.0f, 3, 68},  {-1.0f, 4, 69},
      {-5.0f, 7, 69},  {-5.0f, 8, 68},   {-5.0f, 12, 69},
  };
  for (const Case& c : cases) {
    for (int player : {0, 1}) {
      SCOPED_TRACE(testing::Message()
                   << "vy " << c.vy << " animTick " << c.animTick << " player " << player);
      Fighter& f = fighter(player);
      f.hitStun = 9;
      f.airborne = 1;
      // The air images come before the reaction: even a thrown reaction.
      f.hitReaction = 100;
      f.vy = c.vy;
      f.animTick = c.animTick;
      // Air images draw with zero offsets, mirrored by facing like the others.
      EXPECT_EQ(Expected(c.pose, 0, 0, player), DrawOnce(player));
      // The fixed air images leave animTick untouched.
      EXPECT_EQ(c.animTick, f.animTick);
    }
  }
}

TEST_F(StateDrawingTest, StatesWithoutAnImageDrawNothing) {
  // Each case names a state with no image; the empty sources are never read.
  const StateCase cases[] = {
      {"an arkel fighter", [](Fighter& f) { f.character = 0; }, {}, {}, {}},
      {"thrown (reaction 100)",
       [](Fighter& f) {
         f.hitStun = 9;
         f.hitReaction = 100;
       },
       {},
       {},
       {}},
      {"crouching with reaction 6",
       [](Fighter& f) {
         f.hitStun = 9;
         f.crouching = 1;
         f.hitReaction = 6;
       },
       {},
       {},
       {}},
      {"guard stance 3", [](Fighter& f) { f.guardStance = 3; }, {}, {}, {}},
      {"jump sideways (walkRelDir 2)",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 2;
       },
       {},
       {},
       {}},
      {"walkRelDir 2 on the ground", [](Fighter& f) { f.walkRelDir = 2; }, {}, {}, {}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fighter& f = fighter();
    const Fighter start = f;
    f.animTick = 5;
    c.set(f);
    // nullopt means nothing was drawn for player 0.
    EXPECT_EQ(std::nullopt, DrawOnce());
    f = start;
  }
}

// Loops: the drawing sets animTick back at a row's end marker and draws the
// row's first tick in the same frame.
TEST_F(StateDrawingTest, LoopingRowsStartOverAtTheirEndMarker) {
  struct Case {
    std::string name;
    std::function<void(Fighter&)> set;
    int32_t row;
  };
  const Case cases[] = {
      {"idle", [](Fighter&) {}, 0},
      {"walk forward", [](Fighter& f) { f.walkRelDir = 1; }, 1},
      {"walk back", [](Fighter& f) { f.walkRelDir = -1; }, 2},
      {"crouched", [](Fighter& f) { f.crouchLevel = 4; }, 3},
      {"crouch transition", [](Fighter& f) { f.crouchLevel = 1; }, 4},
      {"standing guard", [](Fighter& f) { f.guardStance = 1; }, 5},
      {"crouching guard", [](Fighter& f) { f.guardStance = 2; }, 6},
      {"straight jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.jumpLooping = 1;
       },
       11},
      {"back jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = -1;
         f.jumpLooping = 1;
       },
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fighter& f = fighter();
    const Fighter start = f;
    c.set(f);
    // The row's end marker moves to tick 40; animTick 40 reads it, goes back to 0 and draws tick 0
    // in the same frame.
    FillRow(c.row, 40);
    f.animTick = 40;
    EXPECT_EQ(Expected(Generated(c.row, 0).pose, Generated(c.row, 0).dx, Generated(c.row, 0).dy),
              DrawOnce());
    EXPECT_EQ(0, f.animTick);
    f = start;
  }
}

// Idle starts over at any negative pose; the other loops only at -1, so a
// walk row holding -2 draws nothing and keeps its tick.
TEST_F(StateDrawingTest, OnlyIdleStartsOverAtAnyNegativePose) {
  SetTick(0, 12, {-2, 0, 0});
  fighter().animTick = 12;
  EXPECT_EQ(Expected(Generated(0, 0).pose, Generated(0, 0).dx, Generated(0, 0).dy), DrawOnce());
  EXPECT_EQ(0, fighter().animTick);

  // With walkRelDir 1 the fighter reads row 1, where -2 is not a restart marker, so nothing is
  // drawn and animTick stays at 12.
  SetTick(1, 12, {-2, 0, 0});
  fighter().walkRelDir = 1;
  fighter().animTick = 12;
  EXPECT_EQ(std::nullopt, DrawOnce());
  EXPECT_EQ(12, fighter().animTick);
}

TEST_F(StateDrawingTest, JumpStartTurnsToTheLoopAfterItsLastImage) {
  Fighter& f = fighter();
  f.airborne = 1;
  f.walkRelDir = 1;
  // Tick 28 is an ordinary image, so jumpLooping stays 0.
  f.animTick = 28;
  EXPECT_EQ(Expected(Generated(12, 28).pose, Generated(12, 28).dx, Generated(12, 28).dy),
            DrawOnce());
  EXPECT_EQ(0, f.jumpLooping);
  // Tick 30 is the end marker: the last image (29) is still drawn.
  f.animTick = 29;
  EXPECT_EQ(Expected(Generated(12, 29).pose, Generated(12, 29).dx, Generated(12, 29).dy),
            DrawOnce());
  EXPECT_EQ(1, f.jumpLooping);
  EXPECT_EQ(29, f.animTick);
  // The next frame draws the loop, starting it over at its own marker.
  f.animTick = 30;
  EXPECT_EQ(Expected(Generated(13, 0).pose, Generated(13, 0).dx, Generated(13, 0).dy), DrawOnce());
  EXPECT_EQ(0, f.animTick);
}

// The winner after a KO with row 20 ending at tick 10: ticks 7, 8, 9 repeat,
// with the idle row's offsets, frame after frame as the update counts on.
TEST_F(StateDrawingTest, WinPoseRepeatsItsLastThreeTicks) {
  // 202 is past the 201 that starts the win pose; row 20 is filled for player 1 only, with its
  // marker at tick 10.
  gKoTimer = 202;
  FillRow(20, 10, 1);
  Fighter& f = fighter(1);
  f.animTick = 8;
  // Drawing at animTick 10 reads the marker, steps back three to 7 and draws tick 7, so the shown
  // ticks run 8, 9, 7, 8, 9, 7.
  const int32_t shown[] = {8, 9, 7, 8, 9, 7};
  for (int32_t tick : shown) {
    SCOPED_TRACE(testing::Message() << "animTick " << f.animTick);
    EXPECT_EQ(Expected(Generated(20, tick).pose, Generated(0, tick).dx, Generated(0, tick).dy, 1),
              DrawOnce(1));
    EXPECT_EQ(tick, f.animTick);
    ++f.animTick;  // the fighter's update
  }
}

TEST_F(StateDrawingTest, ShortWinPoseNeverStepsBelowItsFirstTick) {
  gKoTimer = 250;
  // Marker at tick 2: stepping back three from 2 would give -1, so the tick is held at 0 and tick
  // 0 is drawn.
  FillRow(20, 2);
  fighter().animTick = 2;
  EXPECT_EQ(Expected(Generated(20, 0).pose, Generated(0, 0).dx, Generated(0, 0).dy), DrawOnce());
  EXPECT_EQ(0, fighter().animTick);

  // An empty win row: nothing to draw, and the tick stays at 0.
  FillRow(20, 0);
  fighter().animTick = 0;
  EXPECT_EQ(std::nullopt, DrawOnce());
  EXPECT_EQ(0, fighter().animTick);
  EXPECT_EQ(std::nullopt, DrawOnce());
  EXPECT_EQ(0, fighter().animTick);
  // A negative tick is also brought back to 0.
  fighter().animTick = -7;
  EXPECT_EQ(std::nullopt, DrawOnce());
  EXPECT_EQ(0, fighter().animTick);
}

}  // namespace
