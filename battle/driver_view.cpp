// What the frame driver decides about the view: which way each fighter
// faces, where the camera stands, the screen shake and the hit counters.
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/driver_steps.h"
#include "battle/fighter.h"

namespace {

bool StandsFree(const Fighter& f) {
  return f.airborne == 0 && f.moveFrame == 0 && f.downCounter == 0 && f.dashTimer == 0;
}

// Centre line of a fighter: the integer half of its width added to x.
float FighterCentre(int32_t player) {
  const Fighter& f = gFighters[player];
  return f.x + static_cast<float>(f.spriteWidth / 2);
}

}  // namespace

// With equal centres player 0 faces right and player 1 faces left.
void StepFacing() {
  if (StandsFree(gFighters[0])) {
    gFighters[0].facingLeft = FighterCentre(1) < FighterCentre(0) ? 1 : 0;
  }
  if (StandsFree(gFighters[1])) {
    gFighters[1].facingLeft = FighterCentre(1) < FighterCentre(0) ? 0 : 1;
  }
}

// Taken from the positions before this frame's movement, so the camera
// follows one frame behind; the screen-edge rule of the fighters' update
// uses this value.
void StepCameraX() {
  gCameraX = (FighterCentre(0) + FighterCentre(1)) / 2.0f - 320.0f;
  if (gCameraX < 0.0f) gCameraX = 0.0f;
  if (gCameraX > 640.0f) gCameraX = 640.0f;
}

void StepCameraY() {
  const Fighter& a = gFighters[0];
  const Fighter& b = gFighters[1];
  const float middleA = a.y + static_cast<float>(a.spriteHeight / 2);
  const float middleB = b.y + static_cast<float>(b.spriteHeight / 2);
  gCameraY = (middleA + middleB) / 2.0f - 240.0f;
  if (gCameraY > 480.0f) gCameraY = 480.0f;
  if (gCameraY < 0.0f) gCameraY = 0.0f;
}

// The screen bobs up and down on every other frame with a shrinking swing:
// from 10.0 it gives 0, -8, 0, 6, 0, -4, 0, 2, 0, 0. The battle never
// shakes sideways.
void StepShake() {
  if (gShakeYTimer > 0.0f) {
    gShakeYTimer -= 1.0f;
    const int32_t t = TruncateToInt(gShakeYTimer);
    switch (t % 4) {
      case 0:
        gShakeY = -t;
        break;
      case 2:
        gShakeY = t;
        break;
      default:
        gShakeY = 0;
        break;
    }
  }
}

// Record p counts the hits player p lands, that is the combo of player 1 - p.
void StepHitCounterDisplays() {
  for (int32_t p = 0; p < 2; ++p) {
    HitCounterDisplay& d = gHitCounterDisplays[p];
    const int32_t n = gFighters[1 - p].comboCount;
    if (d.state == 0 && n > 1) {
      d.state = 1;
      d.x = -350;
      d.shownCount = 0;
    }
    if (d.state > 0) {
      if (n == 0 && d.state == 1) d.state = 2;
      if (d.x < 0) d.x += 30;
      if (d.state == 1) {
        if (d.pop > 0) {
          d.pop -= 10;
          if (d.pop < 0) d.pop = 0;
        }
        if (d.shownCount != n) d.pop = 54;
        d.shownCount = n;
      } else {
        // A counter that stops showing fades from the same frame on.
        d.state += 5;
        if (d.state > 255) {
          d.state = 0;
          d.shownCount = 0;
        }
      }
    }
  }
}
