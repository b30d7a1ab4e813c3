/*
 * Defines both fighter records and the constant table, indexed by character id, that InitBattle
 * copies from.
 */
#include "battle/fighter.h"

Fighter gFighters[2] = {};

const CharacterConstants gCharacterConstants[CHARACTER_COUNT] = {
    // arkel
    {288, 320, 20000.0f, 3.0f, 1000.0f, 1.5f, 0.0f, "dat\\arkel\\ortu.dat", "dat\\arkel\\ortue.dat"},
    // mirun
    {480, 448, 18000.0f, 5.0f, 800.0f, 1.5f, 0.15f, "dat\\mirun\\mirun.dat",
     "dat\\mirun\\mirune.dat"},
};

const CharacterConstants* CharacterConstantsOf(int32_t character) {
  // The -1 of an empty select cell gives null.
  if (character < 0 || character >= CHARACTER_COUNT) return nullptr;
  return &gCharacterConstants[character];
}
