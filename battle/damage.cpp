#include "battle/strike.h"

int32_t gLastStrikeDamage = 0;
int32_t gLastProjectileDamage = 0;

int ComputeStrikeDamage(int, float) { return 0; }
int ComputeProjectileDamage(int, float) { return 0; }
