// Until this part of the character is built its steps do nothing.
#include "fighters/mirun/mirun.h"

void SetPushBoxMirun(int) {}
