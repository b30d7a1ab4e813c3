// Arkel's sprite: once per frame the fighter's state picks an animation, a
// tick and an image, drawn with its floor reflection. During a move the
// move's pose is drawn instead.
//
// The drawing also keeps two pieces of animation state, so that a loop takes
// effect in the frame it is drawn: it rewinds animTick at an end marker and
// sets jumpLooping once a jump's start animation is over. It runs in every
// frame, hit-stop and super freeze included, so the same image is drawn again
// while the fighter's update stands still.
#include <cstdint>

#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/move_poses.h"

namespace {

// Animations of arkel's animation file.
constexpr int32_t ANIM_IDLE = 0;
constexpr int32_t ANIM_WALK_FORWARD = 1;
constexpr int32_t ANIM_WALK_BACK = 2;
constexpr int32_t ANIM_CROUCHED = 3;
constexpr int32_t ANIM_CROUCHING_DOWN = 4;
constexpr int32_t ANIM_STANDING_GUARD = 5;
constexpr int32_t ANIM_CROUCHING_GUARD = 6;
constexpr int32_t ANIM_KNOCKDOWN = 7;
constexpr int32_t ANIM_JUMP_START = 8;
constexpr int32_t ANIM_JUMP_LOOP = 11;
constexpr int32_t ANIM_FORWARD_JUMP_START = 12;
constexpr int32_t ANIM_FORWARD_JUMP_LOOP = 13;
constexpr int32_t ANIM_BACK_JUMP_START = 14;
constexpr int32_t ANIM_BACK_JUMP_LOOP = 15;
constexpr int32_t ANIM_DASH_JUMP_START = 16;
constexpr int32_t ANIM_WIN = 20;
constexpr int32_t ANIM_KO_FROM_STANDING_GUARD = 21;
constexpr int32_t ANIM_KO_FROM_CROUCHING_GUARD = 22;

// Hit reels by hitReaction 0..5.
constexpr int32_t HIT_REACTIONS = 6;
constexpr int32_t kStandingReels[HIT_REACTIONS] = {30, 32, 33, 35, 36, 38};
constexpr int32_t kCrouchingReels[HIT_REACTIONS] = {31, 31, 34, 34, 37, 37};

// Images of the sheet drawn without an animation.
constexpr int32_t POSE_JUST_DEFEND_STANDING = 68;
constexpr int32_t POSE_JUST_DEFEND_CROUCHING = 60;
constexpr int32_t POSE_JUST_DEFEND_AIR = 62;
constexpr int32_t POSE_RISING_HURT_1 = 156;
constexpr int32_t POSE_RISING_HURT_2 = 157;
constexpr int32_t POSE_TOP_HURT = 158;
constexpr int32_t POSE_TIPPING_HURT = 159;
constexpr int32_t POSE_FALLING_HURT = 160;
constexpr int32_t POSE_DROPPING_HURT_1 = 161;
constexpr int32_t POSE_DROPPING_HURT_2 = 211;

constexpr int32_t CROUCH_LEVEL_FULL = 4;
constexpr int32_t KO_TIMER_WIN_POSE = 201;    // the winner strikes its pose from here
constexpr int32_t WIN_POSE_REPEAT_TICKS = 3;  // the win pose repeats its last three ticks
constexpr int32_t END_MARKER = -1;

int32_t PoseAt(int player, int32_t row, int32_t tick) {
  return AnimAt(player, ANIM_POSE, row, tick);
}

// The sprite rectangle moved by (dx, dy), mirrored when facing left. A value
// that names no pose draws nothing.
void DrawPose(int player, int32_t pose, int32_t dx, int32_t dy) {
  if (!IsPose(pose)) return;
  const Fighter& f = gFighters[player];
  const int32_t X = TruncateToInt(f.x);
  const int32_t Y = TruncateToInt(f.y);
  DrawWorldSpriteWithShadow(X + dx, Y + dy, X + f.spriteWidth + dx, Y + f.spriteHeight + dy,
                            FighterSpriteAt(player, pose), 1, f.facingLeft);
}

// Pose, dx and dy all from one animation at one tick.
void DrawAnimation(int player, int32_t row, int32_t tick) {
  DrawPose(player, PoseAt(player, row, tick), AnimAt(player, ANIM_X, row, tick),
           AnimAt(player, ANIM_Y, row, tick));
}

// A looping animation: at its end marker animTick starts over first.
void DrawLoop(int player, int32_t row) {
  Fighter& f = gFighters[player];
  if (PoseAt(player, row, f.animTick) == END_MARKER) f.animTick = 0;
  DrawAnimation(player, row, f.animTick);
}

// The two images alternate every 4 ticks.
int32_t Alternate(int32_t animTick, int32_t first, int32_t second) {
  return (animTick / 4) % 2 == 0 ? first : second;
}

void DrawHitStun(int player) {
  const Fighter& f = gFighters[player];
  if (f.airborne == 0) {
    // Any other reaction (a thrown fighter) has no image of its own: the
    // throw animation shows it.
    if (f.hitReaction < 0 || f.hitReaction >= HIT_REACTIONS) return;
    const int32_t row =
        f.crouching == 0 ? kStandingReels[f.hitReaction] : kCrouchingReels[f.hitReaction];
    // The reel's pose follows the stun, its offsets the animation tick.
    DrawPose(player, PoseAt(player, row, f.hitStun), AnimAt(player, ANIM_X, row, f.animTick),
             AnimAt(player, ANIM_Y, row, f.animTick));
    return;
  }
  int32_t pose;
  if (f.vy > 3.0f) {
    pose = Alternate(f.animTick, POSE_RISING_HURT_1, POSE_RISING_HURT_2);
  } else if (f.vy > 0.0f) {
    pose = POSE_TOP_HURT;
  } else if (f.vy > -3.0f) {
    pose = POSE_TIPPING_HURT;
  } else if (f.vy > -6.0f) {
    pose = POSE_FALLING_HURT;
  } else {
    pose = Alternate(f.animTick, POSE_DROPPING_HURT_1, POSE_DROPPING_HURT_2);
  }
  DrawPose(player, pose, 0, 0);
}

void DrawKnockdown(int player) {
  const Fighter& f = gFighters[player];
  switch (f.knockdownAnim) {
    case 0:
      DrawPose(player, PoseAt(player, ANIM_KNOCKDOWN, f.downCounter),
               AnimAt(player, ANIM_X, ANIM_KNOCKDOWN, f.animTick),
               AnimAt(player, ANIM_Y, ANIM_KNOCKDOWN, f.animTick));
      break;
    case 1:
    case 2: {
      // The KO collapse takes its x offsets from the idle animation.
      const int32_t row =
          f.knockdownAnim == 1 ? ANIM_KO_FROM_STANDING_GUARD : ANIM_KO_FROM_CROUCHING_GUARD;
      DrawPose(player, PoseAt(player, row, f.downCounter),
               AnimAt(player, ANIM_X, ANIM_IDLE, f.downCounter),
               AnimAt(player, ANIM_Y, row, f.downCounter));
      break;
    }
    default:
      break;
  }
}

void DrawGuard(int player) {
  const Fighter& f = gFighters[player];
  if (f.justDefendTimer != 0) {
    if (f.airborne != 0) {
      DrawPose(player, POSE_JUST_DEFEND_AIR, 0, 0);
    } else {
      DrawPose(player, f.crouching == 0 ? POSE_JUST_DEFEND_STANDING : POSE_JUST_DEFEND_CROUCHING, 0,
               0);
    }
    return;
  }
  if (f.guardStance == 1) DrawLoop(player, ANIM_STANDING_GUARD);
  if (f.guardStance == 2) DrawLoop(player, ANIM_CROUCHING_GUARD);
}

void DrawJump(int player) {
  Fighter& f = gFighters[player];
  int32_t start;
  int32_t loop;
  switch (f.walkRelDir) {
    case 0:
      start = ANIM_JUMP_START;
      loop = ANIM_JUMP_LOOP;
      break;
    case 1:
      start = f.dashTimer != 0 ? ANIM_DASH_JUMP_START : ANIM_FORWARD_JUMP_START;
      loop = ANIM_FORWARD_JUMP_LOOP;
      break;
    case -1:
      start = ANIM_BACK_JUMP_START;
      loop = ANIM_BACK_JUMP_LOOP;
      break;
    default:
      return;
  }
  if (f.jumpLooping == 0) {
    // The start animation's last image is still drawn; the loop follows.
    // (The look-ahead saturates: a tick at the int limit is past the table
    // anyway, which reads as the end marker.)
    const int32_t next = f.animTick < INT32_MAX ? f.animTick + 1 : f.animTick;
    if (PoseAt(player, start, next) == END_MARKER) f.jumpLooping = 1;
    DrawAnimation(player, start, f.animTick);
  } else {
    DrawLoop(player, loop);
  }
}

// The winner after a KO: the win pose's last three ticks repeat, with the
// idle animation's offsets.
void DrawWinPose(int player) {
  Fighter& f = gFighters[player];
  if (PoseAt(player, ANIM_WIN, f.animTick) < 0) {
    f.animTick -= WIN_POSE_REPEAT_TICKS;
    // A win animation shorter than three ticks must not take the tick
    // below the animation's start.
    if (f.animTick < 0) f.animTick = 0;
  }
  DrawPose(player, PoseAt(player, ANIM_WIN, f.animTick),
           AnimAt(player, ANIM_X, ANIM_IDLE, f.animTick),
           AnimAt(player, ANIM_Y, ANIM_IDLE, f.animTick));
}

void DrawStanding(int player) {
  Fighter& f = gFighters[player];
  switch (f.walkRelDir) {
    case 0:
      if (gKoTimer >= KO_TIMER_WIN_POSE) {
        DrawWinPose(player);
      } else {
        // Idle rewinds at any negative pose, not only the end marker.
        if (PoseAt(player, ANIM_IDLE, f.animTick) < 0) f.animTick = 0;
        DrawAnimation(player, ANIM_IDLE, f.animTick);
      }
      break;
    case 1:
      DrawLoop(player, ANIM_WALK_FORWARD);
      break;
    case -1:
      DrawLoop(player, ANIM_WALK_BACK);
      break;
    default:
      break;
  }
}

// The running move's pose at moveFrame: moves drawn from animations take the
// idle animation's offsets at animTick, moves drawn from pose lists none.
void DrawFighterInMoveArkel(int player) {
  const Fighter& f = gFighters[player];
  const int32_t pose = MovePoseArkel(player, f.moveId, f.moveFrame, ARKEL_POSE_DRAWING);
  if (MovePoseSourceArkel(f.moveId, ARKEL_POSE_DRAWING).kind == ARKEL_POSE_FROM_ANIMATION) {
    DrawPose(player, pose, AnimAt(player, ANIM_X, ANIM_IDLE, f.animTick),
             AnimAt(player, ANIM_Y, ANIM_IDLE, f.animTick));
  } else {
    DrawPose(player, pose, 0, 0);
  }
}

}  // namespace

void DrawFighterArkel(int player) {
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL) return;
  if (f.moveFrame != 0) {
    DrawFighterInMoveArkel(player);
  } else if (f.hitStun != 0) {
    DrawHitStun(player);
  } else if (f.downCounter != 0) {
    DrawKnockdown(player);
  } else if (f.guardStance != 0 || f.justDefendTimer != 0) {
    DrawGuard(player);
  } else if (f.airborne != 0) {
    DrawJump(player);
  } else if (f.crouchLevel != 0) {
    DrawLoop(player, f.crouchLevel == CROUCH_LEVEL_FULL ? ANIM_CROUCHED : ANIM_CROUCHING_DOWN);
  } else {
    DrawStanding(player);
  }
}
