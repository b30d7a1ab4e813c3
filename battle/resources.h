// The battle's images and sounds: the handle tables, the three staged image
// loaders the versus scene calls one frame each, and the battle's sound
// loader. Handles are the kit's; -1 or an untouched value where a load failed.
#pragma once

#include <cstdint>

#include "battle/scene_images.h"

// Effect and projectile cell arrays.
extern int32_t gArrowImages[2];
extern int32_t gArrowRemainImages[5];
extern int32_t gLaunchFlash1Images[4];
extern int32_t gDiagArrowImages[2];
extern int32_t gLaunchFlash2Images[4];
extern int32_t gBigArrowImages[2];
extern int32_t gBigArrowGlowImages[2];
extern int32_t gCircleImages[8];
extern int32_t gBeamImages[3];

// Each player's sprite cells, indexed by pose number.
constexpr int32_t FIGHTER_SPRITE_COUNT = 500;
extern int32_t gFighterSprites[2][FIGHTER_SPRITE_COUNT];

// Thrown-fighter cells per colour variant (cells 0..19 are loaded).
constexpr int32_t THROW_SPRITE_COUNT = 300;
extern int32_t gThrowSprites[2][THROW_SPRITE_COUNT];

// The screen's colour depth in bits, asked of the kit by the common loader.
extern int32_t gScreenBits;

// Battle sounds, slot 0 the music; the select and versus scenes reuse the
// first slots for their own sounds.
constexpr int32_t SOUND_COUNT = 28;
extern int32_t gSounds[SOUND_COUNT];

// Each player's voices, slots 0..22 loaded from the character's folder.
constexpr int32_t VOICE_SLOT_COUNT = 100;
constexpr int32_t VOICE_COUNT = 23;
extern int32_t gVoices[2][VOICE_SLOT_COUNT];

// Bounded reads of the tables: -1 (no image, no sound; the kit ignores it)
// for any index outside its table.
int32_t FighterSpriteAt(int32_t player, int32_t pose);
int32_t ThrowSpriteAt(int32_t variant, int32_t cell);
int32_t SoundAt(int32_t slot);
int32_t VoiceAt(int32_t player, int32_t slot);

// Stage, HUD, banners, effects, cut-ins and faces; the effect cell arrays.
void LoadBattleCommonImages();
// Player 0's sprite sheets, then the thrown-fighter sheets of both colours.
void LoadFirstPlayerSprites();
// Player 1's sprite sheets in the second colour.
void LoadSecondPlayerSprites();
// Voices of both players, the battle sounds, then the music starts looping.
void LoadBattleSounds();
