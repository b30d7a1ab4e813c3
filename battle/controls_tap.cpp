// Tap timers of style-1 fighters and the just-defend window they open: a tap
// of the stick toward the opponent opens the window against mid, high and
// unblockable attacks, a tap down against low ones.
#include <cstdint>

#include "app/input.h"
#include "battle/controls.h"
#include "battle/fighter.h"

namespace {

constexpr int32_t WINDOW_FORWARD = 1;
constexpr int32_t WINDOW_DOWN = 2;
// Updates after the tap: below this the window is open whatever the stick
// does, below the next one only while the stick is neutral.
constexpr int32_t WINDOW_ALWAYS_OPEN_BELOW = 7;
constexpr int32_t WINDOW_NEUTRAL_OPEN_BELOW = 13;
// A spent tap sits at 24; above it the timer may return to idle.
constexpr int32_t TAP_SPENT = 24;

bool StickNeutral(const PlayerInput& in) { return in.horizontal == 0 && in.vertical == 0; }

bool StickToward(const Fighter& f, const PlayerInput& in) {
  return (in.horizontal == 1 && f.facingLeft == 0) || (in.horizontal == -1 && f.facingLeft == 1);
}

void RunTapTimer(Fighter& f, int32_t& timer, int32_t windowKind, bool neutral) {
  if (timer <= 0) return;
  if (timer < INT32_MAX) timer += 1;
  f.justDefendWindow = (timer < WINDOW_NEUTRAL_OPEN_BELOW && neutral) ? windowKind : 0;
  if (timer < WINDOW_ALWAYS_OPEN_BELOW) f.justDefendWindow = windowKind;
  // Back to idle only with the stick let go and no move running, so holding
  // the stick or a running move blocks the next tap.
  if (timer > TAP_SPENT && neutral && f.moveFrame == 0) timer = 0;
}

}  // namespace

void StartTapTimers(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  const PlayerInput& in = gPlayerInput[player];
  if (f.guardStance != 0 || f.moveFrame != 0 || f.hitStun != 0) return;
  if (f.forwardTapTimer != 0 || f.downTapTimer != 0) return;
  if (StickToward(f, in) && in.vertical == 0) f.forwardTapTimer = 1;
  if (in.horizontal == 0 && in.vertical == -1) f.downTapTimer = 1;
}

void UpdateTapWindow(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  const bool neutral = StickNeutral(gPlayerInput[player]);
  // With both timers running the down tap's result is the one that stays.
  RunTapTimer(f, f.forwardTapTimer, WINDOW_FORWARD, neutral);
  RunTapTimer(f, f.downTapTimer, WINDOW_DOWN, neutral);
}
