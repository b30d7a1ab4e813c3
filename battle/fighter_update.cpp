// The per-player update of a logic frame: the fighter's own motion and
// counters, then its character's steps, then its attack against the
// opponent, and last the stage walls and the screen.
#include "battle/fighter_update.h"

#include "battle/controls.h"
#include "battle/driver.h"
#include "battle/fighter.h"
#include "battle/physics_steps.h"
#include "battle/strike.h"
#include "battle/throws.h"
#include "fighters/arkel/arkel.h"
#include "fighters/mirun/mirun.h"

void UpdateFighter(int32_t player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];

  PlayGaugeLevelSound(player);

  f.animTick += 1;
  if (f.animTick > 99) f.animTick = 0;

  RunMoveScriptArkel(player);
  RunMoveScriptMirun(player);

  if (f.crouching == 1) {
    if (f.crouchLevel < 4) f.crouchLevel += 1;
  } else {
    if (f.crouchLevel > 0) f.crouchLevel -= 1;
  }

  UpdateTapWindow(player);

  StepWalking(player);
  StepPushSlide(player);
  StepStuns(player);
  StepGravity(player);
  StepLanding(player);
  StepKnockDown(player);
  StepLaunchAndInvulnerability(player);
  StepLifeAndStocks(player);

  AdvanceMoveFrameArkel(player);
  AdvanceMoveFrameMirun(player);
  SetAttackPropsStyle0Arkel(player);
  SetAttackPropsStyle1Arkel(player);
  SetAttackPropsStyle0Mirun(player);
  SetAttackPropsStyle1Mirun(player);
  SetPushBoxArkel(player);
  SetPushBoxMirun(player);
  // Arkel's step empties either character's body boxes before its own
  // test, so mirun's must come after it.
  SetBodyBoxesArkel(player);
  SetBodyBoxesMirun(player);

  // Player 0's attack is resolved before player 1 has moved this frame,
  // against player 1's boxes of the previous update.
  if (f.throwKind == 0.0f) {
    ResolveStrike(player);
  } else {
    ResolveThrow(player);
  }

  StepStageBounds(player);
}
