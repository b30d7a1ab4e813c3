// Arkel's move poses: the pose each step gets at a move's frame, from the
// constant lists or the player's animation table, and what a frame, move,
// step or table value out of range gives.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "battle/tables.h"
#include "fighters/arkel/move_poses.h"
#include "fighters/arkel/move_set.h"

namespace {

constexpr int32_t BODY = ARKEL_POSE_BODY, PUSH = ARKEL_POSE_PUSH, ATTACK = ARKEL_POSE_ATTACK,
                  DRAW = ARKEL_POSE_DRAWING;
constexpr int32_t STEPS[] = {BODY, PUSH, ATTACK, DRAW};

// Entry of the pose plane as one run of 50,000 ticks.
int32_t& RunEntry(int p, int32_t row, int32_t tick) {
  return (&gAnimTable[p][ANIM_POSE][0][0])[row * ANIM_TICKS + tick];
}

class ArkelMovePosesTest : public testing::Test {
 protected:
  // Every tick of both players' pose planes holds a different valid pose
  // from its neighbours, and the two players differ.
  void SetUp() override {
    std::memset(gAnimTable, 0, sizeof(gAnimTable));
    for (int p = 0; p < 2; ++p)
      for (int32_t i = 0; i < ANIM_ROWS * ANIM_TICKS; ++i)
        (&gAnimTable[p][ANIM_POSE][0][0])[i] = (i * 37 + p * 101) % POSE_COUNT;
  }
};

// Pose lists at the edges of their runs. Moves 1 to 10, 12, 13 and 15 to 18
// give the same pose to all four steps; move 0 to the three box steps, move
// 14 to the body boxes and the drawing.
TEST_F(ArkelMovePosesTest, ListPosesByFrame) {
  struct Row {
    int32_t move, frame, pose;
  };
  const Row rows[] = {
      {0, 0, 49},    {0, 4, 50},    {0, 5, 50},    {0, 11, 51},    {1, 3, 49},     {1, 8, 51},
      {1, 15, 51},   {2, 0, 52},    {2, 7, 53},    {2, 8, 54},     {3, 3, 55},     {3, 4, 56},
      {3, 9, 56},    {3, 10, 57},   {4, 4, 70},    {4, 10, 71},    {5, 4, 81},     {5, 5, 82},
      {5, 13, 83},   {6, 5, 85},    {6, 17, 86},   {7, 1, 87},     {7, 2, 88},     {7, 6, 92},
      {7, 7, 93},    {7, 9, 94},    {7, 19, 97},   {7, 22, 98},    {7, 25, 99},    {8, 7, 106},
      {8, 10, 107},  {8, 17, 109},  {8, 21, 110},  {9, 6, 115},    {9, 14, 117},   {9, 18, 118},
      {10, 9, 139},  {10, 24, 143}, {10, 32, 146}, {12, 6, 150},   {12, 7, 151},   {12, 19, 154},
      {13, 41, 189}, {13, 42, 190}, {13, 96, 195}, {13, 103, 196}, {13, 104, 199}, {13, 115, 198},
      {14, 10, 204}, {14, 11, 205}, {14, 34, 209}, {15, 8, 210},   {15, 13, 210},  {15, 14, 191},
      {15, 53, 195}, {15, 54, 199}, {15, 65, 198}, {16, 30, 217},  {16, 41, 218},  {17, 8, 224},
      {17, 9, 225},  {17, 46, 236}, {17, 47, 219}, {17, 50, 219},  {18, 5, 237},   {18, 6, 238},
      {18, 17, 239},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "move " << r.move << " frame " << r.frame);
    for (int32_t step : STEPS) {
      const bool listed =
          !(r.move == 0 && step == DRAW) && !(r.move == 14 && (step == PUSH || step == ATTACK));
      if (!listed) continue;
      EXPECT_EQ(MovePoseArkel(0, r.move, r.frame, step), r.pose) << "step " << step;
      EXPECT_EQ(MovePoseArkel(1, r.move, r.frame, step), r.pose) << "step " << step;
      EXPECT_EQ(MovePoseSourceArkel(r.move, step).kind, ARKEL_POSE_FROM_LIST);
    }
  }
}

// The throw execution shows its own picture over the first frames while its
// body boxes already follow the throw.
TEST_F(ArkelMovePosesTest, ThrowExecutionBodyAndDrawingForms) {
  struct Row {
    int32_t frame, body, drawing;
  };
  const Row rows[] = {{0, 240, 237}, {1, 240, 237}, {2, 240, 240}, {3, 240, 240},
                      {4, 241, 241}, {8, 242, 242}, {27, 246, 246}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frame);
    EXPECT_EQ(MovePoseArkel(0, 19, r.frame, BODY), r.body);
    EXPECT_EQ(MovePoseArkel(0, 19, r.frame, DRAW), r.drawing);
  }
}

// Moves read from animations take tick moveFrame of the pose plane of the
// asking player's own table; past tick 99 the reading runs on into the next
// animation (the arrow volley's last frames come from animations 156, 157).
TEST_F(ArkelMovePosesTest, AnimationPosesByFrame) {
  struct Row {
    int32_t move, step, frame, row, tick;
  };
  const Row rows[] = {
      {0, DRAW, 5, 100, 5},     {0, DRAW, 11, 100, 11},     {11, BODY, 30, 117, 30},
      {11, PUSH, 30, 117, 30},  {11, ATTACK, 30, 117, 30},  {11, DRAW, 30, 117, 30},
      {20, BODY, 2, 120, 2},    {20, PUSH, 17, 120, 17},    {20, DRAW, 1, 120, 1},
      {21, PUSH, 9, 121, 9},    {22, BODY, 15, 122, 15},    {23, ATTACK, 53, 123, 53},
      {24, BODY, 12, 150, 12},  {25, PUSH, 39, 151, 39},    {26, ATTACK, 20, 152, 20},
      {27, DRAW, 27, 153, 27},  {28, ATTACK, 33, 154, 33},  {29, PUSH, 99, 155, 99},
      {29, PUSH, 150, 156, 50}, {29, ATTACK, 150, 156, 50}, {29, DRAW, 150, 156, 50},
      {29, DRAW, 205, 157, 5},  {30, DRAW, 1, 161, 1},      {30, DRAW, 13, 161, 13},
      {30, DRAW, 14, 161, 15},  {30, DRAW, 15, 161, 15},    {30, DRAW, 150, 161, 15},
      {30, DRAW, 199, 161, 15},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message()
                 << "move " << r.move << " step " << r.step << " frame " << r.frame);
    for (int p = 0; p < 2; ++p)
      EXPECT_EQ(MovePoseArkel(p, r.move, r.frame, r.step), RunEntry(p, r.row, r.tick)) << p;
    const ArkelPoseSource source = MovePoseSourceArkel(r.move, r.step);
    EXPECT_EQ(source.kind, ARKEL_POSE_FROM_ANIMATION);
    EXPECT_EQ(source.animation, r.move == 29 ? 155 : r.row);
  }
  // Frame 14 of the arrow rain shows tick 15, never tick 14.
  ASSERT_NE(RunEntry(0, 161, 14), RunEntry(0, 161, 15));
}

// Where a step has no source the query gives none at every frame.
TEST_F(ArkelMovePosesTest, StepsWithoutAPose) {
  struct Row {
    int32_t move, step;
  };
  const Row rows[] = {{14, PUSH},   {14, ATTACK}, {19, PUSH},   {19, ATTACK},
                      {20, ATTACK}, {21, ATTACK}, {22, ATTACK}, {29, BODY},
                      {30, BODY},   {30, PUSH},   {30, ATTACK}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "move " << r.move << " step " << r.step);
    EXPECT_EQ(MovePoseSourceArkel(r.move, r.step).kind, ARKEL_POSE_FROM_NONE);
    for (int32_t frame : {1, 2, 10, MoveDurationArkel(r.move) - 1})
      EXPECT_EQ(MovePoseArkel(0, r.move, frame, r.step), ARKEL_POSE_NONE) << frame;
  }
}

// An idle fighter asks for its attack boxes at move 0, frame 0: pose 49.
TEST_F(ArkelMovePosesTest, IdleAttackQueryGivesTheFirstStandingAPose) {
  EXPECT_EQ(MovePoseArkel(0, 0, 0, ATTACK), 49);
  EXPECT_EQ(MovePoseArkel(1, 0, 0, ATTACK), 49);
}

// A contact can give a move the id of a shorter one past its last frame:
// standing C at frame 30 shows its last pose. A frame before the list shows
// the first.
TEST_F(ArkelMovePosesTest, FramesOutsideAListClampToItsEnds) {
  for (int32_t step : STEPS) {
    SCOPED_TRACE(step);
    EXPECT_EQ(MovePoseArkel(0, 7, 30, step), 99);
    EXPECT_EQ(MovePoseArkel(0, 7, INT_MAX, step), 99);
    EXPECT_EQ(MovePoseArkel(0, 7, -1, step), 87);
    EXPECT_EQ(MovePoseArkel(0, 7, INT_MIN, step), 87);
  }
  EXPECT_EQ(MovePoseArkel(0, 19, 40, DRAW), 246);
  EXPECT_EQ(MovePoseArkel(0, 19, -5, DRAW), 237);
}

// Move ids outside 0..30, unknown steps and bad players find no pose.
TEST_F(ArkelMovePosesTest, UnknownMovesStepsAndPlayersGiveNone) {
  for (int32_t move : {-1, 31, 99, 100, INT_MAX, INT_MIN}) {
    for (int32_t step : STEPS) {
      EXPECT_EQ(MovePoseArkel(0, move, 5, step), ARKEL_POSE_NONE) << move << " " << step;
      EXPECT_EQ(MovePoseSourceArkel(move, step).kind, ARKEL_POSE_FROM_NONE);
    }
  }
  for (int32_t step : {-1, 4, INT_MAX}) {
    EXPECT_EQ(MovePoseArkel(0, 7, 5, step), ARKEL_POSE_NONE) << step;
    EXPECT_EQ(MovePoseArkel(0, 23, 5, step), ARKEL_POSE_NONE) << step;
  }
  for (int player : {-1, 2}) EXPECT_EQ(MovePoseArkel(player, 23, 5, DRAW), ARKEL_POSE_NONE);
}

// The table file is outside input: a pose outside 0..499 (the end marker
// included) is none, and so is a frame that reads past the pose plane.
TEST_F(ArkelMovePosesTest, TableValuesOutsideThePosesGiveNone) {
  struct Row {
    int32_t stored, expected;
  };
  const Row rows[] = {{0, 0},
                      {499, 499},
                      {-1, ARKEL_POSE_NONE},
                      {-2, ARKEL_POSE_NONE},
                      {500, ARKEL_POSE_NONE},
                      {INT_MIN, ARKEL_POSE_NONE},
                      {INT_MAX, ARKEL_POSE_NONE}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    RunEntry(1, 117, 5) = r.stored;
    for (int32_t step : STEPS) EXPECT_EQ(MovePoseArkel(1, 11, 5, step), r.expected);
  }
  // Move 29 reads from animation 155 on; frame 34,500 is the plane's end.
  EXPECT_NE(MovePoseArkel(0, 29, 34499, DRAW), ARKEL_POSE_NONE);
  EXPECT_EQ(MovePoseArkel(0, 29, 34500, DRAW), ARKEL_POSE_NONE);
  EXPECT_EQ(MovePoseArkel(0, 29, INT_MAX, DRAW), ARKEL_POSE_NONE);
  EXPECT_EQ(MovePoseArkel(0, 24, -15001, DRAW), ARKEL_POSE_NONE);
}

}  // namespace
