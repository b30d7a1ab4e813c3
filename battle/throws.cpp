// Throw connection.
#include "battle/throws.h"

void ResolveThrow(int attacker) { (void)attacker; }
