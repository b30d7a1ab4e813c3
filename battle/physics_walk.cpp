// Walking and air drift, and the push-back slide.
#include <cstdint>

#include "app/truncate.h"
#include "battle/fighter_update.h"
#include "battle/physics_steps.h"

namespace {

// Backward steps are 0.8 of the walking speed, reckoned in double precision
// and stored back into the float position.
constexpr double BACK_WALK_FACTOR = 0.8;

void CountWalkTick(Fighter& f) {
  // Saturates instead of overflowing during an endless walk.
  if (f.walkTick < INT32_MAX) f.walkTick += 1;
}

// Travel toward the facing: the walking speed, plus the air drift in the air.
// `sign` is the screen direction of the step.
void WalkForward(int32_t player, float sign) {
  Fighter& f = gFighters[player];
  f.crouchLevel = 0;
  f.walkRelDir = 1;
  const int32_t push = TruncateToInt(f.walkSpeed);
  f.x += sign * f.walkSpeed;
  PushFightersApart(player, push);
  if (f.airborne) {
    f.x += sign * f.airDrift;
    PushFightersApart(player, push);
  }
  CountWalkTick(f);
}

// Travel away from the facing: 0.8 of the walking speed, plus half of that in
// the air; the push amount is the same for both steps.
void WalkBack(int32_t player, double sign) {
  Fighter& f = gFighters[player];
  f.crouchLevel = 0;
  f.walkRelDir = -1;
  const double step = f.walkSpeed * BACK_WALK_FACTOR;
  const int32_t push = TruncateToInt(step);
  f.x = static_cast<float>(f.x + sign * step);
  PushFightersApart(player, push);
  if (f.airborne) {
    f.x = static_cast<float>(f.x + sign * (step / 2));
    PushFightersApart(player, push);
  }
  CountWalkTick(f);
}

}  // namespace

void StepWalking(int32_t player) {
  Fighter& f = gFighters[player];
  // Whether the fighter may travel was decided where travelDirX was set.
  if (f.facingLeft == 0) {
    if (f.travelDirX == 1) {
      WalkForward(player, 1.0f);
    } else if (f.travelDirX == -1) {
      WalkBack(player, -1.0);
    }
  } else if (f.facingLeft == 1) {
    if (f.travelDirX == 1) {
      WalkBack(player, 1.0);
    } else if (f.travelDirX == -1) {
      WalkForward(player, -1.0f);
    }
  }
  if (f.travelDirX == 0) {
    f.walkRelDir = 0;
    f.walkTick = 0;
  }
}

void StepPushSlide(int32_t player) {
  Fighter& f = gFighters[player];
  if (f.pushSlide > 0) {
    f.pushSlide -= 1;
    f.x += 5.0f;
  }
  if (f.pushSlide < 0) {
    f.pushSlide += 1;
    f.x -= 5.0f;
  }
}
