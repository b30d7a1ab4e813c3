// Arkel's body and push boxes: which pose each fighter state shows, and how
// its slots land on the fighter for both facings.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/arkel/arkel.h"

namespace {

constexpr int32_t NONE = -1;                    // body: every slot empty
constexpr int32_t KEEP = -2;                    // push: the box from before stays
constexpr int32_t THROWN = -3;                  // push: -10000 in every edge
constexpr int32_t SEED_PUSH[4] = {1, 2, 3, 4};  // a push box no pose produces

// Box table where every slot tells its pose, slot and player:
// x1 = -(slot + 1), x2 = pose + 1, y1 = pose, y2 = 500 + slot (+ 200 for player 1).
int32_t Y2(int player, int32_t slot) { return 500 + slot + 200 * player; }

struct Edges {
  int32_t left, right, top, bottom;
};

Edges Expected(int player, int32_t pose, int32_t slot, bool facingLeft) {
  const int32_t x1 = -(slot + 1), x2 = pose + 1;
  if (facingLeft) return {144 - x2, 144 - x1, pose, Y2(player, slot)};
  return {144 + x1, 144 + x2, pose, Y2(player, slot)};
}

class ArkelBoxesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(gFighters, 0, sizeof(gFighters));
    std::memset(gAnimTable, 0, sizeof(gAnimTable));
    for (int p = 0; p < 2; ++p) {
      for (int32_t pose = 0; pose < POSE_COUNT; ++pose) {
        for (int32_t s = 0; s < BOX_SLOTS; ++s) {
          gBoxTable[p][BOX_LEFT][pose][s] = -(s + 1);
          gBoxTable[p][BOX_RIGHT][pose][s] = pose + 1;
          gBoxTable[p][BOX_TOP][pose][s] = pose;
          gBoxTable[p][BOX_BOTTOM][pose][s] = Y2(p, s);
        }
      }
    }
  }

  static void SeedPush(Fighter& f) {
    f.pushBoxLeft = SEED_PUSH[0];
    f.pushBoxRight = SEED_PUSH[1];
    f.pushBoxTop = SEED_PUSH[2];
    f.pushBoxBottom = SEED_PUSH[3];
  }

  // Fills the body boxes with junk, runs both steps, checks both results.
  static void RunAndCheck(int player, bool facingLeft, int32_t bodyPose, int32_t pushPose) {
    Fighter& f = gFighters[player];
    f.facingLeft = facingLeft ? 1 : 0;
    for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
      f.bodyBoxLeft[s] = f.bodyBoxRight[s] = f.bodyBoxTop[s] = f.bodyBoxBottom[s] = 7;
    }
    SeedPush(f);
    SetPushBoxArkel(player);
    SetBodyBoxesArkel(player);

    for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
      const Edges want = bodyPose == NONE ? Edges{-1000, -1000, -1000, -1000}
                                          : Expected(player, bodyPose, s, facingLeft);
      EXPECT_EQ(f.bodyBoxLeft[s], want.left) << "body slot " << s;
      EXPECT_EQ(f.bodyBoxRight[s], want.right) << "body slot " << s;
      EXPECT_EQ(f.bodyBoxTop[s], want.top) << "body slot " << s;
      EXPECT_EQ(f.bodyBoxBottom[s], want.bottom) << "body slot " << s;
    }
    Edges push;
    if (pushPose == KEEP) {
      push = {SEED_PUSH[0], SEED_PUSH[1], SEED_PUSH[2], SEED_PUSH[3]};
    } else if (pushPose == THROWN) {
      push = {-10000, -10000, -10000, -10000};
    } else {
      push = Expected(player, pushPose, BOX_SLOT_PUSH, facingLeft);
    }
    EXPECT_EQ(f.pushBoxLeft, push.left);
    EXPECT_EQ(f.pushBoxRight, push.right);
    EXPECT_EQ(f.pushBoxTop, push.top);
    EXPECT_EQ(f.pushBoxBottom, push.bottom);
  }
};

// Pose at `tick` of animation `row` in both players' animation tables.
void SetAnimPose(int32_t row, int32_t tick, int32_t pose) {
  gAnimTable[0][ANIM_POSE][row][tick] = pose;
  gAnimTable[1][ANIM_POSE][row][tick] = pose;
}

// The fields the box steps read; a move case may also put one pose into
// the animation table.
struct State {
  int32_t moveId = 0, moveFrame = 0, hitStun = 0, hitReaction = 0, downCounter = 0;
  int32_t guardStance = 0, justDefendTimer = 0, airborne = 0, crouching = 0, crouchLevel = 0;
  int32_t walkRelDir = 0, walkTick = 0, animTick = 0;
  float vy = 0.0f;
  int32_t animRow = -1, animAt = 0, animPose = 0;
};

void Apply(const State& st, Fighter& f) {
  f.moveId = st.moveId;
  f.moveFrame = st.moveFrame;
  f.hitStun = st.hitStun;
  f.hitReaction = st.hitReaction;
  f.downCounter = st.downCounter;
  f.guardStance = st.guardStance;
  f.justDefendTimer = st.justDefendTimer;
  f.airborne = st.airborne;
  f.crouching = st.crouching;
  f.crouchLevel = st.crouchLevel;
  f.walkRelDir = st.walkRelDir;
  f.walkTick = st.walkTick;
  f.animTick = st.animTick;
  f.vy = st.vy;
  if (st.animRow >= 0) SetAnimPose(st.animRow, st.animAt, st.animPose);
}

struct StateCase {
  const char* name;
  State state;
  int32_t bodyPose;
  int32_t pushPose;
};

// Both steps walk the same chain of states; they differ in hit stun (the
// thrown box) and knock-down (only the push box has poses there).
const StateCase kStateCases[] = {
    // A running move comes first; its poses come from the move's list or animation.
    {"move 0 frame 5", {.moveId = 0, .moveFrame = 5, .hitStun = 5, .downCounter = 9}, 50, 50},
    {"move 8 frame 10", {.moveId = 8, .moveFrame = 10}, 107, 107},
    {"move 10 frame 32", {.moveId = 10, .moveFrame = 32, .airborne = 1}, 146, 146},
    {"move 14 frame 5", {.moveId = 14, .moveFrame = 5}, 202, KEEP},
    {"move 19 frame 2", {.moveId = 19, .moveFrame = 2}, 240, KEEP},
    {"move 11 frame 30",
     {.moveId = 11, .moveFrame = 30, .animRow = 117, .animAt = 30, .animPose = 301},
     301,
     301},
    {"move 20 frame 3",
     {.moveId = 20, .moveFrame = 3, .animRow = 120, .animAt = 3, .animPose = 302},
     302,
     302},
    {"move 29 frame 150",
     {.moveId = 29, .moveFrame = 150, .animRow = 156, .animAt = 50, .animPose = 303},
     NONE,
     303},
    {"move 30 frame 50", {.moveId = 30, .moveFrame = 50}, NONE, KEEP},
    // Standing idle: six animation ticks per pose, poses 0 to 7.
    {"idle tick 0", {.animTick = 0}, 0, 0},
    {"idle tick 5", {.animTick = 5}, 0, 0},
    {"idle tick 42", {.animTick = 42}, 7, 7},
    {"idle tick 47", {.animTick = 47}, 7, 7},
    {"idle tick 48", {.animTick = 48}, 0, 0},
    {"idle tick 99", {.animTick = 99}, 0, 0},
    // Walking: six updates per pose.
    {"walk forward 0", {.walkRelDir = 1, .walkTick = 5}, 11, 11},
    {"walk forward 30", {.walkRelDir = 1, .walkTick = 35}, 16, 16},
    {"walk forward 36", {.walkRelDir = 1, .walkTick = 36}, 11, 11},
    {"walk back 0", {.walkRelDir = -1, .walkTick = 0}, 17, 17},
    {"walk back 35", {.walkRelDir = -1, .walkTick = 35}, 22, 22},
    // Crouch: the level decides, not the crouch flag; it beats walking.
    {"crouch level 4", {.crouching = 1, .crouchLevel = 4}, 9, 9},
    {"crouch level 1", {.crouchLevel = 1, .walkRelDir = 1}, 8, 8},
    {"crouch level 3 released", {.crouching = 0, .crouchLevel = 3}, 8, 8},
    // Guard and just-defend, ahead of jump and crouch.
    {"standing guard", {.guardStance = 1, .crouchLevel = 4}, 58, 58},
    {"crouching guard", {.guardStance = 2}, 60, 60},
    {"guard with just-defend", {.guardStance = 1, .justDefendTimer = 3}, 68, 68},
    {"just-defend in the air", {.justDefendTimer = 1, .airborne = 1}, 68, 68},
    // Jumps: bands closed at their upper end.
    {"straight up 10.5", {.airborne = 1, .vy = 10.5f}, 44, 44},
    {"straight up 10.0", {.airborne = 1, .vy = 10.0f}, 45, 45},
    {"straight up 3.0", {.airborne = 1, .vy = 3.0f}, 46, 46},
    {"straight up -9.9", {.airborne = 1, .vy = -9.9f}, 46, 46},
    {"straight up -10.0", {.airborne = 1, .crouchLevel = 4, .vy = -10.0f}, 47, 47},
    {"forward 5.5", {.airborne = 1, .walkRelDir = 1, .vy = 5.5f}, 37, 37},
    {"forward 5.0", {.airborne = 1, .walkRelDir = 1, .vy = 5.0f}, 38, 38},
    {"forward 2.0", {.airborne = 1, .walkRelDir = 1, .vy = 2.0f}, 39, 39},
    {"forward -2.0", {.airborne = 1, .walkRelDir = 1, .vy = -2.0f}, 40, 40},
    {"forward -5.0", {.airborne = 1, .walkRelDir = 1, .vy = -5.0f}, 41, 41},
    {"back 6.0", {.airborne = 1, .walkRelDir = -1, .vy = 6.0f}, 30, 30},
    {"back 5.0", {.airborne = 1, .walkRelDir = -1, .vy = 5.0f}, 31, 31},
    {"back 2.0", {.airborne = 1, .walkRelDir = -1, .vy = 2.0f}, 32, 32},
    {"back -2.0", {.airborne = 1, .walkRelDir = -1, .vy = -2.0f}, 33, 33},
    {"back -5.0", {.airborne = 1, .walkRelDir = -1, .vy = -5.0f}, 34, 34},
    // Standing hit stun, list entry hitStun (a hit starts at the high end).
    {"stand reaction 1 stun 15", {.hitStun = 15, .hitReaction = 1}, 74, 74},
    {"stand reaction 1 stun 11", {.hitStun = 11, .hitReaction = 1}, 73, 73},
    {"stand reaction 1 stun 3", {.hitStun = 3, .hitReaction = 1}, 72, 72},
    {"stand reaction 1 stun 20", {.hitStun = 20, .hitReaction = 1}, 0, 0},
    {"stand reaction 0 stun 15", {.hitStun = 15, .hitReaction = 0}, 65, 65},
    {"stand reaction 2 stun 19", {.hitStun = 19, .hitReaction = 2}, 65, 65},
    {"stand reaction 3 stun 16", {.hitStun = 16, .hitReaction = 3}, 74, 74},
    {"stand reaction 4 stun 10", {.hitStun = 10, .hitReaction = 4}, 66, 66},
    {"stand reaction 5 stun 23", {.hitStun = 23, .hitReaction = 5}, 74, 74},
    // Crouching hit stun: two reactions share each list.
    {"crouch reaction 0 stun 5", {.hitStun = 5, .crouching = 1}, 76, 76},
    {"crouch reaction 1 stun 20", {.hitStun = 20, .hitReaction = 1, .crouching = 1}, 0, 0},
    {"crouch reaction 3 stun 18", {.hitStun = 18, .hitReaction = 3, .crouching = 1}, 77, 77},
    {"crouch reaction 4 stun 19", {.hitStun = 19, .hitReaction = 4, .crouching = 1}, 76, 76},
    // Airborne hit stun by vertical speed; the end bands take turns every four ticks.
    {"air hit 3.5 tick 0", {.hitStun = 9, .airborne = 1, .vy = 3.5f}, 156, 156},
    {"air hit 3.5 tick 4", {.hitStun = 9, .airborne = 1, .animTick = 4, .vy = 3.5f}, 157, 157},
    {"air hit 3.0", {.hitStun = 9, .airborne = 1, .vy = 3.0f}, 158, 158},
    {"air hit 0.0", {.hitStun = 9, .airborne = 1, .crouching = 1, .vy = 0.0f}, 159, 159},
    {"air hit -3.0", {.hitStun = 9, .airborne = 1, .vy = -3.0f}, 160, 160},
    {"air hit -6.0 tick 3", {.hitStun = 9, .airborne = 1, .animTick = 3, .vy = -6.0f}, 161, 161},
    {"air hit -6.0 tick 4", {.hitStun = 9, .airborne = 1, .animTick = 4, .vy = -6.0f}, 211, 211},
    {"thrown, in the air", {.hitStun = 9, .hitReaction = 100, .airborne = 1, .vy = 1.0f}, 158, 158},
    // Thrown or an unknown reaction: no body boxes; the push box is off or kept.
    {"thrown standing", {.hitStun = 9, .hitReaction = 100}, NONE, THROWN},
    {"thrown crouching", {.hitStun = 9, .hitReaction = 100, .crouching = 1}, NONE, KEEP},
    {"unknown reaction standing", {.hitStun = 9, .hitReaction = 6}, NONE, KEEP},
    {"unknown reaction crouching", {.hitStun = 9, .hitReaction = -1, .crouching = 1}, NONE, KEEP},
    // Hit stun comes before knock-down.
    {"hit stun while down", {.hitStun = 3, .hitReaction = 1, .downCounter = 10}, 72, 72},
    // Knock-down: no body boxes; the push box follows the fall and the lie.
    {"down 1", {.downCounter = 1}, NONE, 162},
    {"down 4", {.downCounter = 4}, NONE, 162},
    {"down 5", {.downCounter = 5}, NONE, 163},
    {"down 8", {.downCounter = 8}, NONE, 163},
    {"down 12", {.downCounter = 12}, NONE, 164},
    {"down 13", {.downCounter = 13}, NONE, 165},
    {"down 27 after a KO", {.downCounter = 27}, NONE, 165},
    {"down 59", {.downCounter = 59}, NONE, 165},
    {"down 60", {.downCounter = 60}, NONE, 166},
    {"down 64", {.downCounter = 64}, NONE, 166},
    {"down 65", {.downCounter = 65}, NONE, 167},
    {"down 87", {.downCounter = 87}, NONE, 172},
    {"down while guarding", {.downCounter = 10, .guardStance = 1}, NONE, 164},
};

TEST_F(ArkelBoxesTest, StateChainPicksThePoseForBothFacingsAndPlayers) {
  for (const StateCase& c : kStateCases) {
    for (int player = 0; player < 2; ++player) {
      for (bool left : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (left ? ", facing left" : ", facing right") +
                     ", player " + std::to_string(player));
        std::memset(&gFighters[player], 0, sizeof(Fighter));
        Apply(c.state, gFighters[player]);
        RunAndCheck(player, left, c.bodyPose, c.pushPose);
      }
    }
  }
}

// Every entry of the nine hit-stun lists, written out in full; a stun past
// a list's end shows its last entry.
TEST_F(ArkelBoxesTest, HitStunListsEntryByEntry) {
  struct List {
    int32_t reaction, crouching;
    std::vector<int32_t> poses;  // entry i is shown at hitStun i
  };
  const std::vector<int32_t> s0 = {65, 65, 65, 65, 64, 64, 64, 64, 64, 64, 64, 64, 65, 65, 65, 65};
  const std::vector<int32_t> s1 = {72, 72, 72, 72, 73, 73, 73, 73, 73, 73, 73, 73,
                                   74, 74, 74, 74, 0,  0,  0,  0,  0,  0,  0,  0};
  const std::vector<int32_t> s2 = {65, 65, 65, 65, 64, 64, 64, 64, 64, 64, 64, 64,
                                   64, 64, 64, 64, 65, 65, 65, 65, 0,  0,  0,  0};
  const std::vector<int32_t> s3 = {72, 72, 72, 72, 73, 73, 73, 73, 73, 73, 73, 73,
                                   73, 73, 73, 73, 74, 74, 74, 74, 0,  0,  0,  0};
  const std::vector<int32_t> s4 = {64, 64, 64, 64, 66, 66, 66, 66, 66, 66, 66, 66,
                                   66, 66, 66, 66, 66, 66, 66, 66, 64, 64, 64, 64};
  const std::vector<int32_t> s5 = {72, 72, 72, 72, 73, 73, 73, 73, 73, 73, 73, 73,
                                   73, 73, 73, 73, 73, 73, 73, 73, 74, 74, 74, 74};
  const std::vector<int32_t> c1 = {75, 75, 75, 75, 76, 76, 76, 76, 76, 76, 76, 76,
                                   77, 77, 77, 77, 0,  0,  0,  0,  0,  0,  0,  0};
  const std::vector<int32_t> c2 = {75, 75, 75, 75, 76, 76, 76, 76, 76, 76, 76, 76,
                                   76, 76, 76, 76, 77, 77, 77, 77, 0,  0,  0,  0};
  const std::vector<int32_t> c3 = {75, 75, 75, 75, 76, 76, 76, 76, 76, 76, 76, 76,
                                   76, 76, 76, 76, 76, 76, 76, 76, 77, 77, 77, 77};
  const List lists[] = {
      {0, 0, s0}, {1, 0, s1}, {2, 0, s2}, {3, 0, s3}, {4, 0, s4}, {5, 0, s5},
      {0, 1, c1}, {1, 1, c1}, {2, 1, c2}, {3, 1, c2}, {4, 1, c3}, {5, 1, c3},
  };
  Fighter& f = gFighters[0];
  for (const List& l : lists) {
    for (int32_t stun = 1; stun <= static_cast<int32_t>(l.poses.size()) + 2; ++stun) {
      SCOPED_TRACE(testing::Message() << "reaction " << l.reaction << " crouching " << l.crouching
                                      << " stun " << stun);
      const int32_t want = l.poses[std::min<size_t>(stun, l.poses.size() - 1)];
      f.hitStun = stun;
      f.hitReaction = l.reaction;
      f.crouching = l.crouching;
      SetPushBoxArkel(0);
      SetBodyBoxesArkel(0);
      EXPECT_EQ(f.bodyBoxTop[0], want);
      EXPECT_EQ(f.pushBoxTop, want);
    }
  }
}

// Counters and flags no state gives: nothing is copied, nothing breaks.
TEST_F(ArkelBoxesTest, StatesWithoutAPoseLeaveBodyEmptyAndPushKept) {
  const StateCase cases[] = {
      {"guard stance 3", {.guardStance = 3}, NONE, KEEP},
      {"crouch level 7", {.crouchLevel = 7}, NONE, KEEP},
      {"crouch level -1", {.crouchLevel = -1}, NONE, KEEP},
      {"walk direction 2", {.walkRelDir = 2}, NONE, KEEP},
      {"jump direction 5", {.airborne = 1, .walkRelDir = 5}, NONE, KEEP},
      {"idle tick negative", {.animTick = -7}, NONE, KEEP},
      {"down for ever", {.downCounter = INT_MAX}, NONE, KEEP},
      {"stun past the list", {.hitStun = 1000, .hitReaction = 0}, 65, 65},
      {"stun past a longer list", {.hitStun = 24, .hitReaction = 5}, 74, 74},
      {"negative stun", {.hitStun = INT_MIN, .hitReaction = 1}, 72, 72},
      {"NaN speed in the air", {.airborne = 1, .vy = std::nanf("")}, 47, 47},
      {"move id 31", {.moveId = 31, .moveFrame = 3}, NONE, KEEP},
      {"move id -1", {.moveId = -1, .moveFrame = 3}, NONE, KEEP},
      {"animation pose -2",
       {.moveId = 11, .moveFrame = 4, .animRow = 117, .animAt = 4, .animPose = -2},
       NONE,
       KEEP},
      {"animation pose 500",
       {.moveId = 23, .moveFrame = 4, .animRow = 123, .animAt = 4, .animPose = 500},
       NONE,
       KEEP},
      {"animation pose INT_MIN",
       {.moveId = 24, .moveFrame = 4, .animRow = 150, .animAt = 4, .animPose = INT_MIN},
       NONE,
       KEEP},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(&gFighters[0], 0, sizeof(Fighter));
    Apply(c.state, gFighters[0]);
    RunAndCheck(0, false, c.bodyPose, c.pushPose);
  }
}

// A move without a push pose keeps, for its whole length, the push box of
// the last update before it; its body boxes follow the move's list.
TEST_F(ArkelBoxesTest, PushBoxHeldThroughAMoveWithoutAPushPose) {
  Fighter& f = gFighters[0];
  f.facingLeft = 1;
  f.walkRelDir = 1;
  f.walkTick = 6;  // walking pose 12
  SetPushBoxArkel(0);
  const Edges walk = Expected(0, 12, BOX_SLOT_PUSH, true);
  ASSERT_EQ(f.pushBoxLeft, walk.left);

  f.moveId = 14;
  const int32_t bodyPoses[35] = {200, 200, 201, 201, 202, 202, 203, 203, 204, 204, 204, 205,
                                 205, 205, 205, 205, 206, 206, 206, 206, 206, 207, 207, 207,
                                 207, 207, 208, 208, 208, 208, 208, 209, 209, 209, 209};
  for (int32_t frame = 2; frame < 35; ++frame) {
    SCOPED_TRACE(frame);
    f.moveFrame = frame;
    f.walkTick = frame * 6;  // the walk counters no longer matter
    SetPushBoxArkel(0);
    SetBodyBoxesArkel(0);
    EXPECT_EQ(f.pushBoxLeft, walk.left);
    EXPECT_EQ(f.pushBoxRight, walk.right);
    EXPECT_EQ(f.pushBoxTop, walk.top);
    EXPECT_EQ(f.pushBoxBottom, walk.bottom);
    EXPECT_EQ(f.bodyBoxTop[0], bodyPoses[frame]);
    EXPECT_EQ(f.bodyBoxLeft[9], Expected(0, bodyPoses[frame], 9, true).left);
  }
  // Back to walking: the push box follows the state again.
  f.moveFrame = 0;
  f.walkTick = 12;
  SetPushBoxArkel(0);
  EXPECT_EQ(f.pushBoxTop, 13);
}

TEST_F(ArkelBoxesTest, MirrorsAboutTheCentreLine) {
  gBoxTable[0][BOX_LEFT][3][0] = -20;
  gBoxTable[0][BOX_RIGHT][3][0] = 30;
  gBoxTable[0][BOX_LEFT][3][10] = -47;
  gBoxTable[0][BOX_RIGHT][3][10] = 14;
  // Edges as large as the table reader lets through still add up safely.
  gBoxTable[0][BOX_LEFT][3][1] = INT_MIN;
  gBoxTable[0][BOX_RIGHT][3][1] = INT_MAX;
  Fighter& f = gFighters[0];
  f.animTick = 18;  // idle pose 3

  struct Want {
    int32_t facingLeft, body0Left, body0Right, pushLeft, pushRight, body1Left, body1Right;
  };
  const Want wants[] = {
      {0, 124, 174, 97, 158, 144 - (1 << 24), 144 + (1 << 24)},
      {1, 114, 164, 130, 191, 144 - (1 << 24), 144 + (1 << 24)},
  };
  for (const Want& w : wants) {
    f.facingLeft = w.facingLeft;
    SetPushBoxArkel(0);
    SetBodyBoxesArkel(0);
    EXPECT_EQ(f.bodyBoxLeft[0], w.body0Left);
    EXPECT_EQ(f.bodyBoxRight[0], w.body0Right);
    EXPECT_EQ(f.pushBoxLeft, w.pushLeft);
    EXPECT_EQ(f.pushBoxRight, w.pushRight);
    EXPECT_EQ(f.bodyBoxLeft[1], w.body1Left);
    EXPECT_EQ(f.bodyBoxRight[1], w.body1Right);
  }
}

// The body-box step empties any fighter's boxes before it looks at the
// character; the push-box step leaves another character alone.
TEST_F(ArkelBoxesTest, MirunFighterIsEmptiedButItsPushBoxKept) {
  Fighter& f = gFighters[1];
  f.character = CHARACTER_MIRUN;
  f.animTick = 12;
  for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
    f.bodyBoxLeft[s] = 10 + s;
    f.bodyBoxRight[s] = 20 + s;
    f.bodyBoxTop[s] = 30 + s;
    f.bodyBoxBottom[s] = 40 + s;
  }
  SeedPush(f);
  SetPushBoxArkel(1);
  SetBodyBoxesArkel(1);
  for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
    EXPECT_EQ(f.bodyBoxLeft[s], -1000);
    EXPECT_EQ(f.bodyBoxRight[s], -1000);
    EXPECT_EQ(f.bodyBoxTop[s], -1000);
    EXPECT_EQ(f.bodyBoxBottom[s], -1000);
  }
  EXPECT_EQ(f.pushBoxLeft, SEED_PUSH[0]);
  EXPECT_EQ(f.pushBoxRight, SEED_PUSH[1]);
  EXPECT_EQ(f.pushBoxTop, SEED_PUSH[2]);
  EXPECT_EQ(f.pushBoxBottom, SEED_PUSH[3]);
}

TEST_F(ArkelBoxesTest, BadPlayerIndexTouchesNothing) {
  gFighters[0].animTick = 12;
  gFighters[1].animTick = 12;
  const Fighter before[2] = {gFighters[0], gFighters[1]};
  for (int player : {-1, 2, INT_MAX}) {
    SetPushBoxArkel(player);
    SetBodyBoxesArkel(player);
  }
  EXPECT_EQ(std::memcmp(before, gFighters, sizeof(before)), 0);
}

}  // namespace
