// The battle frame runs here once the battle driver is built; until then a
// battle frame advances nothing and draws nothing.
#include "battle/driver.h"

void UpdateBattle() {}
