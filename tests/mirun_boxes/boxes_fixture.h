// A mirun fighter over a hand-filled box table in which every slot tells its
// pose, slot and player, and an animation table that shows pose 0 wherever a
// test has not put something else.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "battle/fighter.h"
#include "battle/tables.h"
#include "fighters/mirun/mirun.h"

constexpr int32_t NONE = -1;                    // body: every slot empty
constexpr int32_t KEEP = -2;                    // push: the box from before stays
constexpr int32_t THROWN = -3;                  // push: -10000 in every edge
constexpr int32_t SEED_PUSH[4] = {1, 2, 3, 4};  // a push box no pose produces
constexpr int32_t CENTRE = 240;                 // mirun's 480-pixel sprite

// A pose to expect, with the row offsets its boxes are moved by.
struct Want {
  int32_t pose;
  int32_t dx;
  int32_t dy;
};

struct Edges {
  int32_t left, right, top, bottom;
};

// x1 = -(slot + 1), x2 = pose + 1, y1 = pose, y2 = 500 + slot (+ 200 for player 1).
inline int32_t Y2(int player, int32_t slot) { return 500 + slot + 200 * player; }

inline Edges Expected(int player, int32_t pose, int32_t slot, bool facingLeft, int32_t dx = 0,
                      int32_t dy = 0) {
  const int32_t x1 = -(slot + 1), x2 = pose + 1;
  if (facingLeft) return {CENTRE - x2 - dx, CENTRE - x1 - dx, pose + dy, Y2(player, slot) + dy};
  return {CENTRE + x1 + dx, CENTRE + x2 + dx, pose + dy, Y2(player, slot) + dy};
}

// Pose and offsets at `tick` of animation `row`, in both players' tables.
inline void Put(int32_t row, int32_t tick, int32_t pose, int32_t dx = 0, int32_t dy = 0) {
  for (int p = 0; p < 2; ++p) {
    gAnimTable[p][ANIM_POSE][row][tick] = pose;
    gAnimTable[p][ANIM_X][row][tick] = dx;
    gAnimTable[p][ANIM_Y][row][tick] = dy;
  }
}

inline void ClearAnim() { std::memset(gAnimTable, 0, sizeof(gAnimTable)); }

// A standing mirun fighter facing right, doing nothing.
inline void ResetFighter(int player) {
  std::memset(&gFighters[player], 0, sizeof(Fighter));
  gFighters[player].character = CHARACTER_MIRUN;
  gFighters[player].spriteWidth = 480;
  gFighters[player].spriteHeight = 448;
}

inline void SeedPush(Fighter& f) {
  f.pushBoxLeft = SEED_PUSH[0];
  f.pushBoxRight = SEED_PUSH[1];
  f.pushBoxTop = SEED_PUSH[2];
  f.pushBoxBottom = SEED_PUSH[3];
}

inline void SeedBody(Fighter& f) {
  for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
    f.bodyBoxLeft[s] = f.bodyBoxRight[s] = f.bodyBoxTop[s] = f.bodyBoxBottom[s] = 7;
  }
}

class MirunBoxesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(gFighters, 0, sizeof(gFighters));
    ClearAnim();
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
    ResetFighter(0);
    ResetFighter(1);
  }

  // Fills the body boxes with junk, runs both steps in the update's order
  // (push box, then body boxes), checks both results.
  static void RunAndCheck(int player, bool facingLeft, Want body, Want push) {
    Fighter& f = gFighters[player];
    f.facingLeft = facingLeft ? 1 : 0;
    SeedBody(f);
    SeedPush(f);
    SetPushBoxMirun(player);
    SetBodyBoxesMirun(player);

    for (int32_t s = 0; s < BODY_BOX_COUNT; ++s) {
      const Edges want = body.pose == NONE
                             ? Edges{-1000, -1000, -1000, -1000}
                             : Expected(player, body.pose, s, facingLeft, body.dx, body.dy);
      EXPECT_EQ(f.bodyBoxLeft[s], want.left) << "body slot " << s;
      EXPECT_EQ(f.bodyBoxRight[s], want.right) << "body slot " << s;
      EXPECT_EQ(f.bodyBoxTop[s], want.top) << "body slot " << s;
      EXPECT_EQ(f.bodyBoxBottom[s], want.bottom) << "body slot " << s;
    }
    Edges want;
    if (push.pose == KEEP) {
      want = {SEED_PUSH[0], SEED_PUSH[1], SEED_PUSH[2], SEED_PUSH[3]};
    } else if (push.pose == THROWN) {
      want = {-10000, -10000, -10000, -10000};
    } else {
      want = Expected(player, push.pose, BOX_SLOT_PUSH, facingLeft, push.dx, push.dy);
    }
    EXPECT_EQ(f.pushBoxLeft, want.left);
    EXPECT_EQ(f.pushBoxRight, want.right);
    EXPECT_EQ(f.pushBoxTop, want.top);
    EXPECT_EQ(f.pushBoxBottom, want.bottom);
  }
};
