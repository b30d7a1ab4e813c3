// Throw connection: a throw's attack boxes against a grounded, free
// opponent's body boxes.
#include "battle/throws.h"

#include <algorithm>

#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle/strike.h"
#include "platform/kit.h"

namespace {

// Where a throw's attack box met the opponent's body box.
struct Contact {
  int32_t cx;
  int32_t cy;
};

// Searches attack box o = 0..8 against body box t = 0..9 for the first pair
// that overlaps (shared edges do not count). A throw only catches while its
// attack is live and the opponent stands on the ground.
bool FindThrowContact(const Fighter& a, const Fighter& v, Contact* contact) {
  const bool faceRight = a.facingLeft == 0;
  for (int32_t o = 0; o < ATTACK_BOX_COUNT; o++) {
    for (int32_t t = 0; t < BODY_BOX_COUNT; t++) {
      if (a.attackLive != 1 || v.airborne != 0) continue;
      const float aT = a.y + static_cast<float>(a.attackBoxTop[o]);
      const float aB = a.y + static_cast<float>(a.attackBoxBottom[o]);
      const float aL =
          a.x + static_cast<float>(faceRight ? a.attackBoxLeft[o] : a.mirroredAttackBoxLeft[o]);
      const float aR =
          a.x + static_cast<float>(faceRight ? a.attackBoxRight[o] : a.mirroredAttackBoxRight[o]);
      const float vL = v.x + static_cast<float>(v.bodyBoxLeft[t]);
      const float vR = v.x + static_cast<float>(v.bodyBoxRight[t]);
      const float vT = v.y + static_cast<float>(v.bodyBoxTop[t]);
      const float vB = v.y + static_cast<float>(v.bodyBoxBottom[t]);
      if (!(aT < vB && vT < aB && aL < vR && vL < aR)) continue;
      contact->cy = TruncateToInt(aT + aB) / 2;
      contact->cx = faceRight ? TruncateToInt(std::max(aL, vL) + aR) / 2
                              : TruncateToInt(aL + std::min(aR, vR)) / 2;
      return true;
    }
  }
  return false;
}

}  // namespace

void ResolveThrow(int attacker) {
  if (attacker < 0 || attacker > 1) return;
  const int victim = 1 - attacker;
  Fighter& a = gFighters[attacker];
  Fighter& v = gFighters[victim];
  if (a.moveFrame == 0) return;
  if (v.invulnerable == 1 || v.guardStun != 0 || v.hitStun != 0) return;

  Contact contact;
  if (!FindThrowContact(a, v, &contact)) return;
  const bool faceRight = a.facingLeft == 0;

  a.attackLive = 0;
  v.pushSlide = faceRight ? a.pushGiven : -a.pushGiven;
  // The execution move starts.
  a.moveId = a.moveOnContact;
  a.moveFrame = 1;
  a.drawInFront = 1;
  v.drawInFront = 0;
  v.travelDirX = 0;

  // A victim pinned near the edge of the view it is pushed toward stays put;
  // the thrower slides back instead.
  const float centre = v.x + static_cast<float>(v.spriteWidth / 2);
  if ((faceRight && centre + 40 > gCameraX + 640) || (!faceRight && centre - 40 < gCameraX)) {
    int32_t slide = faceRight ? -a.pushGiven : a.pushGiven;
    if (a.moveLevel < 3.0f) slide *= 2;
    a.pushSlide = slide;
    v.pushSlide = 0;
  }

  // The thrown fighter's animation; a running one starts over.
  EffectRecord& anim = gThrowAnims[victim];
  anim.kind = TruncateToInt(static_cast<double>(TruncateToInt(a.throwKind)) + v.character);
  anim.timer = 1;
  anim.x = TruncateToInt(a.x);
  anim.y = TruncateToInt(a.y);
  anim.facing = 1 - a.facingLeft;

  if (a.hitSound > 0) kit::PlaySoundHandle(SoundAt(a.hitSound), 1, 1);

  // The victim stands on the ground: only a launching throw lifts it.
  if (a.launchSpeed != 0) {
    v.vy = static_cast<float>(a.launchSpeed);
    v.airborne = 1;
    a.launchSpeed = 0;
    v.downCounter = 1;
  }
  if (v.airborne != 0) v.recoveryBlocked = a.noAirRecovery == 1 ? 1 : 0;

  v.comboCount += 1;
  v.hitReaction = a.reactionGiven;
  gHitStop = a.hitStopOnHit;
  v.hitStun = a.hitStunGiven;
  v.life -= static_cast<float>(ComputeStrikeDamage(attacker, a.damageFactor));

  SpawnEffect(gImpactEffects, contact.cx - 72, contact.cy - 72, 0, 0);
  if (a.sparkType > 0) {
    const int32_t sparkX = faceRight ? contact.cx - 160 : contact.cx - 80;
    SpawnEffect(SlashSparkRow(a.sparkType), SLASH_SPARK_COUNT, sparkX, contact.cy - 160,
                a.facingLeft, 0);
  }
}
