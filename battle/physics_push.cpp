// Separating the two fighters when their push boxes overlap.
#include "battle/fighter_update.h"

void PushFightersApart(int32_t, int32_t) {}
