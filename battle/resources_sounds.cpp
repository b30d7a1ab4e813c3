// The battle's sounds: both players' voices, the battle sounds, and the
// music, which starts looping as soon as it is loaded.
#include <cstdio>

#include "app/loaders.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

// Voice folders by character id; the other ids have no voices.
const char* const kVoiceFolders[] = {"arkel", "mirun"};

const char* const kBattleSoundFiles[SOUND_COUNT] = {
    "wave\\music\\01.ogg", "wave\\se\\hit.wav",     "wave\\se\\kiru.wav",
    "wave\\se\\kiru2.wav", "wave\\se\\down.wav",    "wave\\se\\bl.WAV",
    "wave\\se\\tyou.WAV",  "wave\\se\\dassyu.WAV",  "wave\\se\\geji.WAV",
    "wave\\se\\p.WAV",     "wave\\se\\k.WAV",       "wave\\se\\touei.WAV",
    "wave\\se\\s.WAV",     "wave\\se\\hs.WAV",      "wave\\se\\yumitouei.WAV",
    "wave\\se\\yumi.WAV",  "wave\\se\\steppu.WAV",  "wave\\se\\tyakuti.WAV",
    "wave\\se\\hit2.WAV",  "wave\\se\\kiru3.WAV",   "wave\\se\\kiru4.WAV",
    "wave\\se\\31.WAV",    "wave\\se\\32.WAV",      "wave\\se\\34.WAV",
    "wave\\se\\35.WAV",    "wave\\se\\38.WAV",      "wave\\se\\00.WAV",
    "wave\\se\\28.WAV",
};

void LoadVoices(int player) {
  const int32_t character = gFighters[player].character;
  const bool voiced = character >= 0 && character < CHARACTER_COUNT;
  for (int k = 0; k < VOICE_COUNT; ++k) {
    if (!voiced) {
      gVoices[player][k] = -1;  // no voice file for this character id
      continue;
    }
    char path[64];
    std::snprintf(path, sizeof path, "wave\\%s\\%02d.wav", kVoiceFolders[character], k + 1);
    gVoices[player][k] = LoadSoundFile(path);
  }
}

}  // namespace

void LoadBattleSounds() {
  LoadVoices(0);
  LoadVoices(1);
  for (int slot = 0; slot < SOUND_COUNT; ++slot) gSounds[slot] = LoadSoundFile(kBattleSoundFiles[slot]);
  kit::PlaySoundHandle(gSounds[0], kit::PLAY_LOOP, 1);
}
