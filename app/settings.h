// The two settings files, "game.dat" and "config.dat".
#pragma once

#include <cstdint>

// Opens a settings file and lays its leading bytes (at most count int32s'
// worth) over values, little-endian; a missing file leaves values as they
// are, a short one replaces only the bytes it has.
void ReadSettingsFile(const char* path, int32_t* values, int count);
// Both rows of gButtonMasks back to 16, 32, ... 2048, then "config.dat".
void ReadButtonMasks();
