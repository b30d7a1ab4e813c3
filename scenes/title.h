// Title scene: three menu items, versus CPU, versus a second player, quit.
#pragma once

void InitTitle();
void LoadTitleImages();
void LoadTitleSounds();
void UpdateTitle();
