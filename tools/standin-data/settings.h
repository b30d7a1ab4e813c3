#pragma once

#include <filesystem>

// "game.dat" (display settings) and "config.dat" (button masks).
void WriteSettingsFiles(const std::filesystem::path& outDir);
