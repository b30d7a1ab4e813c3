// What each of arkel's moves does on its set frames, besides its boxes and
// attack properties. Within a move the checks run in the order written here,
// each on every update; moves not named here fire nothing.
#include <cstdint>
#include <initializer_list>

#include "app/truncate.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "fighters/arkel/move_script.h"
#include "fighters/arkel/move_set.h"

namespace {

bool Between(int32_t f, int32_t first, int32_t last) { return f >= first && f <= last; }

bool OneOf(int32_t f, std::initializer_list<int32_t> frames) {
  for (int32_t frame : frames) {
    if (f == frame) return true;
  }
  return false;
}

// Hangs in the air while the arrows are drawn and loosed.
void Hover(Fighter& f) {
  f.vy = 0.0f;
  f.travelDirX = 0;
}

// Move 13: two small hits on the ground, a leap at 49 and a third hit in
// the air, creeping forward on the ground and carried forward in the air.
void RisingAttackD(int player, Fighter& f, int32_t frame) {
  if (OneOf(frame, {42, 50, 58})) {
    f.attackLive = 1;
    if (frame == 50) PlayBattleSoundArkel(12);
  }
  if (frame == 49) {
    f.airborne = 1;
    f.vy = 28.6f;
  }
  if (Between(frame, 1, 49)) StepForwardArkel(player, 2.0f);
  if (f.airborne == 1) StepForwardArkel(player, 6.0f);
}

// Move 15: a hit and a leap at 14, a second hit at 20.
void RisingAttackC(int player, Fighter& f, int32_t frame) {
  if (frame == 14 || frame == 20) f.attackLive = 1;
  if (frame == 14) {
    f.airborne = 1;
    f.vy = 21.1f;
  }
  if (Between(frame, 1, 13)) StepForwardArkel(player, 2.0f);
}

// Move 17: two lunges around the blow at 27.
void StandingFarD(int player, Fighter& f, int32_t frame) {
  if (frame == 27) {
    PlayBattleSoundArkel(13);
    f.attackLive = 1;
  }
  if (Between(frame, 10, 15) || Between(frame, 28, 34)) StepForwardArkel(player, 4.0f);
}

// Move 19: a small hop carrying the victim back with the thrower, then the
// landing at 15.
void ThrowExecution(int player, Fighter& f, int32_t frame) {
  if (frame == 2) {
    f.airborne = 1;
    f.vy = 4.0f;
  }
  if (Between(frame, 3, 14)) {
    StepForwardArkel(player, -2.0f);
    gFighters[1 - player].x = f.x;
  }
  if (frame == 15) LandThrowArkel(player);
}

// Move 20: the dash sets the slide going; the slide itself runs every update
// of the script while its timer lasts.
void Dash(Fighter& f, int32_t frame) {
  if (frame == 4) {
    PlayBattleSoundArkel(7);
    f.dashTimer = 14;
  }
}

// Move 21: a low hop backwards.
void BackHop(int player, Fighter& f, int32_t frame) {
  if (frame == 4) {
    PlayBattleSoundArkel(16);
    f.vy = 4.0f;
    f.airborne = 1;
  }
  if (Between(frame, 4, 13)) StepForwardArkel(player, -10.0f);
}

// Move 22: level flight forward for the whole move, with a trail at 2.
void AirDash(int player, Fighter& f, int32_t frame) {
  if (frame == 2) {
    PlayBattleSoundArkel(7);
    SpawnEffect(gAirDashTrails, TruncateToInt(f.x) + f.spriteWidth / 2 - 80,
                TruncateToInt(f.y) + f.spriteHeight / 2 - 80, f.facingLeft, 0);
  }
  StepForwardArkel(player, 10.0f);
  f.vy = 0.0f;
  f.travelDirX = f.facingLeft == 0 ? 1 : -1;
}

// One shot of the arrow moves: the bow's twang and the flash, then the
// move's own arrow.
void ShootArrow(int player, int32_t flashKind) {
  PlayBattleSoundArkel(15);
  SpawnLaunchFlashArkel(player, flashKind);
}

void ThreeArrows(int player, int32_t frame) {
  if (OneOf(frame, {18, 26, 34})) {
    ShootArrow(player, 1);
    SpawnArrowArkel(player, 115);
  }
}

void AirArrows(int player, Fighter& f, int32_t frame) {
  if (Between(frame, 1, 29)) Hover(f);
  if (OneOf(frame, {18, 24, 30})) {
    ShootArrow(player, 1);
    SpawnArrowArkel(player, 95);
  }
}

void AirDiagonalArrows(int player, Fighter& f, int32_t frame) {
  if (Between(frame, 1, 29)) Hover(f);
  if (OneOf(frame, {18, 24, 30})) {
    ShootArrow(player, 2);
    SpawnDiagonalArrowArkel(player);
  }
}

// Move 27: the freeze at 13, the big arrow right after it.
void BigArrowSuper(int player, Fighter& f, int32_t frame) {
  if (frame == 13) StartSuperArkel(player, 199, 89, 72);
  if (frame == 14) {
    PlayBattleSoundArkel(25);
    f.comboSuperShots += 1;
    SpawnLaunchFlashArkel(player, 3);
    SpawnBigArrowArkel(player);
  }
}

// Move 28: the freeze at 5, then a rush that stops at 26. A hit on the way
// turns it into a follow-up.
void GrabSuper(int player, Fighter& f, int32_t frame) {
  if (Between(frame, 6, 25)) StepForwardArkel(player, 10.0f);
  if (frame == 26) {
    f.attackLive = 0;
    f.travelDirX = 0;
  }
  if (frame == 5) StartSuperArkel(player, 154, 134, 140);
}

// Move 29 (style 0 follow-up): a string of blows on the held opponent, ten
// arrows into it, a last rush and a leap.
void ArrowVolley(int player, Fighter& f, int32_t frame) {
  if (Between(frame, 168, 173)) StepForwardArkel(player, 30.0f);
  if (frame == 89) gFighters[1 - player].hitStun = 23;
  if (OneOf(frame, {89, 97, 105, 113, 121, 129, 137, 144, 152, 160})) {
    ShootArrow(player, 1);
    SpawnVolleyArrowArkel(player);
  }
  if (OneOf(frame, {3, 6, 12, 19, 28, 41, 56, 70, 170, 174, 178})) f.attackLive = 1;
  if (frame == 174) {
    f.airborne = 1;
    f.vy = 11.0f;
  }
}

// Move 30 (style 1 follow-up): the opponent is held in stun under three
// waves of arrows, then thrown up and down.
void ArrowRain(int player, int32_t frame) {
  constexpr int WAVE = 20;
  if (frame == 140) {
    SpawnFallingArrowsArkel(player, WAVE);
    SpawnEdgeArrowsArkel(player, WAVE, false);
    SpawnEdgeArrowsArkel(player, WAVE, true);
  }
  if (frame == 70) SpawnFallingArrowsArkel(player, WAVE);
  if (frame == 40) {
    SpawnEdgeArrowsArkel(player, WAVE, false);
    SpawnEdgeArrowsArkel(player, WAVE, true);
  }
  Fighter& o = gFighters[1 - player];
  // Held in stun whatever else hits it meanwhile.
  if (Between(frame, 1, 159)) o.hitStun = 10;
  if (frame == 160) {
    o.downCounter = 1;
    o.vy = 20.0f;
    o.airborne = 1;
    o.hitStun = 24;
  }
}

}  // namespace

void RunMoveEventsArkel(int player) {
  Fighter& f = gFighters[player];
  const int32_t frame = f.moveFrame;
  switch (f.moveId) {
    case ARKEL_MOVE_RISING_ATTACK_D: RisingAttackD(player, f, frame); break;
    case ARKEL_MOVE_SWORD_THROW:
      if (frame == 23) SpawnSwordArkel(player);
      break;
    case ARKEL_MOVE_RISING_ATTACK_C: RisingAttackC(player, f, frame); break;
    case ARKEL_MOVE_STANDING_D_FAR: StandingFarD(player, f, frame); break;
    case ARKEL_MOVE_THROW_EXECUTION: ThrowExecution(player, f, frame); break;
    case ARKEL_MOVE_DASH: Dash(f, frame); break;
    case ARKEL_MOVE_BACK_HOP: BackHop(player, f, frame); break;
    case ARKEL_MOVE_AIR_DASH: AirDash(player, f, frame); break;
    case ARKEL_MOVE_THREE_ARROWS: ThreeArrows(player, frame); break;
    case ARKEL_MOVE_HOVER_ARROWS: AirArrows(player, f, frame); break;
    case ARKEL_MOVE_HOVER_DIAG_ARROWS: AirDiagonalArrows(player, f, frame); break;
    case ARKEL_MOVE_SUPER_BIG_ARROW: BigArrowSuper(player, f, frame); break;
    case ARKEL_MOVE_SUPER_GRAB: GrabSuper(player, f, frame); break;
    case ARKEL_MOVE_GRAB_ARROW_VOLLEY: ArrowVolley(player, f, frame); break;
    case ARKEL_MOVE_GRAB_ARROW_RAIN: ArrowRain(player, frame); break;
    default: break;
  }
}
