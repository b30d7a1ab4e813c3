/*
 * Defines the zero-filled pools of effect entries that battle steps search and fill; the
 * knock-down dust step, for instance, takes the first entry whose timer is 0 as free.
 */
#include "battle/effects.h"

EffectRecord gImpactEffects[IMPACT_EFFECT_COUNT] = {};
EffectRecord gGuardSparks[GUARD_SPARK_COUNT] = {};
EffectRecord gSlashSparks[SLASH_SPARK_ROWS][SLASH_SPARK_COUNT] = {};
EffectRecord gJustDefendSparks[JUST_DEFEND_SPARK_COUNT] = {};
EffectRecord gAirDashTrails[AIR_DASH_TRAIL_COUNT] = {};
EffectRecord gLaunchFlashes[LAUNCH_FLASH_COUNT] = {};
EffectRecord gDustEffects[DUST_EFFECT_COUNT] = {};
EffectRecord gGuardCancelFlashes[GUARD_CANCEL_FLASH_COUNT] = {};
EffectRecord gSuperAuras[2] = {};
EffectRecord gBurstEffects[BURST_EFFECT_COUNT] = {};
EffectRecord gThrowAnims[2] = {};
