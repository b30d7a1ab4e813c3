// Mirun's sprite: once per frame the fighter's state picks an animation row,
// a tick and an image, drawn with its floor reflection. During a move the
// pose of the move's row is drawn instead, some moves at twice the size of
// their image (the larger cells of the move sheets).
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
#include "fighters/mirun/mirun.h"
#include "fighters/mirun/move_set.h"
#include "fighters/mirun/state_rows.h"
#include "platform/kit.h"

namespace {

constexpr int32_t CROUCH_LEVEL_FULL = 4;
constexpr int32_t KO_TIMER_WIN_POSE = 201;    // the winner strikes its pose from here
constexpr int32_t WIN_POSE_REPEAT_TICKS = 3;  // the win pose repeats its last three ticks
constexpr int32_t END_MARKER = -1;

// How a move's image is placed.
enum class MoveSize {
  None,             // the id has no image of its own
  SpriteBox,        // the sprite box moved by the row's offsets
  SpriteBoxTurned,  // as SpriteBox, the x offset mirrored with the image
  Double,           // twice the image's own size
  DoubleRight,      // twice the image, right-aligned in the sprite box facing left
};

struct MoveDrawing {
  MoveSize size;
  bool offsetsAtAnimTick;  // the row's offsets at animTick, else at moveFrame
};

// Moves 0..28; the rows are the move set's.
constexpr MoveDrawing kMoveDrawings[] = {
    {MoveSize::SpriteBox, true},         // 0  standing A
    {MoveSize::None, false},             // 1
    {MoveSize::SpriteBox, true},         // 2  crouching A
    {MoveSize::SpriteBox, true},         // 3  crouching B
    {MoveSize::SpriteBox, true},         // 4  standing B
    {MoveSize::SpriteBox, true},         // 5  air B
    {MoveSize::SpriteBox, true},         // 6  air A
    {MoveSize::SpriteBox, true},         // 7  standing C, near
    {MoveSize::SpriteBox, true},         // 8  crouching C
    {MoveSize::Double, false},           // 9  air C
    {MoveSize::SpriteBox, true},         // 10 standing D
    {MoveSize::SpriteBox, false},        // 11 crouching D
    {MoveSize::Double, false},           // 12 air D
    {MoveSize::DoubleRight, true},       // 13 standing C, far
    {MoveSize::SpriteBox, false},        // 14 rushing attack
    {MoveSize::SpriteBox, false},        // 15 chain attack
    {MoveSize::SpriteBoxTurned, false},  // 16 crouching E
    {MoveSize::SpriteBox, false},        // 17 beam
    {MoveSize::Double, false},           // 18 forward D
    {MoveSize::Double, false},           // 19
    {MoveSize::SpriteBox, false},        // 20 dash
    {MoveSize::SpriteBox, false},        // 21 back hop
    {MoveSize::SpriteBox, false},        // 22 air dash
    {MoveSize::SpriteBoxTurned, false},  // 23 standing E
    {MoveSize::Double, false},           // 24 throw attempt
    {MoveSize::Double, false},           // 25 throw execution
    {MoveSize::Double, false},           // 26 guard cancel
    {MoveSize::Double, false},           // 27 dive
    {MoveSize::Double, false},           // 28 landing of the dive
};
constexpr int32_t MOVE_DRAWING_COUNT = sizeof(kMoveDrawings) / sizeof(kMoveDrawings[0]);
static_assert(MOVE_DRAWING_COUNT == MOVE_COUNT_MIRUN);

// The size of the last image drawn at twice its size, as the kit gave it.
// A failed query (no image behind the handle) leaves the last size.
struct ImageSize {
  int w;
  int h;
};
ImageSize gMoveImageSizeMirun;

int32_t PoseAt(int player, int32_t row, int32_t tick) {
  return AnimAt(player, ANIM_POSE, row, tick);
}

// The image of `pose` in the rectangle, mirrored when facing left. A value
// that names no pose draws nothing.
void DrawPoseRect(int player, int32_t pose, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!IsPose(pose)) return;
  DrawWorldSpriteWithShadow(x1, y1, x2, y2, FighterSpriteAt(player, pose), 1,
                            gFighters[player].facingLeft);
}

// The sprite box moved by (dx, dy).
void DrawPose(int player, int32_t pose, int32_t dx, int32_t dy) {
  const Fighter& f = gFighters[player];
  const int32_t X = TruncateToInt(f.x);
  const int32_t Y = TruncateToInt(f.y);
  DrawPoseRect(player, pose, X + dx, Y + dy, X + f.spriteWidth + dx, Y + f.spriteHeight + dy);
}

// Pose, dx and dy all from one row at one tick.
void DrawRow(int player, int32_t row, int32_t tick) {
  DrawPose(player, PoseAt(player, row, tick), AnimAt(player, ANIM_X, row, tick),
           AnimAt(player, ANIM_Y, row, tick));
}

// A looping row: at its end marker animTick starts over first.
void DrawLoop(int player, int32_t row) {
  Fighter& f = gFighters[player];
  if (PoseAt(player, row, f.animTick) == END_MARKER) f.animTick = 0;
  DrawRow(player, row, f.animTick);
}

void DrawHitStun(int player) {
  const Fighter& f = gFighters[player];
  if (f.airborne != 0) {
    int32_t pose;
    if (f.vy > 1.0f) {
      pose = MIRUN_POSE_AIR_HIT_RISING;
    } else if (f.vy > -1.0f) {
      pose = MIRUN_POSE_AIR_HIT_TOP;
    } else {
      pose = (f.animTick / 4) % 2 == 0 ? MIRUN_POSE_AIR_HIT_FALLING : MIRUN_POSE_AIR_HIT_FALLING_ALT;
    }
    DrawPose(player, pose, 0, 0);
    return;
  }
  // Any other reaction (a thrown fighter) has no image of its own: the throw
  // animation shows it.
  if (f.hitReaction < 0 || f.hitReaction >= MIRUN_HIT_REACTIONS) return;
  const int32_t row =
      f.crouching != 0 ? MIRUN_CROUCHING_REELS[f.hitReaction] : MIRUN_STANDING_REELS[f.hitReaction];
  // The reel's image follows the stun as it counts down, its offsets the
  // animation tick.
  DrawPose(player, PoseAt(player, row, f.hitStun), AnimAt(player, ANIM_X, row, f.animTick),
           AnimAt(player, ANIM_Y, row, f.animTick));
}

void DrawGuard(int player) {
  const Fighter& f = gFighters[player];
  if (f.justDefendTimer != 0) {
    // The freeze holds the first image of its row, without offsets.
    int32_t row = MIRUN_ROW_JUST_DEFEND_STANDING;
    if (f.airborne != 0) {
      row = MIRUN_ROW_JUST_DEFEND_AIR;
    } else if (f.crouching != 0) {
      row = MIRUN_ROW_JUST_DEFEND_CROUCHING;
    }
    DrawPose(player, PoseAt(player, row, 0), 0, 0);
    return;
  }
  if (f.guardStance == 1) DrawLoop(player, MIRUN_ROW_GUARD_STANDING);
  if (f.guardStance == 2) DrawLoop(player, MIRUN_ROW_GUARD_CROUCHING);
}

void DrawJump(int player) {
  Fighter& f = gFighters[player];
  int32_t start = 0;
  int32_t loop = 0;
  if (!JumpRowsMirun(f, &start, &loop)) return;
  if (f.jumpLooping == 0) {
    // The start row's last image is still drawn; the loop follows. Past the
    // plane's end the next tick reads as the end marker too, so a tick at
    // the int32 limit is not stepped over.
    const int32_t next = f.animTick < INT32_MAX ? f.animTick + 1 : f.animTick;
    if (PoseAt(player, start, next) == END_MARKER) f.jumpLooping = 1;
    DrawRow(player, start, f.animTick);
  } else {
    DrawLoop(player, loop);
  }
}

// The winner after a KO: the win pose's last three ticks repeat, with the
// idle row's offsets.
void DrawWinPose(int player) {
  Fighter& f = gFighters[player];
  if (PoseAt(player, MIRUN_ROW_WIN, f.animTick) < 0) {
    // A win row shorter than three ticks must not take the tick below the
    // row's start.
    f.animTick = f.animTick >= WIN_POSE_REPEAT_TICKS ? f.animTick - WIN_POSE_REPEAT_TICKS : 0;
  }
  DrawPose(player, PoseAt(player, MIRUN_ROW_WIN, f.animTick),
           AnimAt(player, ANIM_X, MIRUN_ROW_IDLE, f.animTick),
           AnimAt(player, ANIM_Y, MIRUN_ROW_IDLE, f.animTick));
}

void DrawStanding(int player) {
  Fighter& f = gFighters[player];
  switch (f.walkRelDir) {
    case 0:
      if (gKoTimer >= KO_TIMER_WIN_POSE) {
        DrawWinPose(player);
      } else {
        // Idle starts over at any negative pose, not only the end marker.
        if (PoseAt(player, MIRUN_ROW_IDLE, f.animTick) < 0) f.animTick = 0;
        DrawRow(player, MIRUN_ROW_IDLE, f.animTick);
      }
      break;
    case 1:
      DrawLoop(player, MIRUN_ROW_WALK_FORWARD);
      break;
    case -1:
      DrawLoop(player, MIRUN_ROW_WALK_BACK);
      break;
    default:
      break;
  }
}

// The running move's pose at moveFrame, placed by the move's rule.
void DrawFighterInMoveMirun(int player) {
  const Fighter& f = gFighters[player];
  if (f.moveId < 0 || f.moveId >= MOVE_DRAWING_COUNT) return;
  const MoveDrawing drawing = kMoveDrawings[f.moveId];
  if (drawing.size == MoveSize::None) return;

  const int32_t pose = MovePoseMirun(player, f.moveId, f.moveFrame);
  if (!IsPose(pose)) return;
  const int32_t tick = drawing.offsetsAtAnimTick ? f.animTick : f.moveFrame;
  const int32_t dx = MoveOffsetXMirun(player, f.moveId, tick);
  const int32_t dy = MoveOffsetYMirun(player, f.moveId, tick);
  const int32_t X = TruncateToInt(f.x);
  const int32_t Y = TruncateToInt(f.y);
  const int32_t W = f.spriteWidth;
  const int32_t H = f.spriteHeight;

  switch (drawing.size) {
    case MoveSize::SpriteBox:
      DrawPoseRect(player, pose, X + dx, Y + dy, X + W + dx, Y + H + dy);
      break;
    case MoveSize::SpriteBoxTurned:
      if (f.facingLeft == 0) {
        DrawPoseRect(player, pose, X + dx, Y + dy, X + W + dx, Y + H + dy);
      } else {
        DrawPoseRect(player, pose, X - dx, Y + dy, X + W - dx, Y + H + dy);
      }
      break;
    case MoveSize::Double:
    case MoveSize::DoubleRight: {
      const int32_t graph = FighterSpriteAt(player, pose);
      kit::QueryGraphSize(graph, &gMoveImageSizeMirun.w, &gMoveImageSizeMirun.h);
      const int32_t w2 = 2 * gMoveImageSizeMirun.w;
      const int32_t h2 = 2 * gMoveImageSizeMirun.h;
      if (drawing.size == MoveSize::DoubleRight && f.facingLeft != 0) {
        DrawPoseRect(player, pose, X + W + dx - w2, Y + dy, X + W + dx, Y + dy + h2);
      } else {
        DrawPoseRect(player, pose, X + dx, Y + dy, X + dx + w2, Y + dy + h2);
      }
      break;
    }
    case MoveSize::None:
      break;
  }
}

}  // namespace

void DrawFighterMirun(int player) {
  if (player < 0 || player > 1) return;
  Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN) return;
  if (f.moveFrame != 0) {
    DrawFighterInMoveMirun(player);
  } else if (f.hitStun != 0) {
    DrawHitStun(player);
  } else if (f.downCounter != 0) {
    // Knocked down (and knocked out, through a guard or not): row 7 at the
    // down counter.
    DrawRow(player, MIRUN_ROW_KNOCKDOWN, f.downCounter);
  } else if (f.guardStance != 0 || f.justDefendTimer != 0) {
    DrawGuard(player);
  } else if (f.airborne != 0) {
    DrawJump(player);
  } else if (f.crouchLevel != 0) {
    DrawLoop(player, f.crouchLevel == CROUCH_LEVEL_FULL ? MIRUN_ROW_CROUCHED : MIRUN_ROW_CROUCHING);
  } else {
    DrawStanding(player);
  }
}
