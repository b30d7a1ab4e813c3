// The battle frame. Being filled in step by step.
#include "battle/driver.h"

void UpdateBattle() {}

void PlayGaugeLevelSound(int) {}
