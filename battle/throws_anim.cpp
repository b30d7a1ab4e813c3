// The thrown fighter's animation record: ageing and drawing.
#include "battle/throws.h"

void AgeThrowAnims() {}

void DrawThrows() {}
