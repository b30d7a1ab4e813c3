// Arkel's attack boxes and attack property block, rebuilt at every update
// from the running move and its frame. Style 0 and style 1 share the whole
// procedure and differ only in their two tables of values.
#pragma once

#include <climits>
#include <cstdint>

// Fills the nine attack boxes from the attack slots (11..19) of the pose of
// the current move and frame: facing right the plain pair, facing left the
// mirrored pair, the y edges in both facings. Without a pose the boxes keep
// what the reset before it left there. No character or style test.
void SetAttackBoxesArkel(int player);

// A cell that leaves its field as it is. Fields that are reset at every
// update then stay at their reset value; the others keep what the last
// move wrote into them, even from before this move started.
constexpr int32_t KEEP = INT32_MIN;
constexpr float KEEP_FACTOR = -1.0f;  // no move's factor or throw kind is negative

// Frame windows are inclusive; "every frame" also covers the idle frame 0.
constexpr int32_t FIRST_FRAME = INT32_MIN;
constexpr int32_t LAST_FRAME = INT32_MAX;

// What a contact does: damage, stop, stun, push, reaction, sounds.
struct ArkelHitRow {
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

// How a hit throws the victim about, the spark, the cancel rules, and the
// move-specific marks.
struct ArkelEffectRow {
  int32_t move;
  int32_t firstFrame, lastFrame;
  int32_t launchSpeed;
  int32_t airHitSpeed;
  int32_t airFollowsRise;  // 1: a rising opponent's own speed replaces airHitSpeed
  int32_t hitSound, sparkType, impactEffect;
  int32_t cancelFrame, jumpCancel, freeCancel;
  int32_t noAirRecovery;
  float throwKind;
  int32_t highLauncher;
  int32_t followUpMove;
  int32_t preventKo;
  int32_t grabComboCount;
  int32_t opensLight;  // 1: lightStarter = 1 while the opponent's combo is 0
  int32_t attackLive;
};

// One style's values. For each table the first row whose move and window
// hold the current move and frame is written; a move with no row writes
// nothing from that table.
struct ArkelAttackTables {
  const ArkelHitRow* hitRows;
  int32_t hitRowCount;
  const ArkelEffectRow* effectRows;
  int32_t effectRowCount;
};

extern const ArkelAttackTables gArkelAttackStyle0;
extern const ArkelAttackTables gArkelAttackStyle1;

// The step shared by both styles for player p: reset the boxes and the
// resettable properties, fill the boxes, write the style's values for the
// current move and frame, then let a launched opponent override them.
void RebuildAttackPropsArkel(int player, const ArkelAttackTables& tables);
