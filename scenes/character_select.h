// Character select scene: each player picks a character and a style.
#pragma once

#include <cstdint>

// Per player (player 0 first): 0 choosing a character, 1 choosing a style,
// 2 ready.
extern int32_t gSelectState[2];
// Side of the cursor, 0 left, 1 right; kept between visits.
extern int32_t gSelectRow[2];
// Slot of the cursor, 1..4 from the top; kept between visits.
extern int32_t gSelectCol[2];
// Style-card turn angle in degrees: 0 still, 1..360 while turning.
extern int32_t gStyleFlip[2];
// Scroll of the two decorative bars, px; kept between visits.
extern int32_t gSelectBarScroll;
// 1 once a player has cancelled back to the title.
extern int32_t gSelectCancelled;

// Which character a grid cell holds, by side and slot; -1 for an empty cell.
constexpr int32_t SELECT_GRID[2][5] = {
    {-1, -1, 0, -1, -1},  // left side: arkel at slot 2
    {-1, -1, -1, 1, -1},  // right side: mirun at slot 3
};
// The grid cell under a cursor; -1 for an empty cell or one off the grid.
int32_t SelectGridAt(int32_t row, int32_t col);

void InitCharacterSelect();
void LoadCharacterSelectImages();
void LoadCharacterSelectSounds();
void UpdateCharacterSelect();
void HandleCharacterSelectInput();
void DrawCharacterSelect();
