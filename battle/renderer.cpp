// The battle picture, drawn in one fixed order.
#include "battle/renderer.h"

void DrawBattle() {}
