/*
 * Sets up a headless kit with Mirun and an Arkel opponent placed from their character constants,
 * then offers helpers that run one frame of Mirun's move script, drain the kit's sound log, list
 * live projectiles and steer the kit's random generator. SetUp zeroes the fighter, projectile and
 * effect pools and gives every sound and voice slot a known handle, so logged handles map back to
 * slots. TakeSounds relies on every sound handle lying below the first voice handle.
 */
#include "mirun_fixture.h"

#include <algorithm>
#include <cstring>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/resources.h"
#include "fighters/mirun/mirun.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

// Life starts full at the character's maxLife; x, y and facing come from the caller.
void Place(Fighter& f, int32_t character, float x, float y, int32_t facingLeft) {
  const CharacterConstants& c = *CharacterConstantsOf(character);
  f.character = character;
  f.spriteWidth = c.spriteWidth;
  f.spriteHeight = c.spriteHeight;
  f.maxLife = c.maxLife;
  f.life = c.maxLife;
  f.walkSpeed = c.walkSpeed;
  f.attackPower = c.attackPower;
  f.x = x;
  f.y = y;
  f.facingLeft = facingLeft;
}

}  // namespace

void MirunScriptTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gProjectiles, 0, sizeof gProjectiles);
  std::memset(gAirDashTrails, 0, sizeof gAirDashTrails);
  std::memset(gDustEffects, 0, sizeof gDustEffects);
  std::memset(gSuperAuras, 0, sizeof gSuperAuras);
  for (int i = 0; i < SOUND_COUNT; ++i) gSounds[i] = SoundHandle(i);
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < VOICE_SLOT_COUNT; ++i) gVoices[p][i] = VoiceHandle(p, i);
  }
  gSuperFreeze = 0;
  gShakeYTimer = 0.0f;
  gCameraX = CAMERA_X;
  Place(Mirun(), CHARACTER_MIRUN, MIRUN_X, MIRUN_Y, 0);
  Place(Opponent(), CHARACTER_ARKEL, OPPONENT_X, 610.0f, 1);
  kit::srand(1);
  kit::testing::ClearSoundLog();
}

void MirunScriptTest::TearDown() { kit::testing::ResetKit(); }

// Sets moveId and moveFrame on each call, so a test may play frames in any order.
void MirunScriptTest::RunFrame(int32_t move, int32_t frame) {
  Mirun().moveId = move;
  Mirun().moveFrame = frame;
  RunMoveScriptMirun(0);
}

std::vector<int> MirunScriptTest::TakeSoundsAndVoices() {
  std::vector<int> handles;
  for (const auto& call : kit::testing::SoundLog()) {
    EXPECT_EQ(call.mode, 1);
    EXPECT_EQ(call.fromStart, 1);
    handles.push_back(call.handle);
  }
  kit::testing::ClearSoundLog();
  return handles;
}

std::vector<int> MirunScriptTest::TakeSounds() {
  std::vector<int> sounds;
  for (int handle : TakeSoundsAndVoices()) {
    if (handle < VoiceHandle(0, 0)) sounds.push_back(handle);
  }
  return sounds;
}

std::vector<Projectile> MirunScriptTest::LiveProjectiles() {
  std::vector<Projectile> live;
  for (const Projectile& p : gProjectiles) {
    if (p.age > 0) live.push_back(p);
  }
  return live;
}

void MirunScriptTest::FillPool() {
  for (Projectile& p : gProjectiles) {
    p.age = 9;
    p.kind = PROJ_SWORD;
  }
}

// Tries seeds from 1 upward until the next draws mod 3 match the list, e.g. {2, 0} needs a first
// draw giving 2 and a second giving 0; it then reseeds so the script sees those draws, and never
// returns if no seed matches.
unsigned MirunScriptTest::SeedForRolls(std::initializer_list<int> rollsModThree) {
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

// Returns how many draws were made since srand(seed), or -1 past 996; it consumes draws and
// reseeds, so later rolls change.
int MirunScriptTest::DrawsSince(unsigned seed) {
  // The next four draws pin down the generator's position.
  int next[4];
  for (int& value : next) value = kit::rand();
  kit::srand(seed);
  std::vector<int> sequence;
  for (int i = 0; i < 1000; ++i) sequence.push_back(kit::rand());
  for (size_t n = 0; n + 4 <= sequence.size(); ++n) {
    if (std::equal(next, next + 4, sequence.begin() + n)) return static_cast<int>(n);
  }
  return -1;
}
