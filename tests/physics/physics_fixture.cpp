/*
 * Sets up a fresh two-fighter battle for the physics tests and gives them helpers to place
 * fighters, read their centre line, run updates and collect played sounds. SetUp resets the kit,
 * zeroes the battle globals and fills every sound and voice slot with a handle from SoundHandle or
 * VoiceHandle, so the sound log shows which slot played. Place copies one character's constants
 * into a fighter and puts it on the floor line. Centre undoes the half-width offset that Place
 * applies. TakePlayedSounds drains the kit's sound log, so each call returns only the sounds
 * played since the previous call.
 */
#include "physics_fixture.h"

#include <cstring>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter_update.h"
#include "battle/resources.h"
#include "platform/testing.h"

void PhysicsTest::SetUp() {
  // The kit is reset before any global is filled in, so nothing set below is lost to the reset.
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gDustEffects, 0, sizeof gDustEffects);
  // Unlike the zeroed arrays around it, every move request slot starts at -1.
  for (auto& row : gMoveRequests) {
    for (int32_t& slot : row) slot = -1;
  }
  std::memset(gPrevGauge, 0, sizeof gPrevGauge);
  // Slot 8, for example, gets handle 5008, which is the value the tests compare against
  // SoundHandle(8).
  for (int i = 0; i < SOUND_COUNT; ++i) gSounds[i] = SoundHandle(i);
  for (int p = 0; p < 2; ++p) {
    // Player 1, voice slot 3 gets 7000 + 100 + 3 = 7103, so voices of the two players never share
    // a handle.
    for (int i = 0; i < VOICE_SLOT_COUNT; ++i) gVoices[p][i] = VoiceHandle(p, i);
  }
  gKoTimer = 0;
  gLastStockLost[0] = gLastStockLost[1] = 0;
  gHitStop = 0;
  gShakeYTimer = 0.0f;
  gDownBannerTimer = 0;
  gCameraX = 320.0f;
  gCameraY = 480.0f;
  // The default fighters stand 400 apart, with centres at 500 and 900. Place makes player 1 face
  // left.
  Place(0, CHARACTER_ARKEL, 500.0f);
  Place(1, CHARACTER_ARKEL, 900.0f);
  // Cleared last, so a test's first TakePlayedSounds sees only sounds from its own calls.
  kit::testing::ClearSoundLog();
}

void PhysicsTest::TearDown() { kit::testing::ResetKit(); }

void PhysicsTest::Place(int player, int32_t character, float centre) {
  Fighter& f = gFighters[player];
  const CharacterConstants& c = *CharacterConstantsOf(character);
  f.character = character;
  f.spriteWidth = c.spriteWidth;
  f.spriteHeight = c.spriteHeight;
  f.maxLife = c.maxLife;
  f.life = c.maxLife;
  f.prevLife = c.maxLife;
  f.walkSpeed = c.walkSpeed;
  f.attackPower = c.attackPower;
  f.airDrift = c.airDrift;
  f.gravityReduction = c.gravityReduction;
  f.stocks = 2;
  // Centre uses the same half-width, so Centre(player) gives back the centre passed in here.
  f.x = centre - c.spriteWidth / 2;
  // The sprite's bottom edge sits at y 930 whatever the sprite height.
  f.y = 930.0f - c.spriteHeight;
  f.facingLeft = player;
  f.pushBoxLeft = 97;
  f.pushBoxRight = 158;
  f.pushBoxTop = 49;
  f.pushBoxBottom = 255;
  for (int i = 0; i < ATTACK_BOX_COUNT; ++i) {
    f.attackBoxLeft[i] = -10000000;
    f.attackBoxRight[i] = -10000000;
    f.mirroredAttackBoxLeft[i] = -1000000;
    f.mirroredAttackBoxRight[i] = -1000000;
    f.attackBoxTop[i] = -1000000;
    f.attackBoxBottom[i] = -1000000;
  }
  for (int i = 0; i < BODY_BOX_COUNT; ++i) {
    f.bodyBoxLeft[i] = -1000;
    f.bodyBoxRight[i] = -1000;
    f.bodyBoxTop[i] = -1000;
    f.bodyBoxBottom[i] = -1000;
  }
  f.forwardTapTimer = 24;
  f.downTapTimer = 24;
}

float PhysicsTest::Centre(int player) {
  return gFighters[player].x + gFighters[player].spriteWidth / 2;
}

void PhysicsTest::Run(int player, int updates) {
  for (int i = 0; i < updates; ++i) UpdateFighter(player);
}

std::vector<int> PhysicsTest::TakePlayedSounds() {
  std::vector<int> handles;
  for (const auto& call : kit::testing::SoundLog()) handles.push_back(call.handle);
  // Clearing after the copy keeps the next call from returning these handles again.
  kit::testing::ClearSoundLog();
  return handles;
}
