/*
 * Gives each battle test a fresh headless kit whose file root is an empty temporary folder, named
 * after the process id and the test so that runs do not share it. SetUp also zeroes every battle
 * table, effect list and scalar global, so each test starts from program-start state. The file
 * helpers turn backslashed game paths into paths under that folder. OpenedPaths reads the kit's
 * log of files it was asked to open. TearDown resets the kit and deletes the folder.
 */
#include "battle_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "platform/testing.h"

namespace {

// Clears the whole object byte for byte. For a global array, sizeof covers every element.
template <typename T>
void Zero(T& object) {
  std::memset(&object, 0, sizeof object);
}

// Taken by value so the replace edits a copy. For example, dat\arkel\ortu.dat becomes
// dat/arkel/ortu.dat under root_.
std::string HostPath(std::string gamePath) {
  std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
  return gamePath;
}

}  // namespace

void BattleTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  root_ = std::filesystem::temp_directory_path() /
          ("battle_tests_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Clears anything a previous run with the same process id and test name may have left.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  kit::testing::SetFileRoot(root_.string());

  Zero(gFighters);
  Zero(gBoxTable);
  Zero(gAnimTable);
  Zero(gThrowTable);
  Zero(gProjectiles);
  Zero(gImpactEffects);
  Zero(gGuardSparks);
  Zero(gSlashSparks);
  Zero(gJustDefendSparks);
  Zero(gAirDashTrails);
  Zero(gLaunchFlashes);
  Zero(gDustEffects);
  Zero(gGuardCancelFlashes);
  Zero(gSuperAuras);
  Zero(gBurstEffects);
  Zero(gThrowAnims);
  Zero(gHitCounterDisplays);
  Zero(gMoveRequests);
  Zero(gPrevGauge);
  Zero(gSceneImages);
  Zero(gFighterSprites);
  Zero(gThrowSprites);
  Zero(gSounds);
  Zero(gVoices);
  // The scalar globals are cleared alongside the arrays.
  gScreenBits = 0;
  gHudBlink = 0;
  gBackdropScroll = 0;
}

void BattleTest::TearDown() {
  kit::testing::ResetKit();
  std::filesystem::remove_all(root_);
}

// Creates the missing folders first. The stream then truncates any existing file, so a second
// write replaces the old bytes.
void BattleTest::WriteGameFile(const std::string& gamePath, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = root_ / HostPath(gamePath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// This overload of std::filesystem::remove throws on a filesystem error. A missing file is not an
// error: it only returns false.
void BattleTest::RemoveGameFile(const std::string& gamePath) {
  std::filesystem::remove(root_ / HostPath(gamePath));
}

// Writes the bytes low first. With first = 1000, word 1 is 1001 = 0x3E9, written as E9 03 00 00. A
// negative first wraps through the unsigned cast, keeping its two's-complement bytes.
void BattleTest::WriteTable(const std::string& gamePath, uint32_t words, int32_t first) {
  std::vector<uint8_t> bytes;
  bytes.reserve(words * 4u);
  for (uint32_t i = 0; i < words; ++i) {
    const uint32_t v = static_cast<uint32_t>(first) + i;
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(v >> (8 * b)));
  }
  WriteGameFile(gamePath, bytes);
}

// Copies only the paths, in the order the kit logged them.
std::vector<std::string> OpenedPaths() {
  std::vector<std::string> paths;
  for (const auto& open : kit::testing::FileLog()) paths.push_back(open.path);
  return paths;
}
