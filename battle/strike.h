// Strike resolution, the guard stance and the two damage formulas.
//
// ResolveStrike tests the attacker's nine attack boxes against the other
// fighter's ten body boxes and applies a just-defend, a guard or a hit.
// The damage helpers compute in double precision and truncate toward zero
// after every scaling step; callers subtract the result from the victim's
// life.
#pragma once

#include <cstdint>

// One attack of `attacker` against the other fighter, at the end of the
// attacker's update (strikes only; throws resolve elsewhere).
void ResolveStrike(int attacker);

// Takes up the guard stance for `defender` when a threat exists and the
// stick is held away; never clears it. Runs at every contact before the
// guard decision.
void UpdateGuardStance(int defender);

// Damage the attacker's strike (or throw) does to the other fighter, from
// `base` x attackPower, scaled by the combo, the victim's life and launch.
int ComputeStrikeDamage(int attacker, float base);

// The same for the projectile in slot `slot`, on behalf of its owner.
int ComputeProjectileDamage(int slot, float base);

// Last results of the two damage helpers.
extern int32_t gLastStrikeDamage;
extern int32_t gLastProjectileDamage;
