// Game paths onto the game folder, and the Win32-style reads.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "fixtures.h"

namespace kit_test {
namespace {

// Each test builds a fresh temporary tree with a game folder, a file outside that folder and a
// symlink inside it that points at that file. The kit's file root is set to the game folder.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::testing::ResetKit();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the created directory. An
    // ASSERT failure in SetUp stops the test before the tree is used.
    char pattern[] = "/tmp/kit-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    outside_ = root_ + "-outside";
    mkdir((root_ + "/game").c_str(), 0755);
    mkdir((root_ + "/game/dat").c_str(), 0755);
    mkdir((root_ + "/game/dat/se").c_str(), 0755);
    mkdir((root_ + "/game/wave").c_str(), 0755);
    mkdir((root_ + "/game/wave/SE").c_str(), 0755);
    // The length argument is needed because the literal contains zero bytes. Without it the string
    // would end at the first zero.
    Write("game/game.dat", std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    Write("game/dat/se/nage.dat", std::string(1000, 'n'));
    Write("game/wave/SE/27.WAV", "wav");
    // These two names differ only in case, which lets PathMapping check which match is chosen.
    Write("game/wave/SE/Mixed.wav", "a");
    Write("game/wave/SE/mixed.WAV", "b");
    Write("secret.dat", "secret");
    symlink((root_ + "/secret.dat").c_str(), (root_ + "/game/link.dat").c_str());
    kit::testing::SetFileRoot(root_ + "/game");
  }
  void TearDown() override {
    kit::testing::ResetKit();
    // The path is quoted for the shell. The mkdtemp name contains no quote.
    std::string command = "rm -rf '" + root_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  void Write(const std::string& path, const std::string& content) {
    std::ofstream(root_ + "/" + path, std::ios::binary) << content;
  }
  std::string root_, outside_;
};

// Backslashes become slashes, and each path part is matched without regard to case. An exact match
// wins; otherwise the smallest of the case matches wins, and Mixed sorts before mixed because 'M'
// comes before 'm' in byte order. Empty, dot, dot-dot, absolute, drive and doubled-separator paths
// are refused, as are trailing separators, directories and links that lead outside.
TEST_F(FilesTest, PathMapping) {
  struct Case {
    const char* path;
    const char* resolved;  // below the game folder; nullptr = refused
  } cases[] = {
      {"game.dat", "game.dat"},
      {"dat\\se\\nage.dat", "dat/se/nage.dat"},
      {"dat/se/nage.dat", "dat/se/nage.dat"},
      {"DAT\\SE\\NAGE.DAT", "dat/se/nage.dat"},
      {"wave\\se\\27.wav", "wave/SE/27.WAV"},
      {"wave\\se\\mixed.wav", "wave/SE/Mixed.wav"},  // smallest of two case matches
      {"wave\\SE\\mixed.WAV", "wave/SE/mixed.WAV"},  // exact name first
      {"", nullptr},
      {"missing.dat", nullptr},
      {"..\\secret.dat", nullptr},
      {"dat\\..\\game.dat", nullptr},
      {".\\game.dat", nullptr},
      {"\\game.dat", nullptr},
      {"/etc/passwd", nullptr},
      {"C:\\game.dat", nullptr},
      {"dat\\\\se\\nage.dat", nullptr},
      {"dat\\se\\", nullptr},
      {"dat", nullptr},       // a directory
      {"link.dat", nullptr},  // leads outside
  };
  for (const Case& c : cases) {
    std::string got = kit::testing::ResolveGamePath(c.path);
    if (c.resolved) {
      EXPECT_EQ(got, root_ + "/game/" + c.resolved) << c.path;
    } else {
      EXPECT_EQ(got, "") << c.path;
      // A refused path makes both open calls fail as well, not just the resolver.
      EXPECT_EQ(kit::_lopen(c.path, 0), -1) << c.path;
      EXPECT_EQ(kit::fopen(c.path, "rb"), nullptr) << c.path;
    }
  }
  // Only read mode is accepted, and a null path fails.
  EXPECT_EQ(kit::fopen("game.dat", "wb"), nullptr);
  EXPECT_EQ(kit::fopen(nullptr, "rb"), nullptr);
}

TEST_F(FilesTest, ShortReadFillsOnlyLeadingBytes) {
  int file = kit::_lopen("game.dat", 0);
  ASSERT_NE(file, -1);
  uint8_t buffer[64];
  std::memset(buffer, 0xEE, sizeof buffer);
  // The result is the number of bytes read, 8 here, and bytes past them keep their 0xEE fill.
  EXPECT_EQ(kit::_lread(file, buffer, 64), 8u);
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(buffer[4], 1);
  EXPECT_EQ(buffer[7], 0);
  EXPECT_EQ(buffer[8], 0xEE);
  EXPECT_EQ(buffer[63], 0xEE);
  EXPECT_EQ(kit::_lread(file, buffer, 64), 0u) << "at the end";
  EXPECT_EQ(kit::_lclose(file), 0);
  // After the close, reads and a second close fail with -1, as does an unknown handle. The failed
  // reads leave the buffer unchanged.
  EXPECT_EQ(kit::_lread(file, buffer, 64), static_cast<unsigned>(-1)) << "closed";
  EXPECT_EQ(kit::_lclose(file), -1);
  EXPECT_EQ(kit::_lread(12345, buffer, 64), static_cast<unsigned>(-1));
  EXPECT_EQ(buffer[0], 1) << "a bad handle touches nothing";
}

TEST_F(FilesTest, LongerFileReadsOnlyTheCount) {
  int file = kit::_lopen("dat\\se\\nage.dat", 0);
  ASSERT_NE(file, -1);
  std::string buffer(10, '.');
  // Only the requested 4 bytes are written, so the rest of the buffer keeps its dots.
  EXPECT_EQ(kit::_lread(file, buffer.data(), 4), 4u);
  EXPECT_EQ(buffer, "nnnn......");
  kit::_lclose(file);
  FILE* whole = kit::fopen("dat\\se\\nage.dat", "rb");
  ASSERT_NE(whole, nullptr);
  std::fseek(whole, 0, SEEK_END);
  EXPECT_EQ(std::ftell(whole), 1000);
  std::fclose(whole);
}

// Each open attempt through _lopen or fopen is logged with the path as given, the resolved path
// and success. _lclose adds no entry, so the log holds 2 entries.
TEST_F(FilesTest, OpensAreLogged) {
  kit::testing::ClearFileLog();
  int file = kit::_lopen("GAME.DAT", 0);
  kit::_lclose(file);
  kit::fopen("nothing", "rb");
  const auto& log = kit::testing::FileLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].path, "GAME.DAT");
  EXPECT_EQ(log[0].resolved, root_ + "/game/game.dat");
  EXPECT_TRUE(log[0].ok);
  EXPECT_EQ(log[1].path, "nothing");
  EXPECT_FALSE(log[1].ok);
}

}  // namespace
}  // namespace kit_test
