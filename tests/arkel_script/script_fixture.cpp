/*
 * Builds the ScriptTest fixture: it clears the fighters and every effect pool, gives each sound
 * and voice slot a distinct handle, places arkel and a mirun opponent from their character
 * constants, and seeds the kit generator with 1. RunFrame sets the move and frame by hand and runs
 * the script once. The Take helpers drain the kit's sound log. SeedForRolls and DrawsSince search
 * the generator's sequence by reseeding it, so each leaves the generator in a new position.
 */
#include "script_fixture.h"

#include <cstring>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/resources.h"
#include "fighters/arkel/arkel.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

// Copies size, life, speed and power from the character's constants, starts life full, and stands
// the fighter on the floor line: y = 930 minus sprite height, so its bottom sits at 930.
void Place(Fighter& f, int32_t character, float x, int32_t facingLeft) {
  const CharacterConstants& c = *CharacterConstantsOf(character);
  f.character = character;
  f.spriteWidth = c.spriteWidth;
  f.spriteHeight = c.spriteHeight;
  f.maxLife = c.maxLife;
  f.life = c.maxLife;
  f.walkSpeed = c.walkSpeed;
  f.attackPower = c.attackPower;
  f.x = x;
  f.y = 930.0f - c.spriteHeight;
  f.facingLeft = facingLeft;
}

}  // namespace

void ScriptTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gProjectiles, 0, sizeof gProjectiles);
  std::memset(gLaunchFlashes, 0, sizeof gLaunchFlashes);
  std::memset(gAirDashTrails, 0, sizeof gAirDashTrails);
  std::memset(gDustEffects, 0, sizeof gDustEffects);
  std::memset(gSuperAuras, 0, sizeof gSuperAuras);
  // Sounds get 5000 + slot and voices 7000 + 100 * player + slot, so IsVoice can tell them apart
  // by the handle alone.
  for (int i = 0; i < SOUND_COUNT; ++i) gSounds[i] = SoundHandle(i);
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < VOICE_SLOT_COUNT; ++i) gVoices[p][i] = VoiceHandle(p, i);
  }
  gSuperFreeze = 0;
  gShakeYTimer = 0.0f;
  gCameraX = 320.0f;
  gCameraY = 480.0f;
  Place(Arkel(), CHARACTER_ARKEL, ARKEL_X, 0);
  // Overrides the floor placement so that expected shot and aura positions can be worked out from
  // 610.5.
  Arkel().y = ARKEL_Y;
  Place(Opponent(), CHARACTER_MIRUN, OPPONENT_X, 1);
  kit::srand(1);
  kit::testing::ClearSoundLog();
}

void ScriptTest::TearDown() { kit::testing::ResetKit(); }

void ScriptTest::RunFrame(int32_t move, int32_t frame) {
  Arkel().moveId = move;
  Arkel().moveFrame = frame;
  RunMoveScriptArkel(0);
}

std::vector<int> ScriptTest::TakeSoundsAndVoices() {
  std::vector<int> handles;
  for (const auto& call : kit::testing::SoundLog()) {
    // A play with any other mode or start flag fails the test, but its handle is still collected.
    EXPECT_EQ(call.mode, 1);
    EXPECT_EQ(call.fromStart, 1);
    handles.push_back(call.handle);
  }
  // Clearing the log means the next call sees only plays made after this one.
  kit::testing::ClearSoundLog();
  return handles;
}

std::vector<int> ScriptTest::TakeSounds() {
  std::vector<int> sounds;
  for (int handle : TakeSoundsAndVoices()) {
    if (!IsVoice(handle)) sounds.push_back(handle);
  }
  return sounds;
}

std::vector<Projectile> ScriptTest::LiveProjectiles() {
  std::vector<Projectile> live;
  for (const Projectile& p : gProjectiles) {
    if (p.age > 0) live.push_back(p);
  }
  return live;
}

// Age 7 makes a slot count as live for LiveProjectiles (age > 0), and PROJ_CHAIN tells filler
// apart from new shots; count must not exceed the pool size.
void ScriptTest::FillPool(int count) {
  for (int i = 0; i < count; ++i) {
    gProjectiles[i].age = 7;
    gProjectiles[i].kind = PROJ_CHAIN;
  }
}

// Tries seeds 1, 2, 3, … until the first draws match the list modulo 3; it never returns if no
// seed matches. Example: {2, 0} needs rand() % 3 == 2 and then == 0. An empty list matches seed 1.
// The seed is set again before returning so the code under test sees those same draws first.
unsigned ScriptTest::SeedForRolls(std::initializer_list<int> rollsModThree) {
  for (unsigned seed = 1;; ++seed) {
    kit::srand(seed);
    bool match = true;
    for (int roll : rollsModThree) {
      if (kit::rand() % 3 != roll) {
        match = false;
        break;
      }
    }
    if (match) {
      kit::srand(seed);
      return seed;
    }
  }
}

int ScriptTest::DrawsSince(unsigned seed) {
  // The next three draws identify the generator's position.
  const int a = kit::rand(), b = kit::rand(), c = kit::rand();
  // Replaying from the seed, the first index n where the triple appears is the number of draws
  // already taken. Only the first 2000 draws are searched, and -1 means not found; the generator
  // is left 2000 draws in.
  kit::srand(seed);
  std::vector<int> sequence;
  for (int i = 0; i < 2000; ++i) sequence.push_back(kit::rand());
  for (int n = 0; n + 2 < static_cast<int>(sequence.size()); ++n) {
    if (sequence[n] == a && sequence[n + 1] == b && sequence[n + 2] == c) return n;
  }
  return -1;
}
