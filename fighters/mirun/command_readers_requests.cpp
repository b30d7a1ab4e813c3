// Mirun's request phase: motions 3 and 4, then buttons A to E, each writing
// slot 0 of the player's request history; the last write wins.
#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "fighters/mirun/command_readers.h"

namespace {

enum Button { BUTTON_A, BUTTON_B, BUTTON_C, BUTTON_D, BUTTON_E };

enum Stance { STANDING, CROUCHING, IN_THE_AIR };

// A press edge of `button`: held now, not held at this player's last
// reading. The edge state is brought up to date on every call.
bool TakePressEdge(int player, int button) {
  const bool held = gPlayerInput[player].buttons[button] != 0;
  const bool edge = held && gPrevButtons[player][button] == 0;
  gPrevButtons[player][button] = held ? 1 : 0;
  return edge;
}

void Request(int player, int32_t moveId) { gMoveRequests[player][0] = moveId; }

// Falling fast after a knock-down, an A press turns the fall into a hop.
void FallRecovery(Fighter& f, int player) {
  if (f.downCounter > 0 && f.vy < -6.0f) {
    f.downCounter = 0;
    f.hitStun = 0;
    f.airJumpUsed = 0;
    f.vy = 3.0f;
    f.travelDirX = gPlayerInput[player].horizontal;
  }
}

}  // namespace

void ReadMoveRequestsMirun(int player, int32_t style, int32_t distance) {
  Fighter& f = gFighters[player];
  const Fighter& opponent = gFighters[1 - player];
  const Stance stance = f.airborne != 0 ? IN_THE_AIR : (f.crouching == 0 ? STANDING : CROUCHING);
  const int32_t horizontal = gPlayerInput[player].horizontal;
  const bool toward = horizontal == (f.facingLeft == 0 ? 1 : -1);

  // Dash, air dash (once per jump), back hop; these motions are used up.
  if (f.motionCommand == 3) {
    if (stance != IN_THE_AIR) {
      Request(player, 20);
    } else if (f.airDashUsed == 0) {
      Request(player, 22);
      f.airDashUsed = 1;
    }
    f.motionCommand = 0;
  }
  if (f.motionCommand == 4) {
    if (stance != IN_THE_AIR) Request(player, 21);
    f.motionCommand = 0;
  }

  // Other motions are only read: one motion can serve several presses.
  if (TakePressEdge(player, BUTTON_A)) {
    if (stance == STANDING) {
      Request(player, 0);
      if (f.motionCommand == 2) Request(player, 14);
    } else if (stance == CROUCHING) {
      Request(player, 2);
    } else {
      Request(player, 6);
      if (f.motionCommand == 2) Request(player, 27);
      FallRecovery(f, player);
    }
  }

  if (TakePressEdge(player, BUTTON_B)) {
    Request(player, stance == STANDING ? 4 : stance == CROUCHING ? 3 : 5);
  }

  if (TakePressEdge(player, BUTTON_C)) {
    if (stance == STANDING) {
      Request(player, distance < opponent.spriteWidth / 3 ? 7 : 13);
    } else {
      Request(player, stance == CROUCHING ? 8 : 9);
    }
  }

  if (TakePressEdge(player, BUTTON_D)) {
    if (stance == STANDING) {
      Request(player, 10);
      if (style == 1 && toward) Request(player, 18);
      // The throw reaches only a close opponent; in style 0 a fighter still
      // in a move may ask for it too.
      if (distance < opponent.spriteWidth / 4 && toward && (style == 0 || f.moveFrame == 0)) {
        Request(player, 24);
      }
      if (f.motionCommand == 6) Request(player, 15);
      if (f.motionCommand == 9) Request(player, 17);
    } else {
      Request(player, stance == CROUCHING ? 11 : 12);
    }
  }

  if (TakePressEdge(player, BUTTON_E)) {
    if (stance == STANDING) Request(player, 23);
    if (stance == CROUCHING) Request(player, 16);
  }
}
