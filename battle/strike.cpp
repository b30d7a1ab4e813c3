#include "battle/strike.h"

void ResolveStrike(int) {}
void UpdateGuardStance(int) {}
