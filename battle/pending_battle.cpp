// Battle start and resources until they are built.
#include "battle/battle_start.h"
#include "battle/resources.h"

void InitBattle() {}
void LoadBattleCommonImages() {}
void LoadFirstPlayerSprites() {}
void LoadSecondPlayerSprites() {}
void LoadBattleSounds() {}
