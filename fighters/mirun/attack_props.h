// Mirun's attack boxes and attack property block, rebuilt at every update
// from the running move and its frame. Style 0 and style 1 share the whole
// procedure and differ only in their tables of values.
#pragma once

#include <climits>
#include <cstdint>

// Fills the nine attack boxes from the attack slots (11..19) of the pose
// that the move's animation row shows at the move's frame, shifted by the
// row's offsets for the moves that take them. Facing right fills the plain
// pair, facing left the mirrored pair (the x offset mirrored with the box),
// the y edges in both facings. A move without attack boxes, or a frame
// without a pose, leaves what the reset before it put there. No character
// or style test.
void SetAttackBoxesMirun(int player);

// A cell that leaves its field as it is. Fields that are reset at every
// update then stay at their reset value; the others keep what the last
// move wrote into them, even from before this move started.
constexpr int32_t MIRUN_KEEP = INT32_MIN;
constexpr float MIRUN_KEEP_FACTOR = -1.0f;  // no factor or throw kind is negative

// Frame windows are inclusive; "every frame" also covers the idle frame 0.
constexpr int32_t MIRUN_FIRST_FRAME = INT32_MIN;
constexpr int32_t MIRUN_LAST_FRAME = INT32_MAX;

// What a contact does: damage, stop, stun, push, reaction, sounds.
struct MirunHitRow {
  int32_t move;
  int32_t firstFrame, lastFrame;
  float damageFactor;
  int32_t guardType;
  int32_t hitStopOnHit, hitStopOnGuard;
  int32_t hitStunGiven, guardStunGiven;
  int32_t pushGiven;
  int32_t reactionGiven;
  int32_t guardSound;
  int32_t moveOnContact;
  int32_t justDefendFreeze;
};

// How a hit moves the victim, the sound and spark, the cancel rules, and
// the move-specific marks.
struct MirunEffectRow {
  int32_t move;
  int32_t firstFrame, lastFrame;
  int32_t launchSpeed;
  int32_t airHitSpeed;
  int32_t hitSound, sparkType, impactEffect;
  int32_t cancelFrame, jumpCancel, freeCancel;
  int32_t noAirRecovery;
  float throwKind;
  int32_t highLauncher;
  int32_t opensLight;  // 1: lightStarter = 1 while the opponent's combo is 0
  int32_t attackLive;
};

// One style's values. For each table the first row whose move and window
// hold the current move and frame is written; a move with no row writes
// nothing from that table.
struct MirunAttackTables {
  const MirunHitRow* hitRows;
  int32_t hitRowCount;
  const MirunEffectRow* effectRows;
  int32_t effectRowCount;
};

// The step shared by both styles for player p: reset the boxes and the
// resettable properties, fill the boxes, write the style's values for the
// current move and frame, then let a launched opponent override them.
void RebuildAttackPropsMirun(int player, const MirunAttackTables& tables);
