// The per-player update of a logic frame.
#include "battle/fighter_update.h"

void UpdateFighter(int32_t) {}
