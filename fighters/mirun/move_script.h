// The pieces of mirun's move script shared by its files: the events each
// move fires on set frames, and the shots, super start and throw landing
// those events are made of.
#pragma once

#include <cstdint>

// The events of the move named by the fighter's moveId at its current
// moveFrame. They go by moveId alone, also when no move runs (moveFrame 0).
void RunMoveEventsMirun(int player);

// x + d facing right, x - d facing left ("forward d"; back d is forward -d).
void StepForwardMirun(int player, float d);

// Plays gSounds entry `slot` once, in the background, from the start.
void PlayBattleSoundMirun(int32_t slot);

// The beam super's start: the battle freezes for 32 frames, the super sound
// plays and the player's own aura restarts over the summoning circle.
void StartBeamSuperMirun(int player);

// Move 15's chain, flying in from the screen edge mirun faces.
void SpawnChainMirun(int player);
// Move 17's beam, standing in front of mirun.
void SpawnBeamMirun(int player);

// Move 25's landing: the opponent is thrown down behind the thrower.
void LandThrowMirun(int player);
