// Request phase of arkel's command readers: stick motions and button press
// edges become this reading's move request in slot 0 of the history. Steps
// run motion 3, motion 4, then A to E; a later request replaces an earlier.
#include <cstdint>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "fighters/arkel/command_readers.h"
#include "fighters/arkel/move_set.h"
#include "platform/kit.h"

namespace {

constexpr int32_t BUTTON_A = 0;
constexpr int32_t BUTTON_B = 1;
constexpr int32_t BUTTON_C = 2;
constexpr int32_t BUTTON_D = 3;
constexpr int32_t BUTTON_E = 4;

// The fall recovery: a press while knocked down and falling faster than this.
constexpr float FALL_RECOVERY_SPEED = -6.0f;
constexpr float FALL_RECOVERY_HOP = 3.0f;
constexpr int32_t VOICE_FALL_RECOVERY = 9;

// Where the fighter stands when a button is pressed.
enum class Stance { Standing, Crouching, Ground, Air };

Stance StanceOf(const Fighter& f) {
  if (f.airborne != 0) return Stance::Air;
  if (f.crouching == 0) return Stance::Standing;
  if (f.crouching == 1) return Stance::Crouching;
  return Stance::Ground;
}

bool HoldsToward(const Fighter& f, int32_t h) {
  return (f.facingLeft == 0 && h == 1) || (f.facingLeft == 1 && h == -1);
}

// A press edge of button b; the button's previous state is brought up to
// date on every reading, pressed or not.
bool TakePressEdge(int player, int32_t b) {
  const bool held = gPlayerInput[player].buttons[b] == 1;
  const bool edge = held && gPrevButtons[player][b] == 0;
  gPrevButtons[player][b] = held ? 1 : 0;
  return edge;
}

void Request(int player, int32_t moveId) { gMoveRequests[player][0] = moveId; }

// Knocked down and falling fast, any A press rights the fighter in the air.
void RecoverFromFall(int player, Fighter& f) {
  kit::PlaySoundHandle(VoiceAt(player, VOICE_FALL_RECOVERY), 1, 1);
  f.downCounter = 0;
  f.hitStun = 0;
  f.airJumpUsed = 0;
  f.vy = FALL_RECOVERY_HOP;
  f.travelDirX = gPlayerInput[player].horizontal;
}

void ReadButtonA(int player, Fighter& f, Stance stance) {
  if (!TakePressEdge(player, BUTTON_A)) return;
  switch (stance) {
    case Stance::Standing:
      Request(player, ARKEL_MOVE_STANDING_A);
      break;
    case Stance::Crouching:
      Request(player, ARKEL_MOVE_CROUCHING_A);
      break;
    case Stance::Ground:
      break;
    case Stance::Air:
      Request(player, ARKEL_MOVE_AIR_A);
      if (f.downCounter > 0 && f.vy < FALL_RECOVERY_SPEED) RecoverFromFall(player, f);
      return;
  }
  if (f.motionCommand == 2) Request(player, ARKEL_MOVE_SWORD_THROW);
}

void ReadButtonB(int player, Stance stance) {
  if (!TakePressEdge(player, BUTTON_B)) return;
  switch (stance) {
    case Stance::Standing:
      Request(player, ARKEL_MOVE_STANDING_B);
      break;
    case Stance::Crouching:
      Request(player, ARKEL_MOVE_CROUCHING_B);
      break;
    case Stance::Ground:
      break;
    case Stance::Air:
      Request(player, ARKEL_MOVE_AIR_B);
      break;
  }
}

void ReadButtonC(int player, const Fighter& f, Stance stance) {
  if (!TakePressEdge(player, BUTTON_C)) return;
  if (stance == Stance::Air) {
    Request(player, ARKEL_MOVE_AIR_C);
    if (f.motionCommand == 5) Request(player, ARKEL_MOVE_HOVER_ARROWS);
    return;
  }
  if (stance == Stance::Standing) Request(player, ARKEL_MOVE_STANDING_C);
  if (stance == Stance::Crouching) Request(player, ARKEL_MOVE_CROUCHING_C);
  if (f.motionCommand == 1) Request(player, ARKEL_MOVE_RISING_ATTACK_C);
  if (f.motionCommand == 8) Request(player, ARKEL_MOVE_SUPER_GRAB);
}

// Standing D: near or far by the distance (style 1 always far when holding
// toward), replaced by the throw when close, idle and holding toward.
void RequestStandingD(int player, const Fighter& f, int32_t style, int32_t distance) {
  const Fighter& opponent = gFighters[1 - player];
  const bool toward = HoldsToward(f, gPlayerInput[player].horizontal);
  Request(player, distance < opponent.spriteWidth / 3 ? ARKEL_MOVE_STANDING_D_NEAR
                                                      : ARKEL_MOVE_STANDING_D_FAR);
  if (style == 1 && toward) Request(player, ARKEL_MOVE_STANDING_D_FAR);
  if (f.moveFrame == 0 && distance < opponent.spriteWidth / 4 && toward)
    Request(player, ARKEL_MOVE_THROW_ATTEMPT);
}

void ReadButtonD(int player, const Fighter& f, Stance stance, int32_t style, int32_t distance) {
  if (!TakePressEdge(player, BUTTON_D)) return;
  if (stance == Stance::Air) {
    Request(player, ARKEL_MOVE_AIR_D);
    if (f.motionCommand == 5) Request(player, ARKEL_MOVE_HOVER_DIAG_ARROWS);
    return;
  }
  if (stance == Stance::Standing) RequestStandingD(player, f, style, distance);
  if (stance == Stance::Crouching) Request(player, ARKEL_MOVE_CROUCHING_D);
  if (f.motionCommand == 1) Request(player, ARKEL_MOVE_RISING_ATTACK_D);
  if (f.motionCommand == 5) Request(player, ARKEL_MOVE_THREE_ARROWS);
  if (f.motionCommand == 7) Request(player, ARKEL_MOVE_SUPER_BIG_ARROW);
}

void ReadButtonE(int player, Stance stance) {
  if (!TakePressEdge(player, BUTTON_E)) return;
  if (stance == Stance::Standing) Request(player, ARKEL_MOVE_STANDING_E);
  if (stance == Stance::Crouching) Request(player, ARKEL_MOVE_CROUCHING_E);
}

}  // namespace

void RequestMovesArkel(int player, int32_t style, int32_t distance) {
  Fighter& f = gFighters[player];

  // Motion 3 dashes on the ground and air-dashes once per jump; motion 4
  // back-hops on the ground. Both are used up here, requested or not.
  if (f.motionCommand == 3) {
    if (f.airborne == 0) {
      Request(player, ARKEL_MOVE_DASH);
    } else if (f.airDashUsed == 0) {
      Request(player, ARKEL_MOVE_AIR_DASH);
      f.airDashUsed = 1;
    }
    f.motionCommand = 0;
  }
  if (f.motionCommand == 4) {
    if (f.airborne == 0) Request(player, ARKEL_MOVE_BACK_HOP);
    f.motionCommand = 0;
  }

  // The other motions stay in motionCommand, so one motion can serve
  // several presses until the stick reader drops it. The stance is taken
  // afresh per button: the fall recovery does not land the fighter.
  ReadButtonA(player, f, StanceOf(f));
  ReadButtonB(player, StanceOf(f));
  ReadButtonC(player, f, StanceOf(f));
  ReadButtonD(player, f, StanceOf(f), style, distance);
  ReadButtonE(player, StanceOf(f));
}
