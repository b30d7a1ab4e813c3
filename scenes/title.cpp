// The title: player 0 walks the three menu words and confirms; the screen
// fades to black and the select scene starts, or the program ends.
#include "scenes/title.h"

#include "app/input.h"
#include "app/loaders.h"
#include "app/shell.h"
#include "app/sprites.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/scene_images.h"
#include "scenes/fade_overlay.h"

int32_t gTitleCursor = 0;

namespace {

constexpr int32_t TITLE_ITEM_VERSUS_CPU = 0;
constexpr int32_t TITLE_ITEM_TWO_PLAYERS = 1;
constexpr int32_t TITLE_ITEM_QUIT = 2;
constexpr int32_t TITLE_WORD_PLAIN = 10;      // gSceneImages[10 + item]
constexpr int32_t TITLE_WORD_HIGHLIGHT = 13;  // gSceneImages[13 + item]

void ReadTitleInput() {
  const PlayerInput& in = gPlayerInput[0];
  if (in.horizontal == 1 && gPrevHorizontal[0] != 1) gTitleCursor += 1;
  if (in.horizontal == -1 && gPrevHorizontal[0] != -1) gTitleCursor -= 1;
  gPrevHorizontal[0] = in.horizontal;
  // No wrap-around: pressing past either end keeps the end item.
  if (gTitleCursor < TITLE_ITEM_VERSUS_CPU) gTitleCursor = TITLE_ITEM_VERSUS_CPU;
  if (gTitleCursor > TITLE_ITEM_QUIT) gTitleCursor = TITLE_ITEM_QUIT;

  // The confirm edge shares gPrevButtons[0][0] with the select scene, so a
  // button still held from there must be released before it confirms here.
  if (in.buttons[0] == 1) {
    if (gPrevButtons[0][0] == 0) gFade = 5;
    gPrevButtons[0][0] = 1;
  } else {
    gPrevButtons[0][0] = 0;
  }
}

void DrawTitleWord(int32_t item, int32_t cx) {
  const int32_t cell = (item == gTitleCursor ? TITLE_WORD_HIGHLIGHT : TITLE_WORD_PLAIN) + item;
  DrawTurnedSprite(cx, 400, 176, 32, 0, 0, SceneImageAt(cell), 1, 0);
}

}  // namespace

void InitTitle() {
  gCameraX = 0.0f;
  gCameraY = 0.0f;
  gFade = 0;
}

void LoadTitleImages() {
  gSceneImages[0] = LoadEncodedGraph("awp\\taitoru\\moto.awp");
  LoadEncodedDivGraphWithMask("awp\\taitoru\\moji.awp", "awp\\taitoru\\mojimasu.awp", 6, 1, 6,
                              176, 32, &gSceneImages[TITLE_WORD_PLAIN]);
}

// The title is silent: the switch into it has released every sound.
void LoadTitleSounds() {}

void UpdateTitle() {
  if (gFade == 0) ReadTitleInput();
  if (gFade > 0) gFade += 10;
  DrawTitle();
  if (gFade > 255) {
    if (gTitleCursor == TITLE_ITEM_VERSUS_CPU || gTitleCursor == TITLE_ITEM_TWO_PLAYERS) {
      // Only player 1 is ever handed to the CPU.
      gFighters[1].cpuControlled = gTitleCursor == TITLE_ITEM_VERSUS_CPU ? 1 : 0;
      gFade = 0;
      gScene = SCENE_SELECT;
      InitSceneData();
      LoadSceneImages();
      LoadSceneSounds();
    } else if (gTitleCursor == TITLE_ITEM_QUIT) {
      // The main loop ends after this frame; the fade is left as it is.
      gQuitRequested = 1;
    }
  }
}

void DrawTitle() {
  DrawWorldSprite(0, 0, 640, 480, gSceneImages[0], 1, 0);
  DrawTitleWord(TITLE_ITEM_TWO_PLAYERS, 320);
  DrawTitleWord(TITLE_ITEM_VERSUS_CPU, 144);
  DrawTitleWord(TITLE_ITEM_QUIT, 570);
  DrawFadeOverlay(gSceneImages[0]);
}
