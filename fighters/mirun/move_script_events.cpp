// What each of mirun's moves does on its set frames, besides its boxes and
// attack properties. The events go by moveId alone, whether a move runs or
// not; within a move the checks run in the order written here, each on every
// update. Moves not named here fire nothing.
#include <cstdint>
#include <initializer_list>

#include "app/truncate.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "fighters/mirun/move_script.h"

namespace {

constexpr int32_t MOVE_RUSH = 14;
constexpr int32_t MOVE_CHAIN_ATTACK = 15;
constexpr int32_t MOVE_SUPER_BEAM = 17;
constexpr int32_t MOVE_FORWARD_D = 18;
constexpr int32_t MOVE_DASH = 20;
constexpr int32_t MOVE_BACK_HOP = 21;
constexpr int32_t MOVE_AIR_DASH = 22;
constexpr int32_t MOVE_THROW_EXECUTION = 25;
constexpr int32_t MOVE_DIVE = 27;

constexpr int32_t HIT_SOUND_SWISH = 9;
constexpr int32_t DASH_SOUND = 7;
constexpr int32_t BACK_HOP_SOUND = 16;
constexpr int32_t BEAM_SOUND = 26;

bool Between(int32_t f, int32_t first, int32_t last) { return f >= first && f <= last; }

bool OneOf(int32_t f, std::initializer_list<int32_t> frames) {
  for (int32_t frame : frames) {
    if (f == frame) return true;
  }
  return false;
}

// Move 27: hangs in the air until frame 14, then drops forward; every third
// frame re-arms the attack with its swish. Frame 0 counts as a third frame,
// so the update after a hit has cut the dive short swishes once more.
void Dive(int player, Fighter& f, int32_t frame) {
  f.travelDirX = 0;
  if (frame % 3 == 0) {
    f.attackLive = 1;
    PlayBattleSoundMirun(HIT_SOUND_SWISH);
  }
  if (frame < 15) f.vy = 0.0f;
  if (frame >= 15) {
    f.vy = -20.0f;
    StepForwardMirun(player, 10.0f);
  }
}

// Move 17: the freeze at 4; the driver carries the frame on to 32 through the
// freeze, and the beam stands in the first update after it.
void BeamSuper(int player, int32_t frame) {
  if (frame == 4) StartBeamSuperMirun(player);
  if (frame == 32) {
    PlayBattleSoundMirun(BEAM_SOUND);
    SpawnBeamMirun(player);
  }
}

// Move 14: six blows, each re-arming the attack with a swish.
void Rush(Fighter& f, int32_t frame) {
  if (OneOf(frame, {14, 23, 32, 41, 47, 56})) {
    f.attackLive = 1;
    PlayBattleSoundMirun(HIT_SOUND_SWISH);
  }
}

// Move 25: the thrower backs off carrying the victim, then the landing at 15.
void ThrowExecution(int player, Fighter& f, int32_t frame) {
  if (Between(frame, 3, 14)) {
    StepForwardMirun(player, -2.0f);
    gFighters[1 - player].x = f.x;
  }
  if (frame == 15) LandThrowMirun(player);
}

// Move 20: the dash sets the slide going; the slide itself runs every update
// of the script while its timer lasts.
void Dash(Fighter& f, int32_t frame) {
  if (frame == 4) {
    PlayBattleSoundMirun(DASH_SOUND);
    f.dashTimer = 28;
  }
}

// Move 21: a hop backwards.
void BackHop(int player, Fighter& f, int32_t frame) {
  if (frame == 4) {
    PlayBattleSoundMirun(BACK_HOP_SOUND);
    f.vy = 8.0f;
    f.airborne = 1;
  }
  if (Between(frame, 4, 19)) StepForwardMirun(player, -15.0f);
}

// Move 22: level flight forward on every update, with a trail at 4.
void AirDash(int player, Fighter& f, int32_t frame) {
  if (frame == 4) {
    PlayBattleSoundMirun(DASH_SOUND);
    SpawnEffect(gAirDashTrails, TruncateToInt(f.x) + f.spriteWidth / 2 - 80,
                TruncateToInt(f.y) + f.spriteHeight / 2, f.facingLeft, 0);
  }
  StepForwardMirun(player, 15.0f);
  f.vy = 0.0f;
  f.travelDirX = f.facingLeft == 0 ? 1 : -1;
}

}  // namespace

void RunMoveEventsMirun(int player) {
  Fighter& f = gFighters[player];
  const int32_t frame = f.moveFrame;
  switch (f.moveId) {
    case MOVE_DIVE: Dive(player, f, frame); break;
    case MOVE_FORWARD_D:
      if (frame == 23) f.attackLive = 1;
      break;
    case MOVE_SUPER_BEAM: BeamSuper(player, frame); break;
    case MOVE_CHAIN_ATTACK:
      if (frame == 16) SpawnChainMirun(player);
      break;
    case MOVE_RUSH: Rush(f, frame); break;
    case MOVE_THROW_EXECUTION: ThrowExecution(player, f, frame); break;
    case MOVE_DASH: Dash(f, frame); break;
    case MOVE_BACK_HOP: BackHop(player, f, frame); break;
    case MOVE_AIR_DASH: AirDash(player, f, frame); break;
    default: break;
  }
}
