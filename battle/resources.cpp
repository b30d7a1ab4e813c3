// The battle's handle tables and their bounded reads.
#include "battle/resources.h"

// Each array's length equals the cell count LoadBattleCommonImages loads into it; until then every
// entry is 0.
int32_t gArrowImages[2] = {};
int32_t gArrowRemainImages[5] = {};
int32_t gLaunchFlash1Images[4] = {};
int32_t gDiagArrowImages[2] = {};
int32_t gLaunchFlash2Images[4] = {};
int32_t gBigArrowImages[2] = {};
int32_t gBigArrowGlowImages[2] = {};
int32_t gCircleImages[8] = {};
int32_t gBeamImages[3] = {};

int32_t gFighterSprites[2][FIGHTER_SPRITE_COUNT] = {};
int32_t gThrowSprites[2][THROW_SPRITE_COUNT] = {};
int32_t gScreenBits = 0;

int32_t gSounds[SOUND_COUNT] = {};
int32_t gVoices[2][VOICE_SLOT_COUNT] = {};

// Only players 0 and 1 and poses 0..499 are read; anything else gives -1 instead of reading past
// the table.
int32_t FighterSpriteAt(int32_t player, int32_t pose) {
  if (player < 0 || player > 1 || pose < 0 || pose >= FIGHTER_SPRITE_COUNT) return -1;
  return gFighterSprites[player][pose];
}

int32_t ThrowSpriteAt(int32_t variant, int32_t cell) {
  if (variant < 0 || variant > 1 || cell < 0 || cell >= THROW_SPRITE_COUNT) return -1;
  return gThrowSprites[variant][cell];
}

int32_t SoundAt(int32_t slot) {
  if (slot < 0 || slot >= SOUND_COUNT) return -1;
  return gSounds[slot];
}

// Slots 23..99 can be read but LoadVoices never writes them, so they keep their initial 0.
int32_t VoiceAt(int32_t player, int32_t slot) {
  if (player < 0 || player > 1 || slot < 0 || slot >= VOICE_SLOT_COUNT) return -1;
  return gVoices[player][slot];
}
