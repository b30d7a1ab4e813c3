// Character select scene: each player picks a character and a style.
#pragma once

void InitCharacterSelect();
void LoadCharacterSelectImages();
void LoadCharacterSelectSounds();
void UpdateCharacterSelect();
