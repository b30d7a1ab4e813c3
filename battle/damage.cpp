// The two damage formulas: strikes (and throws) and projectiles. Everything
// is widened to double and truncated toward zero after every scaling step,
// so the order of the steps shows in the result.
#include "app/truncate.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/strike.h"

int32_t gLastStrikeDamage = 0;
int32_t gLastProjectileDamage = 0;

namespace {

// The floor of the combo scaling. Written as 1 - 0.96 on purpose: that is
// 0.040000000000000036, not the nearest double to 0.04.
constexpr double COMBO_FLOOR_FACTOR = 1.0 - 0.96;

// Base damage scaled by a combo count n that already counts this hit: the
// first four hits in full, then 3 % less per hit, 4 % from the 36th on.
int32_t ScaleByComboCount(double base, int32_t n) {
  if (n <= 4) return TruncateToInt(base);
  if (n <= 35) return TruncateToInt(base * (1.0 - static_cast<double>(n - 4) * 0.03));
  return TruncateToInt(base * COMBO_FLOOR_FACTOR);
}

// A grab fixes the scaling at the combo count it landed on, for itself and
// every strike of the move that follows it.
int32_t ScaleByGrabCount(double base, int32_t g) {
  if (g < 32) return TruncateToInt(base * (1.0 - static_cast<double>(g) * 0.03));
  return TruncateToInt(base * COMBO_FLOOR_FACTOR);
}

// The steps after the combo scaling that both formulas share: the light
// starter, the victim's remaining life and a launched victim.
int32_t ScaleForVictim(int32_t damage, const Fighter& attacker, const Fighter& victim) {
  if (attacker.lightStarter == 1) damage = TruncateToInt(damage * 0.7);
  const float lifeRatio = victim.life / victim.maxLife;
  if (lifeRatio < 0.7) {
    damage = TruncateToInt(damage * (1.0 - (1.0 - static_cast<double>(lifeRatio)) * 0.6));
  }
  if (victim.launched == 1) damage = TruncateToInt(damage * 0.5);
  return damage;
}

}  // namespace

int ComputeStrikeDamage(int attacker, float base) {
  if (attacker != 0 && attacker != 1) return 0;
  const Fighter& a = gFighters[attacker];
  const Fighter& v = gFighters[1 - attacker];

  const double power = static_cast<double>(base) * static_cast<double>(a.attackPower);
  int32_t damage = a.grabComboCount == 0 ? ScaleByComboCount(power, v.comboCount)
                                         : ScaleByGrabCount(power, a.grabComboCount);
  // The shots of a super fired within one combo share its damage.
  if (a.comboSuperShots > 1 && a.moveLevel > 5.0) damage /= a.comboSuperShots;
  damage = ScaleForVictim(damage, a, v);

  gLastStrikeDamage = damage;
  return damage;
}

int ComputeProjectileDamage(int slot, float base) {
  if (slot < 0 || slot >= PROJECTILE_COUNT) return 0;
  const Projectile& shot = gProjectiles[slot];
  if (shot.owner != 0 && shot.owner != 1) return 0;
  const Fighter& a = gFighters[shot.owner];
  const Fighter& v = gFighters[1 - shot.owner];

  const double power = static_cast<double>(base) * static_cast<double>(a.attackPower);
  int32_t damage = ScaleByComboCount(power, v.comboCount);
  if (shot.damageDivides == 1 && a.comboSuperShots > 1) damage /= a.comboSuperShots;
  damage = ScaleForVictim(damage, a, v);

  gLastProjectileDamage = damage;
  return damage;
}
