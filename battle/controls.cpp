// Player control: held input becomes the fighter's travel intent, jumps,
// jump cancels, recoveries and crouching, and the move-request history ages
// by one step around the command readers.
#include "battle/controls.h"

#include <cstdint>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "fighters/arkel/arkel.h"
#include "fighters/mirun/mirun.h"

namespace {

constexpr float JUMP_SPEED = 22.0f;
constexpr float JUMP_SPEED_OVER_LAUNCHED = 35.0f;  // the opponent is being juggled
constexpr float DASH_JUMP_SPEED = 25.0f;
constexpr int32_t DASH_JUMP_TIMER = 1000;
constexpr int32_t MOVE_DASH = 20;
constexpr float RECOVERY_HOP_SPEED = 10.0f;
constexpr float KNOCKDOWN_RECOVERY_INVUL = 20.0f;
constexpr float AIR_RECOVERY_INVUL = 30.0f;
constexpr float AIR_RECOVERY_FALL_SPEED = -10.0f;  // must be falling faster than this
constexpr int32_t VOICE_RECOVERY = 10;
constexpr int32_t RECOVERY_BUTTONS = 4;  // A..D

// Empties the history from slot `first` up; slot 0 is this step's request.
void EmptyMoveRequests(int player, int32_t first) {
  for (int32_t j = first; j < MOVE_REQUEST_SLOTS; ++j) gMoveRequests[player][j] = -1;
}

void AgeMoveRequests(int player) {
  for (int32_t j = MOVE_REQUEST_SLOTS - 1; j >= 1; --j) {
    gMoveRequests[player][j] = gMoveRequests[player][j - 1];
  }
}

float JumpSpeed(const Fighter& opponent) {
  return opponent.launched == 1 ? JUMP_SPEED_OVER_LAUNCHED : JUMP_SPEED;
}

bool PointsToward(const Fighter& f, int32_t h) {
  return (h == 1 && f.facingLeft == 0) || (h == -1 && f.facingLeft == 1);
}

// Jumps from free states: the double jump wants up pressed anew in the air;
// the ground jump needs no press edge, so holding up jumps again on landing.
void TryJump(int player, Fighter& f, const Fighter& opponent, int32_t h) {
  if (f.guardStance != 0 || f.moveFrame != 0 || f.justDefendTimer != 0 || f.hitStun != 0) return;
  if (f.downCounter == 0 && f.airborne != 0 && gPrevVertical[player] == 0 && f.airJumpUsed == 0) {
    f.animTick = 0;
    f.jumpLooping = 0;
    f.airJumpUsed = 1;
    f.vy = JUMP_SPEED;
    f.travelDirX = h;
  }
  if (f.airborne == 0 && f.downCounter == 0) {
    f.jumpLooping = 0;
    f.animTick = 0;
    f.airborne = 1;
    f.vy = JumpSpeed(opponent);
    EmptyMoveRequests(player, 0);
  }
}

// A move whose properties allow it, and whose attack is spent, ends in a jump.
// moveId is left as it was: moveFrame 0 means no move.
void TryJumpCancel(int player, Fighter& f, const Fighter& opponent, int32_t h) {
  if (f.moveFrame <= 0 || f.jumpCancel != 1 || f.attackLive != 0 || f.hitStun != 0) return;
  if (f.airborne != 0) {
    if (gPrevVertical[player] != 0 || f.airJumpUsed != 0) return;
    f.moveFrame = 0;
    f.animTick = 0;
    f.jumpLooping = 0;
    f.airJumpUsed = 1;
    f.vy = JUMP_SPEED;
    f.dashTimer = 0;
    f.travelDirX = h;
    return;
  }
  if (f.moveFrame <= f.cancelFrame) return;
  f.moveFrame = 0;
  f.animTick = 0;
  f.jumpLooping = 0;
  f.airborne = 1;
  f.vy = JumpSpeed(opponent);
  EmptyMoveRequests(player, 1);
  f.travelDirX = h;
  if (f.moveId == MOVE_DASH && PointsToward(f, h)) {
    f.dashTimer = DASH_JUMP_TIMER;
    f.vy = DASH_JUMP_SPEED;
  }
}

// Up while lying (before the knock-down has run long) hops the fighter up
// and away from the side it faces.
void TryKnockdownRecovery(int player, Fighter& f) {
  if (f.recoveryBlocked != 0 || f.downCounter <= 1 || f.downCounter >= 9) return;
  kit::PlaySoundHandle(VoiceAt(player, VOICE_RECOVERY), 1, 1);
  f.downCounter = 0;
  f.hitStun = 0;
  f.vy = RECOVERY_HOP_SPEED;
  f.airJumpUsed = 1;
  f.airborne = 1;
  f.invulTimer = KNOCKDOWN_RECOVERY_INVUL;
  EmptyMoveRequests(player, 1);
  f.travelDirX = f.facingLeft == 1 ? 1 : -1;
}

// A fresh press of A..D while falling fast in hit stun rights the fighter in
// the air. Only here, in hit stun, does control keep the button edges; the
// loop goes on after a recovery to keep the remaining edges current.
void TryAirRecovery(int player, Fighter& f, int32_t h) {
  if (f.recoveryBlocked != 0) return;
  const PlayerInput& in = gPlayerInput[player];
  for (int32_t b = 0; b < RECOVERY_BUTTONS; ++b) {
    if (in.buttons[b] == 0) {
      gPrevButtons[player][b] = 0;
      continue;
    }
    if (gPrevButtons[player][b] == 0 && f.airborne != 0 && f.downCounter > 0 &&
        f.vy < AIR_RECOVERY_FALL_SPEED) {
      f.invulTimer = AIR_RECOVERY_INVUL;
      f.downCounter = 0;
      f.hitStun = 0;
      f.airJumpUsed = 0;
      f.vy = RECOVERY_HOP_SPEED;
      EmptyMoveRequests(player, 1);
      f.travelDirX = h;
    }
    gPrevButtons[player][b] = 1;
  }
}

void ControlFreeFighter(int player) {
  Fighter& f = gFighters[player];
  const Fighter& opponent = gFighters[1 - player];
  const int32_t h = gPlayerInput[player].horizontal;
  const int32_t v = gPlayerInput[player].vertical;

  // Travel intent: on the ground only a free fighter walks; in the air the
  // jump keeps its direction.
  if (f.airborne == 0) {
    f.travelDirX = 0;
    if (f.moveFrame == 0 && f.guardStance == 0 && f.hitStun == 0 && f.downCounter == 0 &&
        f.crouching == 0) {
      if (h == 1) f.travelDirX = 1;
      if (h == -1) f.travelDirX = -1;
    }
  }

  if (v == 1) {
    TryJump(player, f, opponent, h);
    TryJumpCancel(player, f, opponent, h);
    TryKnockdownRecovery(player, f);
    gPrevVertical[player] = 1;
  } else {
    gPrevVertical[player] = 0;
  }

  if (v == -1) {
    if (f.airborne == 0 && f.hitStun == 0) f.crouching = 1;
  } else if (f.justDefendTimer == 0) {
    // A low just-defend keeps the fighter crouched while its freeze runs.
    f.crouching = 0;
  }

  if (f.guardStance != 0) f.travelDirX = 0;

  gMoveRequests[player][0] = -1;
  // Each command reader works only for its own character and style and may
  // write slot 0.
  ReadCommandsStyle0Arkel(player);
  ReadCommandsStyle1Arkel(player);
  ReadCommandsStyle0Mirun(player);
  ReadCommandsStyle1Mirun(player);
  AgeMoveRequests(player);
}

}  // namespace

void UpdatePlayerControls() {
  ReadStickMotion(0);
  ReadStickMotion(1);
  for (int player = 0; player < 2; ++player) {
    Fighter& f = gFighters[player];
    if (f.hitStun == 0) {
      ControlFreeFighter(player);
    } else {
      // In hit stun the request history stands still.
      TryAirRecovery(player, f, gPlayerInput[player].horizontal);
    }
  }
}
