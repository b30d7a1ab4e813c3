// Strike resolution: the attacker's nine attack boxes against the victim's
// ten body boxes; the first pair that touches is the contact, which the
// victim's guard stance and just-defend window turn into a hit, a guard or a
// just-defend.
#include "battle/strike.h"

#include <algorithm>
#include <cstdint>

#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

constexpr int32_t GUARD_MID = 0;
constexpr int32_t GUARD_LOW = 1;
constexpr int32_t GUARD_HIGH = 2;
constexpr int32_t GUARD_UNBLOCKABLE = 4;

constexpr int32_t WINDOW_FORWARD_TAP = 1;
constexpr int32_t WINDOW_DOWN_TAP = 2;

constexpr int32_t STANCE_STANDING = 1;
constexpr int32_t STANCE_CROUCHING = 2;

constexpr int32_t SOUND_JUST_DEFEND = 5;
constexpr int32_t TAP_SPENT = 24;
// The motion a just-defend spends (motion 3's progress).
constexpr int32_t JUST_DEFEND_MOTION_SLOT = 2;

enum class Outcome { Hit, Guard, JustDefend };

// Where the two boxes met, for the sparks.
struct ContactPoint {
  int32_t x;
  int32_t y;
};

void PlayBattleSound(int32_t slot) { kit::PlaySoundHandle(SoundAt(slot), 1, 1); }

bool IsGuardType(int32_t guardType) {
  return guardType == GUARD_MID || guardType == GUARD_LOW || guardType == GUARD_HIGH ||
         guardType == GUARD_UNBLOCKABLE;
}

// Whole-number sum of two ints, held inside the int32 range.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The victim's front edge: the side of its push box it faces with.
int32_t FrontEdge(const Fighter& v) {
  return SaturatingAdd(TruncateToInt(v.x), v.facingLeft ? v.pushBoxLeft : v.pushBoxRight);
}

// Tests attack box o of a against body box t of v; on a touch fills the
// contact point. Edges that only meet do not touch.
bool BoxesTouch(const Fighter& a, int32_t o, const Fighter& v, int32_t t, ContactPoint* point) {
  const float aT = a.y + static_cast<float>(a.attackBoxTop[o]);
  const float aB = a.y + static_cast<float>(a.attackBoxBottom[o]);
  const float aL =
      a.x + static_cast<float>(a.facingLeft ? a.mirroredAttackBoxLeft[o] : a.attackBoxLeft[o]);
  const float aR =
      a.x + static_cast<float>(a.facingLeft ? a.mirroredAttackBoxRight[o] : a.attackBoxRight[o]);
  const float vL = v.x + static_cast<float>(v.bodyBoxLeft[t]);
  const float vR = v.x + static_cast<float>(v.bodyBoxRight[t]);
  const float vT = v.y + static_cast<float>(v.bodyBoxTop[t]);
  const float vB = v.y + static_cast<float>(v.bodyBoxBottom[t]);
  if (!(aT < vB && vT < aB && aL < vR && vL < aR)) return false;
  point->y = TruncateToInt(aT + aB) / 2;
  point->x = a.facingLeft ? TruncateToInt(aL + std::min(aR, vR)) / 2
                          : TruncateToInt(std::max(aL, vL) + aR) / 2;
  return true;
}

// Which of the three the contact becomes, from the victim's stance and window.
Outcome DecideOutcome(int32_t guardType, const Fighter& v) {
  const int32_t stance = v.guardStance;
  const int32_t window = v.justDefendWindow;
  bool guarded = false;
  bool justDefended = false;
  switch (guardType) {
    case GUARD_MID:
      guarded =
          stance == STANCE_STANDING || stance == STANCE_CROUCHING || window == WINDOW_FORWARD_TAP;
      justDefended = window == WINDOW_FORWARD_TAP;
      break;
    case GUARD_LOW:
      guarded = stance == STANCE_CROUCHING || window == WINDOW_DOWN_TAP;
      justDefended = window == WINDOW_DOWN_TAP;
      break;
    case GUARD_HIGH:
      guarded = stance == STANCE_STANDING || window == WINDOW_FORWARD_TAP;
      justDefended = window == WINDOW_FORWARD_TAP;
      break;
    default:  // unblockable: only the forward-tap window stops it
      guarded = window == WINDOW_FORWARD_TAP;
      justDefended = guarded;
      break;
  }
  if (!guarded) return Outcome::Hit;
  return justDefended ? Outcome::JustDefend : Outcome::Guard;
}

void ApplyHit(int attacker, const ContactPoint& point) {
  Fighter& a = gFighters[attacker];
  Fighter& v = gFighters[1 - attacker];

  if (a.hitSound > 0) PlayBattleSound(a.hitSound);
  if (v.airborne == 0) {
    if (a.launchSpeed != 0) {
      v.vy = static_cast<float>(a.launchSpeed);
      v.airborne = 1;
      a.launchSpeed = 0;
      v.downCounter = 1;
    }
  } else {
    v.vy = static_cast<float>(a.airHitSpeed);
    a.airHitSpeed = 0;
  }
  // Heavy moves knock an airborne victim down, also one just lifted.
  if (a.moveLevel > 2.0f && v.airborne != 0) v.downCounter = 1;
  v.gauge += static_cast<float>(a.victimGaugeOnHit);
  if (v.airborne != 0) v.recoveryBlocked = a.noAirRecovery == 1 ? 1 : 0;
  if (a.guardType == GUARD_HIGH && v.airborne == 0 && a.highLauncher == 1) {
    v.vy = 35.0f;
    v.launched = 1;
    v.downCounter = 1;
    v.airborne = 1;
  }
  const bool midOrUnblockable = a.guardType == GUARD_MID || a.guardType == GUARD_UNBLOCKABLE;
  if (midOrUnblockable && a.followUpMove > 0) {
    a.moveFrame = 1;
    a.moveId = a.followUpMove;
  }
  v.comboCount += 1;
  if (midOrUnblockable && a.grabComboCount == 1) {
    // The grab keeps the combo count it landed on for its damage, and pulls
    // the victim to the ground in front of the attacker.
    a.grabComboCount = v.comboCount;
    v.airborne = 0;
    v.vy = 0.0f;
    v.downCounter = 0;
    v.crouching = 0;
    v.y = static_cast<float>(FLOOR_Y - v.spriteHeight);
    if (a.facingLeft) {
      v.x = a.x + static_cast<float>(a.spriteWidth / 2) - static_cast<float>(v.spriteWidth) +
            static_cast<float>(v.spriteWidth / 4);
    } else {
      v.x = a.x + static_cast<float>(a.spriteWidth / 2) - static_cast<float>(v.spriteWidth / 4);
    }
  }
  v.hitReaction = a.reactionGiven;
  gHitStop = a.hitStopOnHit;
  v.hitStun = a.hitStunGiven;
  v.life -= static_cast<float>(ComputeStrikeDamage(attacker, a.damageFactor));

  if (a.impactEffect == 1) SpawnEffect(gImpactEffects, point.x - 100, point.y - 100, 0, 0);
  if (a.sparkType >= 1 && a.sparkType <= SLASH_SPARK_ROWS) {
    SpawnEffect(gSlashSparks[a.sparkType - 1], point.x, point.y, a.facingLeft, 0);
  }
}

void ApplyGuard(int attacker, const ContactPoint& point) {
  Fighter& a = gFighters[attacker];
  Fighter& v = gFighters[1 - attacker];

  if (a.guardSound > 0) PlayBattleSound(a.guardSound);
  v.gauge += static_cast<float>(a.victimGaugeOnGuard);
  gHitStop = a.hitStopOnGuard;
  v.guardStun = a.guardStunGiven;
  // Only the heaviest moves wear a guard down, by a quarter of their damage.
  if (a.moveLevel >= 5.0f) {
    v.life -= static_cast<float>(ComputeStrikeDamage(attacker, a.damageFactor) / 4);
  }
  SpawnEffect(gGuardSparks, FrontEdge(v) - 64, point.y - 64, 0, 0);
}

void ApplyJustDefend(int attacker, const ContactPoint& point) {
  Fighter& a = gFighters[attacker];
  const int victim = 1 - attacker;
  Fighter& v = gFighters[victim];

  PlayBattleSound(SOUND_JUST_DEFEND);
  v.gauge += 4.0f;
  gMotionProgress[victim][JUST_DEFEND_MOTION_SLOT] = 0;
  a.pushSlide = 0;
  v.pushSlide = 0;
  // A falling just-defender bounces up and away from the attacker.
  if (v.airborne != 0 && v.vy < 0.0f) {
    v.vy = 5.0f;
    v.pushSlide = a.facingLeft ? 3 : -3;
  }
  gHitStop = a.justDefendFreeze;
  if (a.guardType == GUARD_LOW) {
    v.downTapTimer = TAP_SPENT;
  } else {
    v.forwardTapTimer = TAP_SPENT;
  }
  v.justDefendTimer = a.justDefendFreeze;
  if (a.guardType == GUARD_LOW) v.crouching = 1;
  SpawnEffect(gJustDefendSparks, FrontEdge(v), point.y, 1, 0);
}

void MakeContact(int attacker, const ContactPoint& point) {
  const int victim = 1 - attacker;
  Fighter& a = gFighters[attacker];
  Fighter& v = gFighters[victim];

  a.attackLive = 0;
  v.pushSlide = a.facingLeft ? -a.pushGiven : a.pushGiven;
  // Any contact, even a guarded one, moves the attacker on to the move's
  // contact move; the move frame runs on.
  a.moveId = a.moveOnContact;
  a.drawInFront = 1;
  v.drawInFront = 0;
  v.travelDirX = 0;
  a.gauge += static_cast<float>(a.gaugeGainOnContact);
  UpdateGuardStance(victim);

  // A victim near the screen edge behind it is not pushed: the attacker
  // slides back instead, twice as far for light moves.
  const float centre = v.x + static_cast<float>(v.spriteWidth / 2);
  const bool cornered =
      a.facingLeft ? centre - 40.0f < gCameraX : centre + 40.0f > gCameraX + 640.0f;
  if (cornered) {
    int32_t recoil = a.facingLeft ? a.pushGiven : -a.pushGiven;
    if (a.moveLevel < 3.0f) recoil *= 2;
    a.pushSlide = recoil;
    v.pushSlide = 0;
  }

  switch (DecideOutcome(a.guardType, v)) {
    case Outcome::Hit:
      ApplyHit(attacker, point);
      break;
    case Outcome::Guard:
      ApplyGuard(attacker, point);
      break;
    case Outcome::JustDefend:
      ApplyJustDefend(attacker, point);
      break;
  }
}

}  // namespace

void ResolveStrike(int attacker) {
  if (attacker != 0 && attacker != 1) return;
  const Fighter& a = gFighters[attacker];
  const Fighter& v = gFighters[1 - attacker];
  if (a.moveFrame == 0 || v.invulnerable == 1) return;
  // A guard type outside the four known ones never makes contact.
  if (!IsGuardType(a.guardType)) return;

  for (int32_t o = 0; o < ATTACK_BOX_COUNT && a.attackLive == 1; ++o) {
    for (int32_t t = 0; t < BODY_BOX_COUNT && a.attackLive == 1; ++t) {
      ContactPoint point{};
      if (BoxesTouch(a, o, v, t, &point)) {
        MakeContact(attacker, point);
        return;
      }
    }
  }
}
