// The two settings files read at start-up.
#include <cstdint>

#include "output.h"
#include "settings.h"

void WriteSettingsFiles(const std::filesystem::path& outDir) {
  // Windowed, 32-bit colour: the 32-bit stage layer is loaded and drawn.
  Bytes display;
  PutU32(display, 1);
  PutU32(display, 1);
  WriteGameFile(outDir, "game.dat", display);

  // The default button masks, player 0 then player 1: 16, 32, ..., 2048.
  Bytes buttons;
  for (int player = 0; player < 2; ++player)
    for (int button = 0; button < 8; ++button) PutU32(buttons, 16u << button);
  WriteGameFile(outDir, "config.dat", buttons);
}
