// Start phase of arkel's command readers: the oldest waiting request in the
// history is tried as the fighter's new move, by the free cancel, the guard
// cancel (style 0) or the normal start with its chain rule per style.
#include <cstdint>

#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "fighters/arkel/command_readers.h"
#include "fighters/arkel/move_set.h"

namespace {

// level style 0, level style 1, gauge gain at start, gain on contact, victim
// gain on hit, victim gain on guard, cost in bars style 0, style 1.
constexpr int32_t START_ROWS = ARKEL_MOVE_COUNT;
constexpr ArkelMoveStart kStartTable[START_ROWS] = {
    {{1.0f, 1.0f}, 0, 2, 1, 1, 0, 0.0f},  // 0 standing A
    {{1.0f, 1.0f}, 0, 2, 1, 1, 0, 0.0f},  // 1
    {{1.0f, 1.0f}, 0, 2, 1, 1, 0, 0.0f},  // 2 crouching A
    {{1.0f, 1.0f}, 0, 3, 1, 1, 0, 0.0f},  // 3 crouching B
    {{1.0f, 1.0f}, 0, 3, 1, 1, 0, 0.0f},  // 4 standing B
    {{2.5f, 4.0f}, 0, 3, 1, 1, 0, 0.0f},  // 5 air B
    {{2.3f, 4.0f}, 0, 2, 1, 1, 0, 0.0f},  // 6 air A
    {{3.0f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},  // 7 standing C
    {{3.5f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},  // 8 crouching C
    {{3.0f, 4.0f}, 2, 2, 3, 1, 0, 0.0f},  // 9 air C
    {{4.0f, 4.0f}, 3, 3, 4, 2, 0, 0.0f},  // 10 standing D near
    {{4.0f, 4.0f}, 3, 3, 4, 2, 0, 0.0f},  // 11 crouching D
    {{4.0f, 4.0f}, 3, 3, 4, 2, 0, 0.0f},  // 12 air D
    {{5.0f, 5.0f}, 5, 4, 6, 3, 0, 0.0f},  // 13 rising attack (D)
    {{5.0f, 5.0f}, 5, 4, 6, 3, 0, 0.0f},  // 14 sword throw
    {{5.0f, 5.0f}, 5, 4, 6, 3, 0, 0.0f},  // 15 rising attack (C), guard cancel
    {{4.5f, 4.0f}, 4, 4, 5, 2, 0, 0.0f},  // 16 crouching E
    {{4.5f, 4.5f}, 3, 3, 4, 2, 0, 0.0f},  // 17 standing D far
    {{6.0f, 6.0f}, 0, 0, 0, 0, 0, 0.0f},  // 18 throw attempt
    {{6.0f, 6.0f}, 0, 0, 0, 0, 0, 0.0f},  // 19 throw execution
    {{0.5f, 0.5f}, 0, 0, 0, 0, 0, 0.0f},  // 20 dash
    {{5.0f, 5.0f}, 0, 0, 0, 0, 0, 0.0f},  // 21 back hop
    {{5.0f, 5.0f}, 0, 0, 0, 0, 0, 0.0f},  // 22 air dash
    {{4.5f, 4.0f}, 4, 4, 4, 2, 0, 0.0f},  // 23 standing E
    {{5.0f, 5.0f}, 5, 5, 6, 3, 0, 0.0f},  // 24 three arrows
    {{5.0f, 5.0f}, 5, 5, 6, 3, 0, 0.0f},  // 25 air arrows
    {{5.0f, 5.0f}, 5, 5, 6, 3, 0, 0.0f},  // 26 air diagonal arrows
    {{5.0f, 6.0f}, 0, 0, 8, 5, 1, 1.5f},  // 27 super: big arrow
    {{5.0f, 6.0f}, 0, 0, 8, 5, 1, 1.5f},  // 28 super: grab
    {{5.0f, 6.0f}, 0, 0, 8, 5, 1, 1.5f},  // 29 grab follow-up
    {{0.0f, 0.0f}, 0, 0, 0, 0, 0, 0.0f},  // 30
};
constexpr ArkelMoveStart kNoStart = {{0.0f, 0.0f}, 0, 0, 0, 0, 0, 0.0f};

constexpr int32_t NORMAL_SCAN_FROM = 19;
constexpr int32_t FREE_CANCEL_SCAN_FROM = 29;

constexpr int32_t MOVE_GUARD_CANCEL = ARKEL_MOVE_RISING_ATTACK_C;
constexpr float GUARD_CANCEL_GAUGE_NEEDED = 99.0f;  // more than this
constexpr float GUARD_CANCEL_GAUGE_COST = 100.0f;
constexpr int32_t GUARD_CANCEL_HIT_STOP = 18;

// A light move (levels 1.0 to 2.0) running chains by the style's own rule.
constexpr float LIGHT_LEVEL_LOW = 1.0f;
constexpr float LIGHT_LEVEL_HIGH = 2.0f;
constexpr float STYLE1_CHAIN_ANY_LEVEL = 4.5f;

constexpr int32_t TAP_SPENT = 24;

enum class Branch { FreeCancel, GuardCancel, Normal };

float CostInGauge(const ArkelMoveStart& row, int32_t style) {
  if (style == 0) return static_cast<float>(row.costBarsStyle0 * 100);
  return row.costBarsStyle1 * 100.0f;
}

// The oldest waiting request from slot `from` down to 1, or 0 when none.
int32_t OldestWaitingSlot(int player, int32_t from) {
  for (int32_t j = from; j >= 1; --j) {
    if (gMoveRequests[player][j] >= 0) return j;
  }
  return 0;
}

// The guard cancel's flash at the fighter's centre: only the timer and the
// position of the free record are written, its facing and kind stay.
void SpawnGuardCancelFlash(const Fighter& f) {
  for (EffectRecord& flash : gGuardCancelFlashes) {
    if (flash.timer != 0) continue;
    flash.timer = 1;
    flash.x = TruncateToInt(f.x + static_cast<float>(f.spriteWidth / 2));
    flash.y = TruncateToInt(f.y + static_cast<float>(f.spriteHeight / 2));
    return;
  }
}

bool LevelAllows(Branch branch, int32_t style, float running, int32_t r, float level, float gauge,
                 bool& closesWindow) {
  closesWindow = false;
  switch (branch) {
    case Branch::FreeCancel:
      return running < level;
    case Branch::GuardCancel:
      closesWindow = true;
      return r == MOVE_GUARD_CANCEL && running < level && gauge > GUARD_CANCEL_GAUGE_NEEDED;
    case Branch::Normal:
      if (running < LIGHT_LEVEL_LOW || running > LIGHT_LEVEL_HIGH) {
        closesWindow = true;
        return running < level;
      }
      if (style == 0) return running <= level;
      return running == level || level >= STYLE1_CHAIN_ANY_LEVEL;
  }
  return false;
}

}  // namespace

const ArkelMoveStart& ArkelMoveStartOf(int32_t moveId) {
  if (moveId < 0 || moveId >= START_ROWS) return kNoStart;
  return kStartTable[moveId];
}

void StartRequestedMoveArkel(int player, int32_t style) {
  Fighter& f = gFighters[player];
  if (f.invulTimer != 0.0f || f.justDefendTimer != 0) return;
  if (f.cancelFrame != -1 && f.moveFrame <= f.cancelFrame) return;

  Branch branch;
  int32_t scanFrom;
  if (f.freeCancel != 0) {
    if (f.guardStance != 0 || f.downCounter != 0 || f.hitStun != 0) return;
    branch = Branch::FreeCancel;
    scanFrom = FREE_CANCEL_SCAN_FROM;
  } else if (f.guardStance != 0) {
    // Style 1 has no guard cancel: nothing starts while it guards.
    if (style != 0) return;
    if (f.downCounter != 0 || f.hitStun != 0 || f.attackLive != 0) return;
    branch = Branch::GuardCancel;
    scanFrom = NORMAL_SCAN_FROM;
  } else {
    if (f.downCounter != 0 || f.hitStun != 0 || f.attackLive != 0) return;
    branch = Branch::Normal;
    scanFrom = NORMAL_SCAN_FROM;
  }

  // Only the oldest waiting request is tried; when it may not start it keeps
  // every newer request waiting behind it.
  const int32_t slot = OldestWaitingSlot(player, scanFrom);
  if (slot == 0) return;
  const int32_t r = gMoveRequests[player][slot];
  const ArkelMoveStart& row = ArkelMoveStartOf(r);
  const float level = row.level[style];
  const float cost = CostInGauge(row, style);
  if (!(cost <= f.gauge)) return;
  bool closesWindow = false;
  if (!LevelAllows(branch, style, f.moveLevel, r, level, f.gauge, closesWindow)) return;

  if (branch == Branch::GuardCancel) {
    SpawnGuardCancelFlash(f);
    gHitStop = GUARD_CANCEL_HIT_STOP;
    f.guardStun = 0;
    f.gauge -= GUARD_CANCEL_GAUGE_COST;
  }
  f.moveFrame = 1;
  f.moveId = r;
  f.attackLive = 1;
  f.moveLevel = level;
  gMoveRequests[player][slot] = -1;
  f.gauge += static_cast<float>(row.gaugeGainAtStart);
  f.gaugeGainOnContact = row.gaugeGainOnContact;
  f.victimGaugeOnHit = row.victimGaugeOnHit;
  f.victimGaugeOnGuard = row.victimGaugeOnGuard;
  // The battle driver caps the gauge afterwards.
  f.gauge -= cost;
  f.forwardTapTimer = TAP_SPENT;
  f.downTapTimer = TAP_SPENT;
  if (closesWindow) f.justDefendWindow = 0;
}
