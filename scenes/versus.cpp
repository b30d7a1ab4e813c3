// The versus screen: player 0's card slides in from the left, then player
// 1's from the right, while the battle's images load one stage per card;
// then the screen fades and the battle starts. Input is not read: the scene
// cannot be skipped or cancelled.
#include "scenes/versus.h"

#include "app/loaders.h"
#include "app/shell.h"
#include "app/sprites.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "scenes/fade_overlay.h"

int32_t gVsSlide[2] = {0, 0};
int32_t gVsBackground = -1;
int32_t gVsCards[2] = {-1, -1};

namespace {

constexpr int32_t VS_MUSIC = 0;  // gSounds slot of the versus music
constexpr int32_t VS_CARD = 1;   // gSounds slot of the card sound
constexpr int32_t VS_SLIDE_END = 640;

// The card of a character id; no card for an id outside the two characters.
int32_t VsCardOf(int32_t character) {
  if (character < 0 || character > 1) return -1;
  return gVsCards[character];
}

}  // namespace

void InitVersus() {
  gFade = 0;
  gVsSlide[0] = 0;
  gVsSlide[1] = 0;
}

void LoadVersusImages() {
  gVsBackground = LoadEncodedGraph("awp\\vs\\moto.awp");
  LoadEncodedDivGraph("awp\\vs\\kao.awp", 2, 1, 2, 640, 160, gVsCards);
}

void LoadVersusSounds() {
  gSounds[VS_MUSIC] = LoadSoundFile("wave\\music\\03.mp3");
  gSounds[VS_CARD] = LoadSoundFile("wave\\se\\27.WAV");
}

void UpdateVersus() {
  if (gVsSlide[0] == 0) {
    // First frame: the battle's common images, the card sound, and the
    // music, which plays once and is not looped.
    LoadBattleCommonImages();
    kit::PlaySoundHandle(gSounds[VS_CARD], 1, 1);
    kit::PlaySoundHandle(gSounds[VS_MUSIC], 1, 1);
  }
  if (gVsSlide[0] < VS_SLIDE_END) {
    gVsSlide[0] += 20;
    if (gVsSlide[0] == VS_SLIDE_END) {
      LoadFirstPlayerSprites();
      kit::PlaySoundHandle(gSounds[VS_CARD], 1, 1);
    }
  } else if (gVsSlide[1] < VS_SLIDE_END) {
    gVsSlide[1] += 20;
    if (gVsSlide[1] == VS_SLIDE_END) {
      LoadSecondPlayerSprites();
      gFade = 5;
    }
  }
  if (gFade > 0) gFade += 10;
  DrawVersus();
  if (gFade > 255) {
    gFade = 0;
    gScene = SCENE_BATTLE;
    // Only the versus pictures go: the battle's images loaded above stay,
    // which is why the image hook is not called for the battle.
    kit::ReleaseGraph(gVsBackground, 0);
    kit::ReleaseGraph(gVsCards[0], 0);
    kit::ReleaseGraph(gVsCards[1], 0);
    InitSceneData();
    LoadSceneSounds();
  }
}

void DrawVersus() {
  DrawWorldSprite(0, 0, 640, 480, gVsBackground, 1, 0);
  DrawWorldSprite(gVsSlide[0] - 640, 17, gVsSlide[0], 177, VsCardOf(gFighters[0].character), 1,
                  0);
  // Player 1's card enters from the right, mirrored.
  DrawWorldSprite(640 - gVsSlide[1], 304, 1280 - gVsSlide[1], 464,
                  VsCardOf(gFighters[1].character), 1, 1);
  DrawFadeOverlay(gVsBackground);
}
