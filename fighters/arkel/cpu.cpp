// Arkel's computer player: it never starts a move itself, it only writes the
// stick and button values a pad would into the player's input record, and
// the same player control and command readers act on them.
//
// One action at a time, each a short script of input steps counted by
// cpuTimer; some actions chain into a follow-up once the running attack is
// spent; a guard rule then holds back while the opponent attacks.
// cpuAction and cpuTimer carry over from battle to battle on purpose: a new
// battle continues the last action's count.
#include <cstdint>
#include <cstdlib>

#include "app/input.h"
#include "app/truncate.h"
#include "battle/fighter.h"
#include "fighters/arkel/arkel.h"
#include "platform/kit.h"

namespace {

// What a step does to the stick: leave it as the pad gave it, or set it.
enum StickX : int32_t { X_KEEP, X_NEUTRAL, X_TOWARD, X_AWAY };
enum StickY : int32_t { Y_KEEP, Y_NEUTRAL, Y_UP, Y_DOWN };

constexpr int32_t BUTTON_NONE = -1;
constexpr int32_t BUTTON_A = 0;
constexpr int32_t BUTTON_B = 1;
constexpr int32_t BUTTON_C = 2;
constexpr int32_t BUTTON_D = 3;

constexpr int32_t EVERY_STEP = 0;  // a step written at every cpuTimer value

struct CpuStep {
  int32_t timer;  // cpuTimer value of the step, or EVERY_STEP
  StickX x;
  StickY y;
  int32_t button;
};

// Free: the running attack is spent. Cancel: it may also be cancelled now.
enum ChainKind : int32_t { CHAIN_NONE, CHAIN_FREE, CHAIN_CANCEL };

// Action 11's follow-up depends on the opponent and the gauge.
constexpr int32_t FOLLOW_UP_BY_SITUATION = -1;

constexpr int32_t MAX_STEPS = 4;

struct CpuAction {
  CpuStep steps[MAX_STEPS];
  int32_t stepCount;
  ChainKind chain;
  int32_t chainAbove;  // the chain holds only once cpuTimer is above this
  int32_t followUp;
  int32_t endValue;
};

constexpr int32_t ACTION_COUNT = 16;

constexpr int32_t ACTION_STAND_A = 4;
constexpr int32_t ACTION_THREE_ARROWS = 5;
constexpr int32_t ACTION_CROUCH_A = 8;
constexpr int32_t ACTION_SUPER_ARROW = 12;
constexpr int32_t ACTION_RISING = 13;
constexpr int32_t ACTION_JUMP_AIR_C = 14;
constexpr int32_t ACTION_AIR_ARROWS = 15;

const CpuAction kActions[ACTION_COUNT] = {
    // 0: walk toward
    {{{EVERY_STEP, X_TOWARD, Y_KEEP, BUTTON_NONE}}, 1, CHAIN_NONE, 0, 0, 10},
    // 1: stand
    {{{EVERY_STEP, X_NEUTRAL, Y_KEEP, BUTTON_NONE}}, 1, CHAIN_NONE, 0, 0, 10},
    // 2: dash (motion 3; in the air an air dash)
    {{{1, X_TOWARD, Y_KEEP, BUTTON_NONE},
      {2, X_NEUTRAL, Y_KEEP, BUTTON_NONE},
      {3, X_TOWARD, Y_KEEP, BUTTON_NONE}},
     3,
     CHAIN_NONE,
     0,
     0,
     10},
    // 3: jump toward, then the air dash
    {{{1, X_TOWARD, Y_UP, BUTTON_NONE},
      {5, X_TOWARD, Y_KEEP, BUTTON_NONE},
      {6, X_NEUTRAL, Y_KEEP, BUTTON_NONE},
      {7, X_TOWARD, Y_KEEP, BUTTON_NONE}},
     4,
     CHAIN_NONE,
     0,
     0,
     10},
    // 4: standing A
    {{{2, X_NEUTRAL, Y_NEUTRAL, BUTTON_A}}, 1, CHAIN_FREE, 2, 6, 20},
    // 5: three arrows (motion 5 with D)
    {{{2, X_AWAY, Y_NEUTRAL, BUTTON_NONE},
      {3, X_NEUTRAL, Y_DOWN, BUTTON_NONE},
      {4, X_TOWARD, Y_NEUTRAL, BUTTON_D}},
     3,
     CHAIN_NONE,
     0,
     0,
     60},
    // 6: standing B
    {{{3, X_NEUTRAL, Y_NEUTRAL, BUTTON_B}}, 1, CHAIN_CANCEL, 5, 7, 20},
    // 7: standing C
    {{{3, X_NEUTRAL, Y_NEUTRAL, BUTTON_C}}, 1, CHAIN_CANCEL, 5, ACTION_THREE_ARROWS, 30},
    // 8: crouching A
    {{{2, X_NEUTRAL, Y_DOWN, BUTTON_A}}, 1, CHAIN_FREE, 2, 9, 20},
    // 9: crouching B
    {{{3, X_NEUTRAL, Y_DOWN, BUTTON_B}}, 1, CHAIN_CANCEL, 5, 10, 20},
    // 10: crouching C
    {{{3, X_NEUTRAL, Y_DOWN, BUTTON_C}}, 1, CHAIN_CANCEL, 5, 11, 30},
    // 11: crouching D
    {{{3, X_NEUTRAL, Y_DOWN, BUTTON_D}}, 1, CHAIN_CANCEL, 5, FOLLOW_UP_BY_SITUATION, 30},
    // 12: super big arrow (motion 7 with D)
    {{{3, X_NEUTRAL, Y_DOWN, BUTTON_NONE},
      {4, X_TOWARD, Y_NEUTRAL, BUTTON_NONE},
      {5, X_NEUTRAL, Y_DOWN, BUTTON_NONE},
      {6, X_TOWARD, Y_NEUTRAL, BUTTON_D}},
     4,
     CHAIN_NONE,
     0,
     0,
     30},
    // 13: rising attack (motion 1 with C)
    {{{3, X_TOWARD, Y_NEUTRAL, BUTTON_NONE},
      {4, X_NEUTRAL, Y_DOWN, BUTTON_NONE},
      {5, X_TOWARD, Y_DOWN, BUTTON_C}},
     3,
     CHAIN_NONE,
     0,
     0,
     30},
    // 14: jump toward with air C
    {{{3, X_TOWARD, Y_UP, BUTTON_NONE}, {6, X_KEEP, Y_KEEP, BUTTON_C}},
     2,
     CHAIN_CANCEL,
     8,
     ACTION_AIR_ARROWS,
     30},
    // 15: motion 5 with D (diagonal arrows in the air, three arrows on the ground)
    {{{3, X_AWAY, Y_NEUTRAL, BUTTON_NONE},
      {4, X_NEUTRAL, Y_DOWN, BUTTON_NONE},
      {5, X_TOWARD, Y_NEUTRAL, BUTTON_D}},
     3,
     CHAIN_NONE,
     0,
     0,
     30},
};

int32_t Roll() { return kit::rand() % 100; }

// The centre distance exactly as the command readers take it: always between
// players 0 and 1, player 0's centre truncated first.
int32_t CentreDistance() {
  const Fighter& a = gFighters[0];
  const Fighter& b = gFighters[1];
  const int32_t c0 = TruncateToInt(a.x + static_cast<float>(a.spriteWidth / 2));
  const int32_t d =
      TruncateToInt(static_cast<float>(c0) - (b.x + static_cast<float>(b.spriteWidth / 2)));
  return d == INT32_MIN ? INT32_MAX : std::abs(d);
}

int32_t Toward(const Fighter& f) { return f.facingLeft == 0 ? 1 : -1; }

void ChooseAction(Fighter& f, const Fighter& opponent, int32_t distance) {
  if (distance > opponent.spriteWidth / 3) {
    f.cpuAction = 0;
    if (Roll() < 10) f.cpuAction = 0;
    if (Roll() < 10) f.cpuAction = 1;
    if (Roll() < 30) f.cpuAction = 2;
    // In the air the ground-only actions are not even rolled for.
    if (f.airborne == 0 && Roll() < 40) f.cpuAction = 3;
    if (f.airborne == 0 && Roll() < 5) f.cpuAction = ACTION_THREE_ARROWS;
  } else if (opponent.airborne == 0 && f.airborne == 0) {
    f.cpuAction = ACTION_CROUCH_A;
    if (Roll() < 10) f.cpuAction = ACTION_STAND_A;
    if (Roll() < 10) f.cpuAction = ACTION_CROUCH_A;
  } else if (opponent.airborne == 0) {
    f.cpuAction = ACTION_JUMP_AIR_C;
    if (Roll() < 10) f.cpuAction = ACTION_JUMP_AIR_C;
    if (Roll() < 10) f.cpuAction = ACTION_AIR_ARROWS;
  } else {
    // Against a jumping opponent; otherwise the previous action runs again.
    if (Roll() < 99) f.cpuAction = ACTION_RISING;
  }
  f.cpuTimer = 1;
}

void WriteStep(const CpuStep& step, const Fighter& f, PlayerInput& input) {
  switch (step.x) {
    case X_KEEP:
      break;
    case X_NEUTRAL:
      input.horizontal = 0;
      break;
    case X_TOWARD:
      input.horizontal = Toward(f);
      break;
    case X_AWAY:
      input.horizontal = -Toward(f);
      break;
  }
  switch (step.y) {
    case Y_KEEP:
      break;
    case Y_NEUTRAL:
      input.vertical = 0;
      break;
    case Y_UP:
      input.vertical = 1;
      break;
    case Y_DOWN:
      input.vertical = -1;
      break;
  }
  if (step.button != BUTTON_NONE) input.buttons[step.button] = 1;
}

bool ChainHolds(const CpuAction& action, const Fighter& f) {
  if (action.chain == CHAIN_NONE) return false;
  if (f.cpuTimer <= action.chainAbove || f.attackLive != 0) return false;
  return action.chain == CHAIN_FREE || f.cancelFrame <= f.moveFrame;
}

int32_t FollowUp(const CpuAction& action, const Fighter& f, const Fighter& opponent) {
  if (action.followUp != FOLLOW_UP_BY_SITUATION) return action.followUp;
  if (opponent.hitStun < 1) return ACTION_JUMP_AIR_C;
  if (f.gauge <= 100.0f) return ACTION_RISING;
  return ACTION_SUPER_ARROW;
}

void RunActionStep(int32_t number, Fighter& f, const Fighter& opponent, PlayerInput& input) {
  const CpuAction& action = kActions[number];
  for (int32_t s = 0; s < action.stepCount; ++s) {
    const CpuStep& step = action.steps[s];
    if (step.timer == EVERY_STEP || step.timer == f.cpuTimer) WriteStep(step, f, input);
  }
  if (ChainHolds(action, f)) {
    f.cpuAction = FollowUp(action, f, opponent);
    f.cpuTimer = 0;
  }
  f.cpuTimer += 1;
  if (f.cpuTimer == action.endValue) f.cpuTimer = 0;
}

// A count carried over from a mirun battle can lie past this character's end
// value (or name an action arkel has none of); it would never come back to 0
// and the CPU would only ever guard. Such a count starts a new choice.
bool CountIsStranded(const Fighter& f) {
  if (f.cpuAction < 0 || f.cpuAction >= ACTION_COUNT) return true;
  return f.cpuTimer >= kActions[f.cpuAction].endValue;
}

}  // namespace

void RunCpuArkel(int player) {
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL) return;
  const Fighter& opponent = gFighters[1 - player];
  PlayerInput& input = gPlayerInput[player];

  const int32_t distance = CentreDistance();
  if (f.cpuTimer == 0) ChooseAction(f, opponent, distance);

  if (f.cpuTimer > 0 && CountIsStranded(f)) f.cpuTimer = 0;
  if (f.cpuTimer > 0) {
    // Each action in its own test, in increasing order: a chain to a higher
    // number runs the follow-up's first step in this same call.
    for (int32_t number = 0; number < ACTION_COUNT; ++number) {
      if (f.cpuAction == number) RunActionStep(number, f, opponent, input);
    }
  }

  // Hold back while the opponent attacks; buttons pressed this call stay.
  if (opponent.moveFrame > 0 && f.moveFrame == 0 && f.airborne == 0) {
    input.horizontal = -Toward(f);
    input.vertical = opponent.guardType == 1 ? -1 : 0;
  }
}
