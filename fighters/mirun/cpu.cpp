// Mirun's computer player: like arkel's, it never starts a move itself. It
// writes the stick and button values a pad would into the player's input
// record, over what the pad gave, and mirun's command readers turn them into
// moves.
//
// One action at a time, each a short script of input steps counted by
// cpuTimer; standing D chains into D toward, and D toward into the beam
// super once the gauge holds 150; a guard rule then holds back while the
// opponent attacks. cpuAction and cpuTimer carry over from battle to battle
// on purpose: a new battle continues the last action's count.
#include <cstdint>

#include "app/input.h"
#include "battle/fighter.h"
#include "fighters/mirun/command_readers.h"
#include "fighters/mirun/mirun.h"
#include "platform/kit.h"

namespace {

// What a step does to the stick: leave it as the pad gave it, or set it.
enum StickX : int32_t { X_KEEP, X_NEUTRAL, X_TOWARD, X_AWAY };
enum StickY : int32_t { Y_KEEP, Y_NEUTRAL, Y_UP, Y_DOWN };

constexpr int32_t BUTTON_NONE = -1;
constexpr int32_t BUTTON_A = 0;
constexpr int32_t BUTTON_C = 2;
constexpr int32_t BUTTON_D = 3;

constexpr int32_t EVERY_STEP = 0;  // a step written at every cpuTimer value

struct CpuStep {
  int32_t timer;  // cpuTimer value of the step, or EVERY_STEP
  StickX x;
  StickY y;
  int32_t button;
};

constexpr int32_t MAX_STEPS = 4;
// The CPU waits for a gauge of 150 before the super, in either style.
constexpr float SUPER_GAUGE = 150.0f;
constexpr int32_t NO_FOLLOW_UP = -1;

struct CpuAction {
  CpuStep steps[MAX_STEPS];
  int32_t stepCount;
  // Free chain: once cpuTimer is above chainAbove and the running attack is
  // spent (and, for the super, the gauge holds SUPER_GAUGE), turn to
  // followUp.
  int32_t followUp;
  int32_t chainAbove;
  bool chainNeedsGauge;
  int32_t endValue;
};

constexpr int32_t ACTION_COUNT = 11;

constexpr int32_t ACTION_WALK = 0;
constexpr int32_t ACTION_STAND = 1;
constexpr int32_t ACTION_STAND_A = 4;
constexpr int32_t ACTION_STAND_C = 5;
constexpr int32_t ACTION_D_TOWARD = 6;
constexpr int32_t ACTION_STAND_D = 7;
constexpr int32_t ACTION_BEAM_SUPER = 8;
constexpr int32_t ACTION_BACK_HOP = 9;
constexpr int32_t ACTION_JUMP_AWAY_D = 10;

// Indexed by action number; 2 and 3 are no actions of mirun's.
const CpuAction kActions[ACTION_COUNT] = {
    // 0: walk toward
    {{{EVERY_STEP, X_TOWARD, Y_KEEP, BUTTON_NONE}}, 1, NO_FOLLOW_UP, 0, false, 10},
    // 1: stand
    {{{EVERY_STEP, X_NEUTRAL, Y_KEEP, BUTTON_NONE}}, 1, NO_FOLLOW_UP, 0, false, 10},
    {{}, 0, NO_FOLLOW_UP, 0, false, 0},
    {{}, 0, NO_FOLLOW_UP, 0, false, 0},
    // 4: standing A
    {{{2, X_NEUTRAL, Y_NEUTRAL, BUTTON_A}}, 1, NO_FOLLOW_UP, 0, false, 20},
    // 5: standing C (near or far, as the readers judge the distance)
    {{{2, X_NEUTRAL, Y_NEUTRAL, BUTTON_C}}, 1, NO_FOLLOW_UP, 0, false, 20},
    // 6: D toward (the throw attempt when close), then the super on a full gauge
    {{{EVERY_STEP, X_TOWARD, Y_KEEP, BUTTON_NONE}, {2, X_KEEP, Y_NEUTRAL, BUTTON_D}},
     2,
     ACTION_BEAM_SUPER,
     5,
     true,
     40},
    // 7: standing D, then D toward
    {{{2, X_NEUTRAL, Y_NEUTRAL, BUTTON_D}}, 1, ACTION_D_TOWARD, 5, false, 20},
    // 8: beam super (motion 9 with D)
    {{{3, X_TOWARD, Y_NEUTRAL, BUTTON_NONE},
      {4, X_AWAY, Y_NEUTRAL, BUTTON_NONE},
      {5, X_NEUTRAL, Y_DOWN, BUTTON_NONE},
      {6, X_TOWARD, Y_NEUTRAL, BUTTON_D}},
     4,
     NO_FOLLOW_UP,
     0,
     false,
     30},
    // 9: back hop (motion 4)
    {{{3, X_AWAY, Y_NEUTRAL, BUTTON_NONE},
      {4, X_NEUTRAL, Y_NEUTRAL, BUTTON_NONE},
      {5, X_AWAY, Y_NEUTRAL, BUTTON_NONE}},
     3,
     NO_FOLLOW_UP,
     0,
     false,
     20},
    // 10: jump away with D (air D once player control has made the jump)
    {{{2, X_AWAY, Y_UP, BUTTON_D}}, 1, NO_FOLLOW_UP, 0, false, 20},
};

// The order in which one call looks at the actions: the super after D
// toward, so that chain runs the super's first step in the same call; D
// toward before standing D, so that chain waits for the next call.
constexpr int32_t kPassOrder[] = {
    ACTION_WALK,    ACTION_STAND,    ACTION_STAND_A,    ACTION_STAND_C,     ACTION_D_TOWARD,
    ACTION_STAND_D, ACTION_BACK_HOP, ACTION_BEAM_SUPER, ACTION_JUMP_AWAY_D,
};

int32_t Roll() { return kit::rand() % 100; }

int32_t Toward(const Fighter& f) { return f.facingLeft == 0 ? 1 : -1; }

void ChooseAction(Fighter& f, const Fighter& opponent, int32_t distance) {
  // Far is judged against mirun's own width, not the opponent's.
  if (distance > f.spriteWidth / 2) {
    f.cpuAction = ACTION_WALK;
    if (Roll() < 10) f.cpuAction = ACTION_WALK;
    if (Roll() < 10) f.cpuAction = ACTION_STAND;
  } else if (opponent.airborne == 0 && f.airborne == 0) {
    f.cpuAction = ACTION_STAND_D;
    if (Roll() < 10) f.cpuAction = ACTION_STAND_A;
    if (Roll() < 20) f.cpuAction = ACTION_STAND_C;
    if (Roll() < 10) f.cpuAction = ACTION_STAND_D;
  } else if (opponent.airborne == 0) {
    // In the air near a grounded opponent the previous action runs again.
  } else {
    // Against a jumping opponent; with no match the previous action stays.
    if (Roll() < 40) f.cpuAction = ACTION_STAND_D;
    if (Roll() < 40) f.cpuAction = ACTION_BACK_HOP;
    if (Roll() < 40) f.cpuAction = ACTION_JUMP_AWAY_D;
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
  if (action.followUp == NO_FOLLOW_UP) return false;
  if (f.cpuTimer <= action.chainAbove || f.attackLive != 0) return false;
  return !action.chainNeedsGauge || f.gauge >= SUPER_GAUGE;
}

void RunActionStep(const CpuAction& action, Fighter& f, PlayerInput& input) {
  for (int32_t s = 0; s < action.stepCount; ++s) {
    const CpuStep& step = action.steps[s];
    if (step.timer == EVERY_STEP || step.timer == f.cpuTimer) WriteStep(step, f, input);
  }
  if (ChainHolds(action, f)) {
    f.cpuAction = action.followUp;
    f.cpuTimer = 0;
  }
  f.cpuTimer += 1;
  // The end value is the running action's, also right after a chain.
  if (f.cpuTimer == action.endValue) f.cpuTimer = 0;
}

// A count carried over from an arkel battle can name an action mirun has
// none of, or lie past this action's end value; it would never come back to
// 0 and the CPU would only ever guard. Such a count starts a new choice.
bool CountIsStranded(const Fighter& f) {
  if (f.cpuAction < 0 || f.cpuAction >= ACTION_COUNT) return true;
  const CpuAction& action = kActions[f.cpuAction];
  return action.stepCount == 0 || f.cpuTimer >= action.endValue;
}

}  // namespace

void RunCpuMirun(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN) return;
  const Fighter& opponent = gFighters[1 - player];
  PlayerInput& input = gPlayerInput[player];

  const int32_t distance = CentreDistanceMirun();
  if (f.cpuTimer == 0) ChooseAction(f, opponent, distance);

  if (f.cpuTimer > 0 && CountIsStranded(f)) f.cpuTimer = 0;
  if (f.cpuTimer > 0) {
    // Each action in its own test, in the pass order: a chain to an action
    // later in the pass runs the follow-up's first step in this same call.
    for (const int32_t number : kPassOrder) {
      if (f.cpuAction == number) RunActionStep(kActions[number], f, input);
    }
  }

  // Hold back while the opponent attacks; buttons pressed this call stay.
  if (opponent.moveFrame > 0 && f.moveFrame == 0 && f.airborne == 0) {
    input.horizontal = -Toward(f);
    input.vertical = opponent.guardType == 1 ? -1 : 0;
  }
}
