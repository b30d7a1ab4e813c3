// Arkel's state drawing: which animation, tick and image each state draws,
// the offsets' own row and tick, mirroring, and the animation state the
// drawing writes back.
#include <cstdint>
#include <functional>
#include <string>

#include "battle/battle_state.h"
#include "drawing_fixture.h"

namespace {

// Where the image and each offset of a state come from.
struct Source {
  // Row of the animation table and the tick it is read at.
  int32_t row;
  int32_t tick;
};

// set puts the fighter into the state on top of Base; pose, dx and dy each name the row and tick
// their value must come from.
struct StateCase {
  std::string name;
  std::function<void(Fighter&)> set;
  Source pose;
  Source dx;
  Source dy;
};

// animTick 5, hitStun 9 and downCounter 11 are told apart by the tick a
// value is read at.
void Base(Fighter& f) { f.animTick = 5; }

class StateDrawingTest : public ArkelDrawingTest {};

TEST_F(StateDrawingTest, EachStateDrawsItsAnimationAtItsTicks) {
  const StateCase cases[] = {
      {"idle", [](Fighter&) {}, {0, 5}, {0, 5}, {0, 5}},
      {"walk forward", [](Fighter& f) { f.walkRelDir = 1; }, {1, 5}, {1, 5}, {1, 5}},
      {"walk back", [](Fighter& f) { f.walkRelDir = -1; }, {2, 5}, {2, 5}, {2, 5}},
      {"crouched",
       [](Fighter& f) {
         // crouchLevel 4 selects the crouched loop, row 3; a lower level such as 2 draws crouching
         // down, row 4.
         f.crouchLevel = 4;
         f.crouching = 1;
       },
       {3, 5},
       {3, 5},
       {3, 5}},
      {"crouching down", [](Fighter& f) { f.crouchLevel = 2; }, {4, 5}, {4, 5}, {4, 5}},
      {"standing guard", [](Fighter& f) { f.guardStance = 1; }, {5, 5}, {5, 5}, {5, 5}},
      {"crouching guard",
       [](Fighter& f) {
         // guardStance 2 with crouchLevel 4 is the crouching guard, row 6; guardStance 1 is the
         // standing guard, row 5.
         f.guardStance = 2;
         f.crouchLevel = 4;
       },
       {6, 5},
       {6, 5},
       {6, 5}},
      {"knock-down", [](Fighter& f) { f.downCounter = 11; }, {7, 11}, {7, 5}, {7, 5}},
      {"KO from standing guard",
       [](Fighter& f) {
         // The pose and dy come from row 21 at downCounter, but dx from idle row 0, also at
         // downCounter; knockdownAnim 2 does the same with row 22.
         f.downCounter = 11;
         f.knockdownAnim = 1;
       },
       {21, 11},
       {0, 11},
       {21, 11}},
      {"KO from crouching guard",
       [](Fighter& f) {
         f.downCounter = 11;
         f.knockdownAnim = 2;
       },
       {22, 11},
       {0, 11},
       {22, 11}},
      {"neutral jump start", [](Fighter& f) { f.airborne = 1; }, {8, 5}, {8, 5}, {8, 5}},
      {"neutral jump loop",
       [](Fighter& f) {
         // jumpLooping picks the loop, row 11, over the start, row 8.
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
      {"dash jump start",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 1;
         // The dash timer changes only the start, row 16 against 12; the dashing forward loop
         // below still draws row 13.
         f.dashTimer = 1000;
       },
       {16, 5},
       {16, 5},
       {16, 5}},
      {"forward jump loop, dashing",
       [](Fighter& f) {
         f.airborne = 1;
         f.walkRelDir = 1;
         f.dashTimer = 1000;
         f.jumpLooping = 1;
       },
       {13, 5},
       {13, 5},
       {13, 5}},
      {"back jump start",
       [](Fighter& f) {
         f.airborne = 1;
         // Back jumps use row 14 to start and row 15 to loop.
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
      // Order of the states: the first that applies is drawn.
      {"hit stun over knock-down and guard",
       [](Fighter& f) {
         // hitReaction 2 while standing reads row 33: the pose at hitStun 9, the offsets at
         // animTick 5.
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
         f.downCounter = 11;
         f.guardStance = 1;
       },
       {7, 11},
       {7, 5},
       {7, 5}},
      {"guard over jump",
       [](Fighter& f) {
         f.guardStance = 1;
         // Guard wins over the jump: row 5, not 8.
         f.airborne = 1;
       },
       {5, 5},
       {5, 5},
       {5, 5}},
      {"jump over crouch",
       [](Fighter& f) {
         f.airborne = 1;
         // Airborne wins over crouching: row 8, not 3.
         f.crouchLevel = 4;
       },
       {8, 5},
       {8, 5},
       {8, 5}},
      {"crouch over walking",
       [](Fighter& f) {
         f.crouchLevel = 4;
         // Crouching wins over walking: row 3, not 1.
         f.walkRelDir = 1;
       },
       {3, 5},
       {3, 5},
       {3, 5}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // With 30 ticks per row, ticks 5, 9 and 11 all fall before the end marker.
    for (int32_t row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 20, 21, 22, 33}) {
      FillRow(row, 30);
    }
    Base(fighter());
    c.set(fighter());
    const auto drawn = DrawOnce();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(Expected(Generated(c.pose.row, c.pose.tick).pose, Generated(c.dx.row, c.dx.tick).dx,
                       Generated(c.dy.row, c.dy.tick).dy),
              *drawn);
    EXPECT_EQ(5, fighter().animTick) << "no end marker reached";
  }
}

TEST_F(StateDrawingTest, HitReelsByReactionStandingAndCrouching) {
  struct Case {
    int32_t reaction;
    int32_t standingRow;
    int32_t crouchingRow;
  };
  // Standing rows by reaction are 30, 32, 33, 35, 36 and 38; crouching shares one row per pair:
  // reactions 0 and 1 read 31, 2 and 3 read 34, 4 and 5 read 37.
  const Case cases[] = {{0, 30, 31}, {1, 32, 31}, {2, 33, 34},
                        {3, 35, 34}, {4, 36, 37}, {5, 38, 37}};
  for (const Case& c : cases) {
    for (int32_t crouching : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "reaction " << c.reaction << " crouching " << crouching);
      SetUp();
      for (int32_t row = 30; row <= 38; ++row) FillRow(row, 30);
      Fighter& f = fighter();
      f.hitStun = 9;
      f.animTick = 3;
      f.hitReaction = c.reaction;
      f.crouching = crouching;
      const int32_t row = crouching ? c.crouchingRow : c.standingRow;
      // The pose follows the stun, the offsets the animation tick.
      EXPECT_EQ(Expected(Generated(row, 9).pose, Generated(row, 3).dx, Generated(row, 3).dy),
                DrawOnce());
    }
  }
}

TEST_F(StateDrawingTest, ThrownOrUnknownReactionDrawsNoSpriteOfItsOwn) {
  for (int32_t row = 30; row <= 38; ++row) FillRow(row, 30);
  // None of 100, 6 or -1 has a reel row here, so nothing is drawn even with rows 30 to 38 filled.
  for (int32_t reaction : {100, 6, -1}) {
    for (int32_t crouching : {0, 1}) {
      fighter().hitStun = 9;
      fighter().hitReaction = reaction;
      fighter().crouching = crouching;
      EXPECT_FALSE(DrawOnce().has_value()) << reaction << " crouching " << crouching;
    }
  }
}

TEST_F(StateDrawingTest, AirHitStunImageByFallSpeed) {
  struct Case {
    float vy;
    int32_t animTick;
    int32_t pose;
  };
  // From the cases: above 3 the image alternates 156 and 157 in blocks of four ticks (ticks 0 to 3
  // give 156, 4 to 7 give 157, 8 gives 156 again); 3.0 to 0.5 draw 158, 0.0 to -2.9 draw 159, -3.0
  // to -5.9 draw 160, and from -6 down 161 and 211 alternate the same way (ticks 4 and 12 give
  // 211, 0 and 16 give 161).
  const Case cases[] = {
      {20.0f, 0, 156}, {3.5f, 3, 156},  {3.5f, 4, 157},  {3.5f, 7, 157},    {3.5f, 8, 156},
      {3.0f, 4, 158},  {0.5f, 0, 158},  {0.0f, 4, 159},  {-2.9f, 0, 159},   {-3.0f, 4, 160},
      {-5.9f, 0, 160}, {-6.0f, 0, 161}, {-6.0f, 4, 211}, {-30.0f, 12, 211}, {-30.0f, 16, 161},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vy " << c.vy << " animTick " << c.animTick);
    Fighter& f = fighter();
    f.hitStun = 9;
    f.airborne = 1;
    f.vy = c.vy;
    f.animTick = c.animTick;
    EXPECT_EQ(Expected(c.pose, 0, 0), DrawOnce());
  }
}

TEST_F(StateDrawingTest, JustDefendImages) {
  struct Case {
    int32_t airborne;
    int32_t crouching;
    int32_t guardStance;
    int32_t pose;
  };
  // On the ground, standing with guardStance 0 draws 68 and crouching with guardStance 2 draws 60;
  // in the air 62 is drawn whether crouching is 0 or 1.
  const Case cases[] = {{0, 0, 0, 68}, {0, 1, 2, 60}, {1, 0, 1, 62}, {1, 1, 0, 62}};
  // The guard rows are filled, so a guard animation could be drawn, yet the just-defend image
  // without offsets is expected.
  FillRow(5, 30);
  FillRow(6, 30);
  for (const Case& c : cases) {
    Fighter& f = fighter();
    f.justDefendTimer = 7;
    f.airborne = c.airborne;
    f.crouching = c.crouching;
    f.guardStance = c.guardStance;
    EXPECT_EQ(Expected(c.pose, 0, 0), DrawOnce()) << c.airborne << c.crouching;
  }
}

TEST_F(StateDrawingTest, BothFacingsDrawTheSameRectangleMirroredOnlyWhenFacingLeft) {
  FillRow(0, 30);
  fighter().animTick = 4;
  for (int32_t facingLeft : {0, 1}) {
    fighter().facingLeft = facingLeft;
    const auto drawn = DrawOnce();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(facingLeft == 1, drawn->mirrored);
    EXPECT_EQ(Expected(Generated(0, 4).pose, Generated(0, 4).dx, Generated(0, 4).dy), *drawn);
  }
}

TEST_F(StateDrawingTest, EachPlayerDrawsFromItsOwnTableAndSheet) {
  FillRow(1, 30, 1);  // only player 1's table holds the walk
  fighter(1).walkRelDir = 1;
  fighter(1).animTick = 2;
  fighter(0).walkRelDir = 1;
  fighter(0).animTick = 2;
  EXPECT_EQ(Expected(Generated(1, 2).pose, Generated(1, 2).dx, Generated(1, 2).dy, 1), DrawOnce(1));
  // Player 0's row 1 stays at pose -2, so player 0 in the same state draws nothing.
  EXPECT_FALSE(DrawOnce(0).has_value());
}

TEST_F(StateDrawingTest, OtherCharactersAreLeftAlone) {
  FillRow(0, 3);
  fighter().character = CHARACTER_MIRUN;
  fighter().animTick = 3;  // on the end marker: arkel would rewind
  EXPECT_FALSE(DrawOnce().has_value());
  // The tick is not rewritten for another character.
  EXPECT_EQ(3, fighter().animTick);
}

// ---- Animation state the drawing writes -------------------------------------

TEST_F(StateDrawingTest, LoopsRewindAtTheEndMarkerInTheFrameDrawn) {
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
      {"crouching down", [](Fighter& f) { f.crouchLevel = 1; }, 4},
      {"standing guard", [](Fighter& f) { f.guardStance = 1; }, 5},
      {"crouching guard", [](Fighter& f) { f.guardStance = 2; }, 6},
      {"jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.jumpLooping = 1;
       },
       11},
      {"forward jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.jumpLooping = 1;
         f.walkRelDir = 1;
       },
       13},
      {"back jump loop",
       [](Fighter& f) {
         f.airborne = 1;
         f.jumpLooping = 1;
         f.walkRelDir = -1;
       },
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The end marker sits at tick 40.
    FillRow(c.row, 40);
    c.set(fighter());
    // On the end marker the loop draws its tick 0 in this same frame and writes 0 back.
    fighter().animTick = 40;
    EXPECT_EQ(Expected(Generated(c.row, 0).pose, Generated(c.row, 0).dx, Generated(c.row, 0).dy),
              DrawOnce());
    EXPECT_EQ(0, fighter().animTick);
    fighter().animTick = 39;
    // 39 is the last real tick: drawn as it is, with no rewind.
    EXPECT_EQ(Generated(c.row, 39).pose, DrawOnce()->pose);
    EXPECT_EQ(39, fighter().animTick);
  }
}

TEST_F(StateDrawingTest, OnlyIdleRewindsAtAnyNegativePose) {
  FillRow(0, 40);
  FillRow(1, 40);
  // -2 is negative but not the -1 end marker.
  SetTick(0, 12, {-2, 0, 0});
  SetTick(1, 12, {-2, 0, 0});
  fighter().animTick = 12;
  EXPECT_EQ(Generated(0, 0).pose, DrawOnce()->pose);
  EXPECT_EQ(0, fighter().animTick);

  // Walking rewinds only at -1: -2 is drawn as nothing and the tick stays.
  fighter().walkRelDir = 1;
  fighter().animTick = 12;
  EXPECT_FALSE(DrawOnce().has_value());
  EXPECT_EQ(12, fighter().animTick);
}

TEST_F(StateDrawingTest, JumpStartSetsLoopingWhenItsNextTickIsTheEnd) {
  for (int32_t row : {8, 12, 14, 16}) {
    SCOPED_TRACE(row);
    SetUp();
    // The end marker sits at tick 6, so tick 5 is the start's last image.
    FillRow(row, 6);
    Fighter& f = fighter();
    f.airborne = 1;
    // Row 8 is the neutral start, 14 the back start, 12 the forward start, and 16 forward with the
    // dash timer set.
    f.walkRelDir = row == 8 ? 0 : (row == 14 ? -1 : 1);
    f.dashTimer = row == 16 ? 1000 : 0;
    f.animTick = 4;
    EXPECT_EQ(Generated(row, 4).pose, DrawOnce()->pose);
    // Tick 5 is a real tick, so looking ahead from 4 does not end the start.
    EXPECT_EQ(0, f.jumpLooping);
    f.animTick = 5;
    // The start's last image is still drawn in the frame it turns to the loop.
    EXPECT_EQ(Generated(row, 5).pose, DrawOnce()->pose);
    EXPECT_EQ(1, f.jumpLooping);
    EXPECT_EQ(5, f.animTick);
  }
}

TEST_F(StateDrawingTest, WinPoseRepeatsItsLastThreeTicksWithIdleOffsets) {
  FillRow(0, 40);
  // Row 20 ends at tick 10, so its last three ticks are 7, 8 and 9; 202 is past 200, where the win
  // pose begins.
  FillRow(20, 10);
  gKoTimer = 202;
  Fighter& f = fighter();
  // The update advances animTick by one between frames.
  const int32_t drawnTicks[] = {8, 9, 7, 8, 9, 7, 8};
  // From 8: drawn at 8, then 9, then tick 10 is the end marker, so the drawing steps back three to
  // 7 and writes 7 into animTick, and the cycle repeats.
  f.animTick = 8;
  for (int32_t expected : drawnTicks) {
    const auto drawn = DrawOnce();
    ASSERT_TRUE(drawn.has_value());
    // The pose comes from row 20 and the offsets from idle row 0, both at the same tick.
    EXPECT_EQ(Expected(Generated(20, expected).pose, Generated(0, expected).dx,
                       Generated(0, expected).dy),
              *drawn);
    EXPECT_EQ(expected, f.animTick);
    f.animTick += 1;
  }
}

}  // namespace
