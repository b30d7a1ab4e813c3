// The pieces of arkel's move script shared by its files: the events each
// move fires on set frames, and the shots, flashes, auras and throw landing
// those events are made of.
#pragma once

#include <cstdint>

// The events of the running move at the fighter's current moveFrame.
void RunMoveEventsArkel(int player);

// x + d facing right, x - d facing left ("forward d"; back d is forward -d).
void StepForwardArkel(int player, float d);

// A shot's launch flash at the fighter's top-left, kind 1..3.
void SpawnLaunchFlashArkel(int player, int32_t kind);

// A super's start: the battle freezes for 32 frames, the super sound plays
// and the player's own aura restarts at the fighter plus the offsets.
void StartSuperArkel(int player, int32_t auraRightX, int32_t auraLeftX, int32_t auraY);

// The projectiles of the moves, placed and aimed by the fighter's facing.
void SpawnSwordArkel(int player);                  // move 14
void SpawnArrowArkel(int player, int32_t yOffset);  // moves 24 and 25
void SpawnDiagonalArrowArkel(int player);          // move 26
void SpawnBigArrowArkel(int player);               // move 27
void SpawnVolleyArrowArkel(int player);            // move 29

// The arrow rain of move 30: `count` arrows falling over the opponent, or
// flying in from the left or right screen edge. Each arrow that finds a free
// projectile slot draws two random numbers; the others draw none.
void SpawnFallingArrowsArkel(int player, int count);
void SpawnEdgeArrowsArkel(int player, int count, bool fromRight);

// Move 19's landing: the opponent is thrown down behind the thrower.
void LandThrowArkel(int player);

// Plays gSounds entry `slot` once, in the background, from the start.
void PlayBattleSoundArkel(int32_t slot);
