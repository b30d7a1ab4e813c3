// The battle's images and sounds: the staged loaders the versus scene calls
// and the battle's sound loader.
#pragma once

void LoadBattleCommonImages();
void LoadFirstPlayerSprites();
void LoadSecondPlayerSprites();
void LoadBattleSounds();
