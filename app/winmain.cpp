// The program: the start-up, the main loop and shut-down.
#include "app/shell.h"
#include "app/startup.h"
#include "platform/kit.h"

int WinMain() {
  if (StartGame() == -1) return -1;

  // No sleep here: the loop keeps polling until the gate opens.
  while (kit::PumpWindowMessages() == 0 && gQuitRequested == 0) RunFrame();

  kit::ReleaseAllGraphs(0);
  kit::ShutdownKit();
  return 0;
}
