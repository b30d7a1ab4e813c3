// The process entry: the game's WinMain does everything and gives the exit
// code (0, or -1 when the kit could not start). There is no command line.
// The kit's logs are for tests; the game runs without them.
#include "platform/kit_internal.h"

int WinMain();

int main() {
  kit::internal::KeepLogs(false);
  return WinMain();
}
