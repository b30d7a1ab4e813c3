// The menu scenes' entry points until the scenes themselves are built.
#include "scenes/character_select.h"
#include "scenes/title.h"
#include "scenes/versus.h"

void InitTitle() {}
void LoadTitleImages() {}
void LoadTitleSounds() {}
void UpdateTitle() {}
void InitVersus() {}
void LoadVersusImages() {}
void LoadVersusSounds() {}
void UpdateVersus() {}
void InitCharacterSelect() {}
void LoadCharacterSelectImages() {}
void LoadCharacterSelectSounds() {}
void UpdateCharacterSelect() {}
