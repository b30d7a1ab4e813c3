// The three battle data tables of the stand-in set: box tables, animation
// tables and the throw table, at their exact sizes and layouts.
#pragma once

#include <filesystem>

// Writes "dat\arkel\ortu.dat", "dat\arkel\ortue.dat", "dat\mirun\mirun.dat",
// "dat\mirun\mirune.dat" and "dat\se\nage.dat" below outDir.
void WriteTableFiles(const std::filesystem::path& outDir);
