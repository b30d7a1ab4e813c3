// Until this part of the character is built its steps do nothing.
#include "fighters/arkel/arkel.h"

void AdvanceMoveFrameArkel(int) {}
