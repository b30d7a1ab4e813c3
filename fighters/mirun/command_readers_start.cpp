// Mirun's start phase: the oldest waiting request in the scanned slots is
// tried, and starts if the gauge pays for it and the running move gives way.
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "fighters/mirun/command_readers.h"
#include "fighters/mirun/move_set.h"

namespace {

constexpr int32_t MOVE_CHAIN_ATTACK = 15;
constexpr int32_t MOVE_GUARD_CANCEL = 26;

// levels (style 0, style 1), gain at start, gain on contact, victim gain on
// hit, on guard, cost in bars (style 0 whole, style 1).
const MoveStartMirun kStartTable[MOVE_COUNT_MIRUN] = {
    {{1.0f, 1.0f}, 0, 2, 1, 1, 0, 0.0f},    // 0 standing A
    {{1.0f, 1.0f}, 0, 2, 1, 1, 0, 0.0f},    // 1
    {{1.0f, 1.0f}, 0, 2, 1, 1, 0, 0.0f},    // 2 crouching A
    {{1.0f, 1.0f}, 0, 3, 1, 1, 0, 0.0f},    // 3 crouching B
    {{1.0f, 1.0f}, 0, 3, 1, 1, 0, 0.0f},    // 4 standing B
    {{2.5f, 4.0f}, 0, 3, 1, 1, 0, 0.0f},    // 5 air B
    {{2.3f, 4.0f}, 0, 2, 1, 1, 0, 0.0f},    // 6 air A
    {{3.0f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},    // 7 standing C, near
    {{3.0f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},    // 8 crouching C
    {{3.0f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},    // 9 air C
    {{4.0f, 4.0f}, 3, 3, 4, 2, 0, 0.0f},    // 10 standing D
    {{4.0f, 4.0f}, 3, 3, 4, 2, 0, 0.0f},    // 11 crouching D
    {{4.0f, 4.0f}, 3, 3, 4, 2, 0, 0.0f},    // 12 air D
    {{3.0f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},    // 13 standing C, far
    {{5.0f, 5.0f}, 5, 4, 6, 3, 0, 0.0f},    // 14 rushing attack
    {{5.0f, 5.0f}, 5, 4, 6, 3, 0, 0.0f},    // 15 chain attack
    {{4.5f, 4.0f}, 4, 4, 5, 2, 0, 0.0f},    // 16 crouching E
    {{5.0f, 6.0f}, 0, 3, 8, 5, 1, 1.5f},    // 17 super: beam
    {{-1.0f, 4.5f}, 0, 0, 0, 0, 0, 0.0f},   // 18 forward D (style 1 only)
    {{-1.0f, -1.0f}, 0, 0, 0, 0, 0, 0.0f},  // 19 never started here
    {{0.5f, 0.5f}, 0, 0, 0, 0, 0, 0.0f},    // 20 dash
    {{5.0f, 5.0f}, 0, 0, 0, 0, 0, 0.0f},    // 21 back hop
    {{5.0f, 5.0f}, 0, 0, 0, 0, 0, 0.0f},    // 22 air dash
    {{4.5f, 4.0f}, 4, 4, 4, 2, 0, 0.0f},    // 23 standing E
    {{5.0f, 5.0f}, 5, 5, 0, 0, 0, 0.0f},    // 24 throw attempt
    {{5.0f, 5.0f}, 0, 0, 0, 0, 0, 0.0f},    // 25 throw execution
    {{5.0f, 5.0f}, 0, 0, 6, 3, 0, 0.0f},    // 26 guard cancel
    {{5.0f, 5.0f}, 0, 4, 6, 3, 0, 0.0f},    // 27 dive
    {{0.0f, 0.0f}, 5, 5, 0, 0, 0, 0.0f},    // 28 dive landing
};

const MoveStartMirun kNoMove{{0.0f, 0.0f}, 0, 0, 0, 0, 0, 0.0f};

enum Branch { FREE_CANCEL, GUARD_CANCEL, NORMAL_START };

// The gauge a move costs, in gauge points: whole bars in style 0.
float CostOf(const MoveStartMirun& row, int32_t style) {
  if (style == 0) return static_cast<float>(row.costStyle0 * 100);
  return row.costStyle1 * 100.0f;
}

// Whether the running move gives way to request `r` on this branch.
bool LevelAllows(const Fighter& f, int32_t style, Branch branch, int32_t r, float level) {
  switch (branch) {
    case FREE_CANCEL:
      return f.moveLevel < level;
    case GUARD_CANCEL:
      return r == MOVE_CHAIN_ATTACK && f.moveLevel < level && f.gauge > 99.0f;
    case NORMAL_START:
      break;
  }
  if (f.moveLevel < 1.0f || f.moveLevel > 2.0f) return f.moveLevel < level;
  // A light move is running: style 0 chains into anything as strong, style 1
  // only into the same level or a heavy move.
  if (style == 0) return f.moveLevel <= level;
  return f.moveLevel == level || level >= 4.5f;
}

// The guard cancel's price before the chain attack starts: a flash at the
// fighter's centre, a battle-wide hit-stop, the guard stun dropped and a bar
// of gauge.
void PayGuardCancel(Fighter& f) {
  for (EffectRecord& flash : gGuardCancelFlashes) {
    if (flash.timer != 0) continue;
    flash.timer = 1;
    flash.x = TruncateToInt(f.x + static_cast<float>(f.spriteWidth / 2));
    flash.y = TruncateToInt(f.y + static_cast<float>(f.spriteHeight / 2));
    break;
  }
  gHitStop = 18;
  f.guardStun = 0;
  f.gauge -= 100.0f;
}

}  // namespace

const MoveStartMirun& MoveStartRowMirun(int32_t moveId) {
  if (moveId < 0 || moveId >= MOVE_COUNT_MIRUN) return kNoMove;
  return kStartTable[moveId];
}

void StartRequestedMoveMirun(int player, int32_t style) {
  Fighter& f = gFighters[player];
  if (f.invulTimer != 0.0f || f.justDefendTimer != 0) return;
  // A cancel frame of -1 never blocks: moveFrame is never below 0.
  if (!(f.moveFrame > f.cancelFrame)) return;

  Branch branch;
  int32_t oldest;
  if (f.freeCancel != 0) {
    if (f.guardStance != 0 || f.downCounter != 0 || f.hitStun != 0) return;
    branch = FREE_CANCEL;
    oldest = 29;
  } else {
    if (f.guardStance != 0 && style != 0) return;  // style 1 has no guard cancel
    if (f.downCounter != 0 || f.hitStun != 0 || f.attackLive != 0) return;
    branch = f.guardStance != 0 ? GUARD_CANCEL : NORMAL_START;
    oldest = 19;
  }

  int32_t* requests = gMoveRequests[player];
  int32_t slot = oldest;
  while (slot >= 1 && requests[slot] < 0) --slot;
  if (slot < 1) return;
  // Only the oldest waiting request is tried; if it may not start it stays
  // and holds back every newer one.
  const int32_t r = requests[slot];
  const MoveStartMirun& row = MoveStartRowMirun(r);
  const float level = row.level[style];
  const float cost = CostOf(row, style);
  if (!(cost <= f.gauge)) return;
  if (!LevelAllows(f, style, branch, r, level)) return;

  if (branch == GUARD_CANCEL) PayGuardCancel(f);
  const bool closesWindow = branch == GUARD_CANCEL ||
                            (branch == NORMAL_START && (f.moveLevel < 1.0f || f.moveLevel > 2.0f));

  f.moveFrame = 1;
  f.moveId = r;
  f.attackLive = 1;
  f.moveLevel = level;
  requests[slot] = -1;
  f.gauge += static_cast<float>(row.gaugeGain);
  f.gaugeGainOnContact = row.gaugeGainOnContact;
  f.victimGaugeOnHit = row.victimGaugeOnHit;
  f.victimGaugeOnGuard = row.victimGaugeOnGuard;
  f.gauge -= cost;
  f.forwardTapTimer = 24;
  f.downTapTimer = 24;
  if (closesWindow) f.justDefendWindow = 0;
  // The guard cancel shows its own animation first; the move timer turns it
  // back into the chain attack when that row ends.
  if (branch == GUARD_CANCEL) f.moveId = MOVE_GUARD_CANCEL;
}
