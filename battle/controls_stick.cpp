// The stick as numpad directions, and the nine stick motions the command
// readers turn into special moves.
#include <cstdint>

#include "app/input.h"
#include "battle/controls.h"
#include "battle/fighter.h"

int32_t gStickDir[2] = {};
int32_t gPrevStickDir[2] = {};
int32_t gStickHoldFrames[2] = {};
int32_t gMotionProgress[2][MOTION_PROGRESS_SLOTS] = {};

namespace {

constexpr int32_t STICK_NEUTRAL = 5;
// A direction held this many steps in a row (or neutral held this many)
// drops every half-made motion and an unconsumed command.
constexpr int32_t HELD_DIRECTION_TIMEOUT = 20;
constexpr int32_t NEUTRAL_TIMEOUT = 6;

struct Motion {
  int32_t number;
  int32_t length;
  int32_t facingRight[4];
  int32_t facingLeft[4];  // the same steps with 4/6, 1/3 and 7/9 exchanged
};

// In the order they are tried: when two complete in one step, the later wins.
constexpr Motion kMotions[MOTION_COUNT] = {
    {3, 3, {6, 5, 6}, {4, 5, 4}},
    {4, 3, {4, 5, 4}, {6, 5, 6}},
    {2, 2, {2, 6}, {2, 4}},
    {5, 3, {4, 2, 6}, {6, 2, 4}},
    {6, 3, {6, 2, 4}, {4, 2, 6}},
    {1, 4, {6, 2, 3, 6}, {4, 2, 1, 4}},
    {7, 4, {2, 6, 2, 6}, {2, 4, 2, 4}},
    {8, 4, {2, 4, 2, 6}, {2, 6, 2, 4}},
    {9, 4, {6, 4, 2, 6}, {4, 6, 2, 4}},
};

// Motion 1 already counts as made on its third step; a fourth step toward
// the opponent then makes it again and starts it over.
constexpr int32_t MOTION1_EARLY_STEPS = 3;

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

int32_t NumpadDirection(int32_t horizontal, int32_t vertical) {
  // Rows from the bottom (down held) to the top (up held).
  static constexpr int32_t kRows[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  return kRows[Sign(vertical) + 1][Sign(horizontal) + 1];
}

}  // namespace

void ReadStickMotion(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  const PlayerInput& in = gPlayerInput[player];

  const int32_t dir = NumpadDirection(in.horizontal, in.vertical);
  gStickDir[player] = dir;

  if (gPrevStickDir[player] == dir) {
    if (gStickHoldFrames[player] < INT32_MAX) gStickHoldFrames[player] += 1;
  } else {
    gStickHoldFrames[player] = 0;
  }

  // Exactly at the limit, not beyond: the count goes on afterwards and the
  // motions build up again while the stick stays put.
  const int32_t hold = gStickHoldFrames[player];
  if ((dir != STICK_NEUTRAL && hold == HELD_DIRECTION_TIMEOUT) ||
      (dir == STICK_NEUTRAL && hold == NEUTRAL_TIMEOUT)) {
    for (int32_t& progress : gMotionProgress[player]) progress = 0;
    f.motionCommand = 0;
  }

  gPrevStickDir[player] = dir;

  for (const Motion& m : kMotions) {
    int32_t& progress = gMotionProgress[player][m.number - 1];
    const int32_t* steps = f.facingLeft != 0 ? m.facingLeft : m.facingRight;
    // Directions that do not match are skipped, so other directions may come
    // between the steps of a motion.
    if (progress < 0 || progress >= m.length || dir != steps[progress]) continue;
    progress += 1;
    if (m.number == 1 && progress >= MOTION1_EARLY_STEPS) f.motionCommand = 1;
    if (progress == m.length) {
      f.motionCommand = m.number;
      progress = 0;
    }
  }
}
