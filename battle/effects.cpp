// Spawning and ageing of the battle effects.
#include "battle/effects.h"

#include "battle/battle_state.h"

namespace {

// Life of a list in ageing steps: a record shows the timers 1..life and is
// freed by the step that would take it past life.
constexpr int32_t GUARD_CANCEL_FLASH_LIFE = 17;
constexpr int32_t IMPACT_EFFECT_LIFE = 19;
constexpr int32_t AIR_DASH_TRAIL_LIFE = 10;
constexpr int32_t LAUNCH_FLASH_LIFE = 15;
constexpr int32_t DUST_EFFECT_LIFE = 7;
constexpr int32_t SLASH_SPARK_LIFE = 14;
constexpr int32_t GUARD_SPARK_LIFE = 12;
constexpr int32_t JUST_DEFEND_SPARK_LIFE = 16;
constexpr int32_t BURST_LIFE = 19;

// The thrown sword's burst: falls off the screen instead of fading.
constexpr int32_t SWORD_BURST_KIND = 1;

template <int32_t N>
void AgeList(EffectRecord (&list)[N], int32_t life) {
  for (EffectRecord& record : list) {
    if (record.timer <= 0) continue;
    record.timer += 1;
    if (record.timer > life) record.timer = 0;
  }
}

// The super auras have no life: they count up until the super freeze ends.
void AgeAuras() {
  for (EffectRecord& record : gSuperAuras) {
    if (record.timer > 0 && record.timer < INT32_MAX) record.timer += 1;
  }
}

void MoveSwordBurst(EffectRecord& record) {
  record.timer += 1;
  // Rises while timer / 2 < 10, then falls ever faster.
  const int64_t y = static_cast<int64_t>(record.y) + (record.timer / 2 - 10);
  record.y = y > INT32_MAX ? INT32_MAX : static_cast<int32_t>(y);
  // Drifts back against the way the sword flew.
  record.x += record.facing == 0 ? -5 : 5;
  if (static_cast<float>(record.y) > gCameraY + 480.0f) record.timer = 0;
}

}  // namespace

void SpawnEffect(EffectRecord* list, int32_t count, int32_t x, int32_t y, int32_t facing,
                 int32_t kind) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < count; ++i) {
    EffectRecord& record = list[i];
    if (record.timer != 0) continue;
    record.timer = 1;
    record.x = x;
    record.y = y;
    record.facing = facing;
    record.kind = kind;
    return;
  }
}

EffectRecord* SlashSparkRow(int32_t sparkType) {
  if (sparkType < 1 || sparkType > SLASH_SPARK_ROWS) return nullptr;
  return gSlashSparks[sparkType - 1];
}

void AgeEffects() {
  AgeList(gGuardCancelFlashes, GUARD_CANCEL_FLASH_LIFE);
  AgeList(gImpactEffects, IMPACT_EFFECT_LIFE);
  AgeList(gAirDashTrails, AIR_DASH_TRAIL_LIFE);
  AgeList(gLaunchFlashes, LAUNCH_FLASH_LIFE);
  AgeAuras();
  AgeList(gDustEffects, DUST_EFFECT_LIFE);
  for (auto& row : gSlashSparks) AgeList(row, SLASH_SPARK_LIFE);
  AgeList(gGuardSparks, GUARD_SPARK_LIFE);
  AgeList(gJustDefendSparks, JUST_DEFEND_SPARK_LIFE);
}

void AgeBurstEffects() {
  for (EffectRecord& record : gBurstEffects) {
    if (record.timer <= 0) continue;
    if (record.kind == SWORD_BURST_KIND) {
      MoveSwordBurst(record);
      continue;
    }
    // The arrows' bursts fade after their life. The bursts of chains and
    // beams spent in a clash are never drawn; they age the same way so that
    // they give their records back instead of holding them for good.
    record.timer += 1;
    if (record.timer > BURST_LIFE) record.timer = 0;
  }
}
