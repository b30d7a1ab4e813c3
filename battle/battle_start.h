// Battle start: the start values of both fighters and of the battle-wide
// state, and the data tables read from disk.
#pragma once

void InitBattle();
