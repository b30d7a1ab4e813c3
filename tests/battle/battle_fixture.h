// Shared set-up of the battle tests: a headless kit reading game paths from
// a temporary folder, and the battle's globals back at program start.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file under the data folder; the game path uses backslashes.
  void WriteGameFile(const std::string& gamePath, const std::vector<uint8_t>& bytes);
  void RemoveGameFile(const std::string& gamePath);
  // A table file of `words` little-endian int32, word i = first + i.
  void WriteTable(const std::string& gamePath, uint32_t words, int32_t first);

  std::filesystem::path root_;
};

// Every game path the kit was asked to open, in order.
std::vector<std::string> OpenedPaths();
