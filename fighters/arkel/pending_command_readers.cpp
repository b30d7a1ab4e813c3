// Until this part of the character is built its steps do nothing.
#include "fighters/arkel/arkel.h"

void ReadCommandsStyle0Arkel(int) {}
void ReadCommandsStyle1Arkel(int) {}
