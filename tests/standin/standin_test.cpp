// The stand-in data set as the game will see it: every file of the
// inventory and nothing else, each picture decodable by the kit with the
// geometry its loader asks for, each sound decodable, the same bytes on
// every run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inventory.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

namespace fs = std::filesystem;
using standin_test::InventoryEntry;
using standin_test::Kind;
using Bytes = std::vector<uint8_t>;

// Changes each backslash of a game path to a forward slash and keeps letter case as it is, so the
// result only finds the file under the set on a case-sensitive file system if the game's case was
// written exactly.
std::string RealRelative(const std::string& gamePath) {
  std::string s = gamePath;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

Bytes ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file; a file that cannot be opened gives an empty vector, which the callers'
  // empty and size checks then catch.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The exit status of the generator run on these arguments.
int RunTool(const std::string& arguments) {
  // The tool path is quoted so a space in it stays one word for the shell, and stderr is discarded
  // so the failures FailsLoudlyWhenItCannotWrite expects do not clutter the log.
  const std::string command = std::string("\"") + STANDIN_TOOL + "\" " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  // Any status that is not a normal exit, such as a kill by a signal, becomes -1, so it can never
  // pass the checks for 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// Every regular file below dir, by its relative path, with a hash of its bytes.
std::map<std::string, uint64_t> HashTree(const fs::path& dir) {
  std::map<std::string, uint64_t> hashes;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    // 64-bit FNV-1a: start from the offset basis, then xor in each byte and multiply by the prime;
    // comparing two such maps compares both the file names and their contents.
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : ReadFile(e.path())) h = (h ^ b) * 1099511628211ull;
    // generic_string gives forward slashes, the same form RealRelative produces, so the two sets
    // in WritesExactlyTheInventoryWithExactNames are comparable.
    hashes[fs::relative(e.path(), dir).generic_string()] = h;
  }
  return hashes;
}

// Keeps inventory order; an entry is added once for each listed kind it matches.
std::vector<const InventoryEntry*> EntriesOf(std::initializer_list<Kind> kinds) {
  std::vector<const InventoryEntry*> out;
  for (size_t i = 0; i < standin_test::kInventorySize; ++i)
    for (Kind k : kinds)
      if (standin_test::kInventory[i].kind == k) out.push_back(&standin_test::kInventory[i]);
  return out;
}

class StandinData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps parallel runs apart, and remove_all clears anything left under the same
    // name by an earlier run.
    root_ = fs::temp_directory_path() / ("standin_tests_" + std::to_string(getpid()));
    fs::remove_all(root_);
    // The set is generated once for the suite; every test reads this copy, and
    // SecondRunOverwritesWithIdenticalBytes compares a fresh run against it.
    ASSERT_EQ(0, RunTool(Quoted(root_ / "set")));
    kit::testing::ResetKit();
    kit::testing::UseHeadless(true);
    ASSERT_EQ(0, kit::InitializeKit());
    // Pure green is the colour key that FadeSurfacesHoldNoTransparentColour relies on when it
    // draws with transparency on.
    kit::SetColorKey(0, 255, 0);
    // ReadBackBuffer reads the back buffer, so all drawing has to go there.
    kit::SetDrawTarget(kit::DRAW_TARGET_BACK);
  }
  static void TearDownTestSuite() {
    kit::ShutdownKit();
    kit::testing::ResetKit();
    fs::remove_all(root_);
  }
  // Tests also release inside their loops; this catches graphs left by an early ASSERT return.
  void TearDown() override { kit::ReleaseAllGraphs(0); }

  static fs::path Set() { return root_ / "set"; }
  static Bytes Read(const std::string& gamePath) { return ReadFile(Set() / RealRelative(gamePath)); }
  // A picture file as its loader sees it after undoing the inversion.
  static Bytes ReadPicture(const std::string& gamePath) {
    Bytes b = Read(gamePath);
    // Picture bytes are stored as 255 minus their value, and the same map turns them back, e.g. a
    // stored 0x76 reads as 0x89.
    for (uint8_t& x : b) x = static_cast<uint8_t>(255 - x);
    return b;
  }
  static int Graph(const Bytes& picture, const Bytes* mask = nullptr) {
    return kit::CreateGraphFromImageData(picture.data(), static_cast<int>(picture.size()),
                                         mask ? mask->data() : nullptr,
                                         mask ? static_cast<int>(mask->size()) : 0, 1, 0);
  }
  static std::pair<int, int> Size(int graph) {
    // Both start at -1, so a query that writes nothing gives a size no check accepts.
    int w = -1, h = -1;
    kit::QueryGraphSize(graph, &w, &h);
    return {w, h};
  }
  // Calls check(screen, tileWidth, tileHeight) for each 640 x 480 tile of
  // the image drawn 1:1 with the given transparency flag over black.
  template <typename Check>
  static void ForEachTile(int graph, int trans, Check check) {
    const auto [w, h] = Size(graph);
    // Steps through the image in screen-sized tiles, e.g. 1000 x 500 gives tiles at (0,0),
    // (640,0), (0,480) and (640,480), 360 wide on the right and 20 high at the bottom.
    for (int oy = 0; oy < h; oy += 480)
      for (int ox = 0; ox < w; ox += 640) {
        kit::ClearDrawTarget();
        // Shifting by (-ox, -oy) at the image's own size puts the tile's top-left at the screen
        // origin, unscaled.
        kit::DrawExtendGraph(-ox, -oy, w - ox, h - oy, graph, trans);
        // The buffer is rows of 640 pixels, so checks index y * 640 + x and must stay inside tw x
        // th.
        check(kit::testing::ReadBackBuffer(), std::min(640, w - ox), std::min(480, h - oy), ox, oy);
      }
  }

  static fs::path root_;
};

fs::path StandinData::root_;

// A missing file and an extra file both make the sets differ.
TEST_F(StandinData, WritesExactlyTheInventoryWithExactNames) {
  std::set<std::string> expected, written;
  for (size_t i = 0; i < standin_test::kInventorySize; ++i)
    expected.insert(RealRelative(standin_test::kInventory[i].path));
  for (const auto& [path, hash] : HashTree(Set())) written.insert(path);
  EXPECT_EQ(expected, written);
}

TEST_F(StandinData, SettingsFilesAreWindowedThirtyTwoBitWithDefaultButtons) {
  EXPECT_EQ(Bytes({1, 0, 0, 0, 1, 0, 0, 0}), Read("game.dat"));
  Bytes masks;
  for (int player = 0; player < 2; ++player)
    for (int button = 0; button < 8; ++button) {
      // Button b gets bit 4 + b, so button 0 is 16 and button 7 is 2048; each value is four
      // little-endian bytes, 2 x 8 x 4 = 64 bytes in all.
      const uint32_t m = 16u << button;
      for (int i = 0; i < 4; ++i) masks.push_back(static_cast<uint8_t>(m >> (8 * i)));
    }
  EXPECT_EQ(masks, Read("config.dat"));
}

TEST_F(StandinData, EveryPictureDecodesWithTheGeometryItsLoaderNeeds) {
  for (const InventoryEntry* e : EntriesOf({Kind::Image, Kind::Sheet})) {
    SCOPED_TRACE(e->path);
    const Bytes picture = ReadPicture(e->path);
    ASSERT_FALSE(picture.empty());
    const auto [w, h] = Size(Graph(picture));
    ASSERT_GT(w, 0);
    Bytes mask;
    if (e->mask) {
      // The mask is read with the same byte inversion as the picture; when the mask is the picture
      // itself, this compares the image with itself.
      mask = ReadPicture(e->mask);
      // Masks and the second-colour sheets that borrow one: same pixel size.
      EXPECT_EQ(std::make_pair(w, h), Size(Graph(mask))) << "mask " << e->mask;
    }
    const Bytes* maskPtr = e->mask ? &mask : nullptr;
    if (e->kind == Kind::Image) {
      EXPECT_NE(-1, Graph(picture, maskPtr));
    } else {
      // Rounds up, e.g. a count of 10 in 4 columns needs 3 rows, so the height must be at least 3
      // cell heights.
      const int neededRows = (e->count + e->columns - 1) / e->columns;
      EXPECT_GE(w, e->columns * e->cellWidth);
      EXPECT_GE(h, neededRows * e->cellHeight);
      // Cells start at -1, so one the call leaves unset fails the size check below.
      std::vector<int> cells(e->count, -1);
      ASSERT_EQ(0, kit::CreateDivGraphsFromImageData(
                       picture.data(), static_cast<int>(picture.size()), e->count, e->columns,
                       e->rows, e->cellWidth, e->cellHeight, cells.data(), 1, 0,
                       maskPtr ? mask.data() : nullptr, maskPtr ? static_cast<int>(mask.size()) : 0));
      for (int cell : cells) EXPECT_EQ(std::make_pair(e->cellWidth, e->cellHeight), Size(cell));
    }
    kit::ReleaseAllGraphs(0);
  }
}

// Every container the loader accepts appears on a real game path; masks
// stay lossless so their grey levels are exact.
TEST_F(StandinData, PicturesUseEveryContainerAndLosslessMasks) {
  auto containerOf = [](const Bytes& b) -> std::string {
    // The leading bytes are the usual PNG, BMP and JPEG signatures; anything else counts as
    // unknown.
    if (b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return "png";
    if (b.size() > 2 && b[0] == 'B' && b[1] == 'M') return "bmp";
    if (b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return "jpeg";
    return "unknown";
  };
  std::set<std::string> seen;
  for (const InventoryEntry* e : EntriesOf({Kind::Image, Kind::Sheet, Kind::Mask, Kind::SheetMask})) {
    SCOPED_TRACE(e->path);
    const std::string container = containerOf(ReadPicture(e->path));
    EXPECT_NE("unknown", container);
    if (e->kind == Kind::Mask || e->kind == Kind::SheetMask) {
      // JPEG is lossy, so a mask stored that way would not keep exact grey levels.
      EXPECT_NE("jpeg", container);
    }
    seen.insert(container);
  }
  EXPECT_EQ((std::set<std::string>{"bmp", "jpeg", "png"}), seen);
}

TEST_F(StandinData, MasksArePureGreyLevels) {
  std::set<std::string> masks;
  for (const InventoryEntry* e : EntriesOf({Kind::Mask, Kind::SheetMask})) masks.insert(e->path);
  // Pins the number of distinct mask paths, so adding or removing a mask means updating this
  // count.
  ASSERT_EQ(61u, masks.size());  // 18 of single pictures, 43 of sheets
  for (const std::string& path : masks) {
    SCOPED_TRACE(path);
    const int graph = Graph(ReadPicture(path));
    ASSERT_NE(-1, graph);
    int coloured = 0, white = 0;
    // Drawn with transparency off, so a key-coloured pixel shows as coloured instead of being
    // skipped.
    ForEachTile(graph, 0, [&](const std::vector<uint32_t>& screen, int tw, int th, int, int) {
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          const uint32_t p = screen[static_cast<size_t>(y) * 640 + x];
          // Only the low 24 bits (RGB) are looked at; the top byte is ignored.
          const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
          if (r != g || g != b) ++coloured;
          if (r == 255 && g == 255 && b == 255) ++white;
        }
    });
    EXPECT_EQ(0, coloured);
    EXPECT_GT(white, 0) << "a mask with nothing opaque";
    kit::ReleaseAllGraphs(0);
  }
}

// The fades redraw these pictures tinted with the colour key honoured: a
// pure green pixel would be a hole in the fade. Drawing with and without
// the key must give the same picture. The versus cards (colour key only)
// show that the comparison does see keyed pixels.
TEST_F(StandinData, FadeSurfacesHoldNoTransparentColour) {
  struct Case {
    const char* path;
    bool keyed;
  };
  const Case cases[] = {{"awp\\taitoru\\moto.awp", false},
                        {"awp\\kyarasere\\moto.awp", false},
                        {"awp\\vs\\moto.awp", false},
                        {"awp\\haikei\\1_.awp", false},
                        {"awp\\vs\\kao.awp", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const int graph = Graph(ReadPicture(c.path));
    ASSERT_NE(-1, graph);
    std::vector<std::vector<uint32_t>> opaque;
    // The first pass, without the key, stores each tile as a reference; a tile that is all black
    // over the black background counts as drawing nothing.
    ForEachTile(graph, 0, [&](const std::vector<uint32_t>& s, int tw, int th, int, int) {
      int drawn = 0;
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) drawn += (s[static_cast<size_t>(y) * 640 + x] & 0xFFFFFF) != 0;
      EXPECT_GT(drawn, 0) << "tile " << opaque.size() << " drew nothing";
      opaque.push_back(s);
    });
    size_t tile = 0;
    int holes = 0;
    // The second pass, with the key, visits tiles in the same order, so `tile` indexes the
    // matching reference; each pixel that differs is one the key skipped.
    ForEachTile(graph, 1, [&](const std::vector<uint32_t>& s, int tw, int th, int, int) {
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          const size_t i = static_cast<size_t>(y) * 640 + x;
          if (s[i] != opaque[tile][i]) ++holes;
        }
      ++tile;
    });
    if (c.keyed)
      EXPECT_GT(holes, 0);
    else
      EXPECT_EQ(0, holes);
    kit::ReleaseAllGraphs(0);
  }
}

TEST_F(StandinData, EverySoundDecodesInItsContainer) {
  for (const InventoryEntry* e : EntriesOf({Kind::Sound, Kind::Music})) {
    SCOPED_TRACE(e->path);
    const Bytes bytes = Read(e->path);
    // At least 64 bytes, so the 36-byte header slice and the signature checks stay in bounds.
    ASSERT_GT(bytes.size(), 64u);
    const std::string path = e->path;
    const std::string ext = path.substr(path.size() - 4);
    const std::string head(bytes.begin(), bytes.begin() + 36);
    if (ext == ".wav" || ext == ".WAV") {
      EXPECT_EQ("RIFF", head.substr(0, 4));
      EXPECT_EQ("WAVE", head.substr(8, 4));
    } else if (ext == ".ogg") {
      EXPECT_EQ("OggS", head.substr(0, 4));
      // The Ogg page header is 27 bytes; with a single-segment first page, the Vorbis
      // identification packet, byte 1 then "vorbis", starts at 28.
      EXPECT_EQ("\x01vorbis", head.substr(28, 7));
    } else {
      ASSERT_EQ(".mp3", ext);
      // Either an ID3 tag or an MPEG frame sync: 0xFF followed by a byte whose top three bits are
      // set.
      EXPECT_TRUE(head.substr(0, 3) == "ID3" || (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0));
    }
    EXPECT_NE(-1, kit::CreateSoundFromFileData(bytes.data(), static_cast<int>(bytes.size())));
  }
  kit::ReleaseAllSounds(0);
}

// A second run over an old, different set replaces every file and gives
// the same bytes as the first.
TEST_F(StandinData, SecondRunOverwritesWithIdenticalBytes) {
  const fs::path again = root_ / "again";
  // The old set has a wrong-sized game.dat and a 1 MiB file on a path the tool also writes; the
  // tool must replace both, not skip or append.
  fs::create_directories(again / "awp" / "se");
  std::ofstream(again / "game.dat", std::ios::binary) << std::string(100, '\xAB');
  std::ofstream(again / "awp" / "se" / "fps.awp", std::ios::binary) << std::string(1 << 20, 'x');
  ASSERT_EQ(0, RunTool(Quoted(again)));
  // Equal maps mean the same names and the same bytes, so a leftover or a file that was not
  // replaced shows up.
  EXPECT_EQ(HashTree(Set()), HashTree(again));
}

TEST_F(StandinData, FailsLoudlyWhenItCannotWrite) {
  // A regular file where a folder is expected; writing to it, below it, or with no argument at all
  // must end with a non-zero exit.
  const fs::path blocker = root_ / "a-file";
  std::ofstream(blocker) << "not a folder";
  EXPECT_NE(0, RunTool(Quoted(blocker)));
  EXPECT_NE(0, RunTool(Quoted(blocker / "below")));
  EXPECT_NE(0, RunTool(""));
}

}  // namespace
