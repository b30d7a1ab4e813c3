// Title scene: three menu items, versus CPU, versus a second player, quit.
#pragma once

#include <cstdint>

// Highlighted item: 0 versus CPU, 1 two players, 2 quit. Kept between
// visits of the title.
extern int32_t gTitleCursor;

void InitTitle();
void LoadTitleImages();
void LoadTitleSounds();
void UpdateTitle();
void DrawTitle();
