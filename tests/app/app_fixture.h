// Shared set-up of the shell's tests: a headless kit on a manual clock, a
// temporary data folder, the shell's globals at their start values, and
// scene entry points that record their calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the kit (headless) with the draw log on.
  void StartKit();
  // Writes a file under the data folder; the game path uses backslashes.
  void WriteGameFile(const std::string& gamePath, const std::vector<uint8_t>& bytes);
  // Puts recording stand-ins into every slot of the scene table.
  void UseRecordingScenes();

  std::filesystem::path root_;
};

// What the recording stand-ins saw, e.g. "update 1", "init 3", "images 2".
extern std::vector<std::string> gSceneEvents;
// Run after a stand-in scene update records itself (by scene number).
extern std::function<void()> gAfterUpdate[4];

// A 24-bit bottom-up BMP of one colour (r, g, b), as the image layer reads it.
std::vector<uint8_t> MakeBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// Every byte complemented, as the picture files are stored.
std::vector<uint8_t> Inverted(std::vector<uint8_t> bytes);
// A short 16-bit mono PCM WAV.
std::vector<uint8_t> MakeWav();
