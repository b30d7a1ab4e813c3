// Character select: each player moves a cursor over the grid, confirms a
// character, turns the style card to the style wanted and confirms again.
// Against the CPU player 0 also picks the CPU's character; the CPU's style
// follows its character. The frame and the drawing live here, the input in
// character_select_input.cpp.
#include "scenes/character_select.h"

#include "app/loaders.h"
#include "app/shell.h"
#include "app/sprites.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "scenes/fade_overlay.h"

int32_t gSelectState[2] = {0, 0};
int32_t gSelectRow[2] = {0, 0};
int32_t gSelectCol[2] = {0, 0};
int32_t gStyleFlip[2] = {0, 0};
int32_t gSelectBarScroll = 0;
int32_t gSelectCancelled = 0;

namespace {

constexpr int32_t SELECT_BACKGROUND = 0;  // gSceneImages indices
constexpr int32_t SELECT_BAR = 1;
constexpr int32_t SELECT_CURSORS = 2;      // player 0's, then player 1's
constexpr int32_t SELECT_NAMES = 4;        // 8 name cells
constexpr int32_t SELECT_STYLE_CARDS = 12; // style 0, style 1

int32_t ClampSlot(int32_t col) { return col < 1 ? 1 : (col > 4 ? 4 : col); }

int32_t NameImageOf(int32_t character) {
  if (character == 0) return gSceneImages[SELECT_NAMES + 1];
  if (character == 1) return gSceneImages[SELECT_NAMES + 6];
  return -1;
}

int32_t StyleCardOf(int32_t style) {
  if (style < 0 || style > 1) return -1;
  return gSceneImages[SELECT_STYLE_CARDS + style];
}

// Advances a running style turn by 5 degrees. The style changes when the
// card passes edge-on (the 18th frame), and the turn ends on the 36th.
void TurnStyleCard(int32_t p) {
  if (gStyleFlip[p] <= 0) return;
  gStyleFlip[p] += 5;
  if (gStyleFlip[p] == 91) {
    gStyleFlip[p] = 270;
    gFighters[p].style = 1 - gFighters[p].style;
  }
  if (gStyleFlip[p] == 360) gStyleFlip[p] = 0;
}

void DrawBars() {
  const int32_t s = gSelectBarScroll % 1280;
  const int32_t bar = gSceneImages[SELECT_BAR];
  // One strip moving right at y 8..16, one moving left at y 48..56.
  DrawWorldSprite(s, 8, s + 1280, 16, bar, 1, 0);
  DrawWorldSprite(s - 1280, 8, s, 16, bar, 1, 0);
  DrawWorldSprite(-s, 48, 1280 - s, 56, bar, 1, 0);
  DrawWorldSprite(1280 - s, 48, 2560 - s, 56, bar, 1, 0);
}

void DrawCursor(int32_t p) {
  const int32_t x = gSelectRow[p] == 0 ? 268 : 376;
  const int32_t y = 191 + 57 * (gSelectCol[p] - 1);
  DrawTurnedSpriteZoomed(x, y, 48, 48, 0, 0, gSceneImages[SELECT_CURSORS + p], 1, 0);
}

}  // namespace

int32_t SelectGridAt(int32_t row, int32_t col) {
  if (row < 0 || row > 1 || col < 0 || col > 4) return -1;
  return SELECT_GRID[row][col];
}

void InitCharacterSelect() {
  gSelectState[0] = 0;
  gSelectState[1] = 0;
  // Cursor positions and the bar scroll are kept from the last visit.
  gSelectCol[0] = ClampSlot(gSelectCol[0]);
  gSelectCol[1] = ClampSlot(gSelectCol[1]);
  gStyleFlip[0] = 0;
  gStyleFlip[1] = 0;
  gSelectCancelled = 0;
  gCameraX = 0.0f;
  gCameraY = 0.0f;
  gFade = 0;
}

void LoadCharacterSelectImages() {
  gSceneImages[SELECT_BACKGROUND] = LoadEncodedGraph("awp\\kyarasere\\moto.awp");
  gSceneImages[SELECT_BAR] = LoadEncodedGraph("awp\\kyarasere\\bar.awp");
  LoadEncodedDivGraphWithMask("awp\\kyarasere\\kasoru.awp", "awp\\kyarasere\\kasorumasu.awp", 2,
                              2, 1, 48, 48, &gSceneImages[SELECT_CURSORS]);
  // The name sheet is its own mask.
  LoadEncodedDivGraphWithMask("awp\\kyarasere\\namae.awp", "awp\\kyarasere\\namae.awp", 8, 1, 8,
                              256, 24, &gSceneImages[SELECT_NAMES]);
  LoadEncodedDivGraphWithMask("awp\\kyarasere\\sutairu.awp", "awp\\kyarasere\\sutairumasu.awp", 2,
                              2, 1, 172, 70, &gSceneImages[SELECT_STYLE_CARDS]);
}

void LoadCharacterSelectSounds() {
  gSounds[1] = LoadSoundFile("wave\\se\\25.WAV");  // cursor
  gSounds[2] = LoadSoundFile("wave\\se\\26.WAV");  // confirm
}

void UpdateCharacterSelect() {
  if (gFade == 0) HandleCharacterSelectInput();
  gSelectBarScroll += 10;
  if (gSelectBarScroll > 1280) gSelectBarScroll = 0;
  // The turn and the bars go on during the fade: a turn still running when
  // its player became ready changes the style all the same.
  TurnStyleCard(0);
  TurnStyleCard(1);
  for (int32_t p = 0; p < 2; ++p) {
    gFighters[p].character = SelectGridAt(gSelectRow[p], gSelectCol[p]);
  }
  if (gSelectState[0] == 2 && gSelectState[1] == 2 && gFade == 0) gFade = 5;
  if (gFade > 0) gFade += 10;
  DrawCharacterSelect();
  if (gFade > 255) {
    if (gSelectCancelled == 0) {
      // The CPU's style follows its character, whatever its card showed.
      if (gFighters[1].cpuControlled) {
        if (gFighters[1].character == 0) gFighters[1].style = 0;
        if (gFighters[1].character == 1) gFighters[1].style = 1;
      }
      gScene = SCENE_VERSUS;
    } else {
      gScene = SCENE_TITLE;
    }
    gFade = 0;
    // Both targets come after this scene in the frame's order, so their
    // first update runs in this same frame.
    InitSceneData();
    LoadSceneImages();
    LoadSceneSounds();
  }
}

void DrawCharacterSelect() {
  DrawWorldSprite(0, 0, 640, 480, gSceneImages[SELECT_BACKGROUND], 1, 0);
  DrawBars();
  DrawCursor(0);
  DrawCursor(1);
  if (gFighters[0].character != -1) {
    DrawTurnedSpriteZoomed(128, 448, 256, 24, 0, 0, NameImageOf(gFighters[0].character), 1, 0);
  }
  if (gFighters[1].character != -1) {
    DrawTurnedSpriteZoomed(550, 68, 256, 24, 0, 0, NameImageOf(gFighters[1].character), 1, 0);
  }
  if (gSelectState[0] > 0) {
    DrawTurnedSprite(100, 404, 172, 70, gStyleFlip[0], 0, StyleCardOf(gFighters[0].style), 1, 0);
  }
  if (gSelectState[1] > 0) {
    DrawTurnedSprite(534, 134, 172, 70, gStyleFlip[1], 0, StyleCardOf(gFighters[1].style), 1, 0);
  }
  DrawFadeOverlay(gSceneImages[SELECT_BACKGROUND]);
}
