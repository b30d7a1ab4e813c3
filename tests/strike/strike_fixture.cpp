/*
 * Builds the shared state for the strike tests. SetUp clears the kit and every global list the
 * strike code touches, restores the sound table, then places two fighters 200 px apart. ArmAttack
 * reads the current positions and facings to place its attack box, so it must run after any change
 * to them. Sound handles are SOUND_BASE plus the slot, which PlayedSoundSlots undoes. LiveCount
 * counts the records whose timer is above 0.
 */
#include "strike_fixture.h"

#include <cstring>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/projectiles.h"
#include "battle/resources.h"
#include "platform/testing.h"

namespace {

template <typename T>
void Zero(T& object) {
  // sizeof covers the whole object, so a global array is cleared in one call.
  std::memset(&object, 0, sizeof object);
}

void MakeFighter(Fighter& f, float x, int32_t facingLeft) {
  f.character = CHARACTER_ARKEL;
  f.spriteWidth = 288;
  f.spriteHeight = 320;
  f.maxLife = 20000.0f;
  f.life = 20000.0f;
  f.attackPower = 1000.0f;
  f.x = x;
  f.y = 610.0f;
  f.facingLeft = facingLeft;
  f.pushBoxLeft = 97;
  f.pushBoxRight = 158;
  f.pushBoxTop = 49;
  f.pushBoxBottom = 255;
  for (int i = 0; i < BODY_BOX_COUNT; ++i) {
    // -1000 on every edge leaves these boxes empty, so only the boxes a test sets take part.
    f.bodyBoxLeft[i] = f.bodyBoxRight[i] = f.bodyBoxTop[i] = f.bodyBoxBottom[i] = -1000;
  }
  // The reset values the attack-property steps give every update.
  for (int i = 0; i < ATTACK_BOX_COUNT; ++i) {
    f.attackBoxLeft[i] = f.attackBoxRight[i] = -10000000;
    f.mirroredAttackBoxLeft[i] = f.mirroredAttackBoxRight[i] = -1000000;
    f.attackBoxTop[i] = f.attackBoxBottom[i] = -1000000;
  }
}

}  // namespace

void StrikeTest::SetUp() {
  kit::testing::ResetKit();
  // Zeroing first leaves every field MakeFighter does not set, such as guardStance and comboCount,
  // at 0.
  Zero(gFighters);
  Zero(gProjectiles);
  Zero(gImpactEffects);
  Zero(gGuardSparks);
  Zero(gSlashSparks);
  Zero(gJustDefendSparks);
  Zero(gMotionProgress);
  Zero(gPlayerInput);
  gHitStop = 0;
  gCameraX = 0.0f;
  for (int32_t s = 0; s < SOUND_COUNT; ++s) gSounds[s] = SOUND_BASE + s;
  MakeFighter(gFighters[0], 100.0f, 0);
  MakeFighter(gFighters[1], 300.0f, 1);
}

void StrikeTest::SetAttackBox(int p, int i, int32_t left, int32_t right, int32_t top,
                              int32_t bottom) {
  Fighter& f = gFighters[p];
  // Both pairs get the same values, so the box holds whichever way the fighter faces.
  f.attackBoxLeft[i] = f.mirroredAttackBoxLeft[i] = left;
  f.attackBoxRight[i] = f.mirroredAttackBoxRight[i] = right;
  f.attackBoxTop[i] = top;
  f.attackBoxBottom[i] = bottom;
}

void StrikeTest::SetBodyBox(int p, int i, int32_t left, int32_t right, int32_t top,
                            int32_t bottom) {
  Fighter& f = gFighters[p];
  f.bodyBoxLeft[i] = left;
  f.bodyBoxRight[i] = right;
  f.bodyBoxTop[i] = top;
  f.bodyBoxBottom[i] = bottom;
}

void StrikeTest::ArmAttack(int p) {
  Fighter& a = gFighters[p];
  // 1 - p requires p to be 0 or 1.
  Fighter& v = gFighters[1 - p];
  a.moveFrame = 5;
  a.moveId = 7;
  a.attackLive = 1;
  a.guardType = 0;
  a.damageFactor = 1.5f;
  a.moveLevel = 1.0f;
  a.pushGiven = 6;
  a.moveOnContact = 9;
  a.gaugeGainOnContact = 3;
  a.victimGaugeOnHit = 2;
  a.victimGaugeOnGuard = 1;
  a.hitSound = 12;
  a.guardSound = 21;
  a.reactionGiven = 4;
  a.hitStopOnHit = 11;
  a.hitStopOnGuard = 12;
  a.justDefendFreeze = 13;
  a.hitStunGiven = 21;
  a.guardStunGiven = 22;
  // Victim's body box 0 spans x + 0 .. x + 100 and its whole height; the
  // attack box reaches 10 px into it from the attacker's side.
  SetBodyBox(1 - p, 0, 0, 100, 0, 320);
  // Facing right, this is the distance from the attacker to the body's left edge; facing left,
  // from the body's right edge at v.x + 100. With the default fighters, r = 200 gives a box at
  // 150..210, which is 250..310 on screen, overlapping the body's 300..400 by 10.
  const float reach = a.facingLeft ? a.x - (v.x + 100.0f) : v.x - a.x;
  const int32_t r = static_cast<int32_t>(reach);
  if (a.facingLeft) {
    a.mirroredAttackBoxLeft[0] = -r - 10;
    a.mirroredAttackBoxRight[0] = -r + 50;
  } else {
    a.attackBoxLeft[0] = r - 50;
    a.attackBoxRight[0] = r + 10;
  }
  a.attackBoxTop[0] = 100;
  a.attackBoxBottom[0] = 150;
}

std::vector<int32_t> StrikeTest::PlayedSoundSlots() {
  std::vector<int32_t> slots;
  for (const kit::testing::SoundCall& call : kit::testing::SoundLog()) {
    slots.push_back(call.handle - SOUND_BASE);
  }
  return slots;
}

int StrikeTest::LiveCount(const EffectRecord* list, int count) {
  int live = 0;
  for (int i = 0; i < count; ++i) live += list[i].timer > 0 ? 1 : 0;
  return live;
}
