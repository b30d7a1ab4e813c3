// Battle start: the start values of both fighters and of the battle-wide
// state, and the data tables read from disk.
#pragma once

#include <cstdint>

// Floor line: a grounded fighter has y + spriteHeight = FLOOR_Y.
constexpr int32_t FLOOR_Y = 930;

void InitBattle();
