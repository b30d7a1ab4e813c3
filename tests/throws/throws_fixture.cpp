/*
 * Shared test set-up for the throw tests. SetUp resets the kit, zeroes every battle global that a
 * throw reads or writes, and places two arkels on the floor at x 100 and 300 facing each other.
 * Player 1 gets colour variant 1. ArmThrow and SetBodyBox then write box slot 0 of one fighter, so
 * the tests call them after SetUp. PlaceFighter parks every box far off, so nothing overlaps until
 * a test sets a box.
 */
#include "throws_fixture.h"

#include <cstring>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "platform/testing.h"

namespace {

// Byte-wise zeroing, so it suits only plain structs and arrays of them.
template <typename T>
void Zero(T& object) {
  std::memset(&object, 0, sizeof object);
}

}  // namespace

void PlaceFighter(Fighter& f, int32_t character, float x, int32_t facingLeft) {
  Zero(f);
  f.character = character;
  f.spriteWidth = character == CHARACTER_ARKEL ? 288 : 480;
  f.spriteHeight = character == CHARACTER_ARKEL ? 320 : 448;
  f.maxLife = character == CHARACTER_ARKEL ? 20000.0f : 18000.0f;
  f.life = f.maxLife;
  f.attackPower = character == CHARACTER_ARKEL ? 1000.0f : 800.0f;
  f.x = x;
  // The feet land at y 930, so an arkel's y is 930 - 320 = 610.
  f.y = static_cast<float>(930 - f.spriteHeight);
  f.facingLeft = facingLeft;
  f.pushBoxLeft = 97;
  f.pushBoxRight = 158;
  f.pushBoxTop = 49;
  f.pushBoxBottom = 255;
  for (int32_t t = 0; t < BODY_BOX_COUNT; t++) {
    // Every edge at -1000 gives zero-size boxes that cannot overlap anything.
    f.bodyBoxLeft[t] = f.bodyBoxRight[t] = f.bodyBoxTop[t] = f.bodyBoxBottom[t] = -1000;
  }
  for (int32_t o = 0; o < ATTACK_BOX_COUNT; o++) {
    // The right-facing and mirrored x edges get different far-off values, so a test can ruin one
    // set and still tell which set a throw read.
    f.attackBoxLeft[o] = f.attackBoxRight[o] = -10000000;
    f.mirroredAttackBoxLeft[o] = f.mirroredAttackBoxRight[o] = -1000000;
    f.attackBoxTop[o] = f.attackBoxBottom[o] = -1000000;
  }
  f.cancelFrame = -1;
}

void ThrowTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::EnableDrawLog(true);
  Zero(gFighters);
  Zero(gThrowTable);
  Zero(gThrowSprites);
  Zero(gThrowAnims);
  Zero(gImpactEffects);
  Zero(gSlashSparks);
  Zero(gSounds);
  gCameraX = 0;
  gCameraY = 0;
  gShakeX = 0;
  gShakeY = 0;
  gHitStop = 0;
  PlaceFighter(gFighters[0], CHARACTER_ARKEL, 100, 0);
  PlaceFighter(gFighters[1], CHARACTER_ARKEL, 300, 1);
  gFighters[1].colourVariant = 1;
}

void ThrowTest::TearDown() { kit::testing::ResetKit(); }

void ThrowTest::ArmThrow(int attacker, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Fighter& a = gFighters[attacker];
  a.moveFrame = 5;
  a.moveId = 12;
  a.attackLive = 1;
  a.throwKind = 1.0f;
  // Both facings get the same x edges, so either facing connects without further set-up.
  a.attackBoxLeft[0] = a.mirroredAttackBoxLeft[0] = left;
  a.attackBoxRight[0] = a.mirroredAttackBoxRight[0] = right;
  a.attackBoxTop[0] = top;
  a.attackBoxBottom[0] = bottom;
}

void ThrowTest::SetBodyBox(int player, int32_t slot, int32_t left, int32_t top, int32_t right,
                           int32_t bottom) {
  Fighter& f = gFighters[player];
  f.bodyBoxLeft[slot] = left;
  f.bodyBoxRight[slot] = right;
  f.bodyBoxTop[slot] = top;
  f.bodyBoxBottom[slot] = bottom;
}
