/*
 * Puts the battle globals in one known state before each projectile test and wraps the pool. SetUp
 * clears the pools and input and sets two grounded fighters with 20000 life and no usable hurt
 * boxes. Spawn reports which slot a spawn filled, Prime gives that slot its kind's boxes and
 * properties, and PlayedSounds turns the sound log back into gSounds indices.
 */
#include "projectile_fixture.h"

#include <cstring>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

template <typename T>
void Zero(T& object) {
  // Clears every byte, so no test sees a pool entry, spark or input left by the test before it.
  std::memset(&object, 0, sizeof object);
}

}  // namespace

int32_t KindWidth(int32_t kind) {
  // Indexed straight by kind, so kind must be 0 to 8; kind 0 has size 0.
  static const int32_t widths[9] = {0, 60, 128, 104, 104, 128, 128, 640, 720};
  return widths[kind];
}

int32_t KindHeight(int32_t kind) {
  static const int32_t heights[9] = {0, 60, 32, 64, 64, 32, 32, 40, 480};
  return heights[kind];
}

void ProjectileTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::ClearSoundLog();
  Zero(gProjectiles);
  Zero(gFighters);
  Zero(gGuardSparks);
  Zero(gSlashSparks);
  Zero(gJustDefendSparks);
  Zero(gBurstEffects);
  Zero(gPlayerInput);
  Zero(gMotionProgress);
  gCameraX = 0.0f;
  gCameraY = 480.0f;
  gHitStop = 0;
  // Entry i gets handle 1000 + i, which PlayedSounds maps back by subtracting 1000.
  for (int32_t i = 0; i < SOUND_COUNT; ++i) gSounds[i] = SoundHandle(i);
  for (int32_t p = 0; p < 2; ++p) {
    Fighter& f = gFighters[p];
    f.character = p;
    f.spriteWidth = 288;
    f.spriteHeight = 320;
    f.x = p == 0 ? 100.0f : 300.0f;
    f.y = 610.0f;
    f.facingLeft = p;
    f.life = 20000.0f;
    f.maxLife = 20000.0f;
    f.attackPower = 1000.0f;
    f.pushBoxLeft = 80;
    f.pushBoxRight = 208;
    for (int32_t k = 0; k < BODY_BOX_COUNT; ++k) {
      // Every box at -1000 keeps the fighters unhittable until SetBody places box 0.
      f.bodyBoxLeft[k] = f.bodyBoxRight[k] = -1000;
      f.bodyBoxTop[k] = f.bodyBoxBottom[k] = -1000;
    }
  }
}

int32_t ProjectileTest::Spawn(int32_t owner, int32_t kind, float x, float y, float vx,
                              float vy, int32_t facing) {
  int32_t free = -1;
  for (int32_t slot = 0; slot < PROJECTILE_COUNT && free < 0; ++slot) {
    if (gProjectiles[slot].age == 0) free = slot;
  }
  SpawnProjectile(owner, kind, x, y, vx, vy, KindWidth(kind), KindHeight(kind), facing);
  // free is the first slot with age 0 before the call. The slot is returned only if it now has age
  // 1, so a full pool and a spawn the rule refused both give -1.
  return free >= 0 && gProjectiles[free].age == 1 ? free : -1;
}

void ProjectileTest::Prime(int32_t slot) {
  SetProjectileBoxes(slot);
  SetProjectileAttackProps(slot);
}

void ProjectileTest::SetBody(int32_t player, int32_t left, int32_t right, int32_t top,
                             int32_t bottom) {
  Fighter& f = gFighters[player];
  f.bodyBoxLeft[0] = left;
  f.bodyBoxRight[0] = right;
  f.bodyBoxTop[0] = top;
  f.bodyBoxBottom[0] = bottom;
}

std::vector<int32_t> ProjectileTest::PlayedSounds() {
  std::vector<int32_t> played;
  for (const auto& call : kit::testing::SoundLog()) {
    EXPECT_EQ(call.mode, 1);
    EXPECT_EQ(call.fromStart, 1);
    played.push_back(call.handle - 1000);
  }
  return played;
}

int32_t ProjectileTest::LiveCount(const EffectRecord* list, int32_t count) {
  int32_t live = 0;
  for (int32_t i = 0; i < count; ++i) live += list[i].timer > 0 ? 1 : 0;
  return live;
}
