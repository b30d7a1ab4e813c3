// The picture loaders (inverted files, optional masks, sheets cut into
// cells) and the sound loader.
#include <functional>

#include "app/loaders.h"
#include "app_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

using kit::testing::ImageEvent;
using kit::testing::ImageLog;
using kit::testing::QueryImage;

// Each test starts the kit and writes its own game files: pictures stored inverted, masks of the
// same and of another size, a picture stored plain, empty files, a sprite sheet with its mask, and
// sounds both as stored and inverted.
class LoaderTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    StartKit();
    // The 8 x 4 picture and its same-size mask are the pair that loads; big.awp, at 16 x 4, serves
    // as a mask of another size, and plain.awp is the same picture left uninverted.
    WriteGameFile("awp\\pic.awp", Inverted(MakeBmp(8, 4, 200, 10, 10)));
    WriteGameFile("awp\\picmasu.awp", Inverted(MakeBmp(8, 4, 128, 128, 128)));
    WriteGameFile("awp\\big.awp", Inverted(MakeBmp(16, 4, 128, 128, 128)));
    WriteGameFile("awp\\plain.awp", MakeBmp(8, 4, 200, 10, 10));
    WriteGameFile("awp\\empty.awp", {});
    // A 12 x 6 sheet: 3 columns of 4 x 2 cells, 3 rows of them.
    WriteGameFile("awp\\sheet.awp", Inverted(MakeBmp(12, 6, 1, 2, 3)));
    WriteGameFile("awp\\sheetmasu.awp", Inverted(MakeBmp(12, 6, 255, 255, 255)));
    WriteGameFile("wave\\se\\01.wav", MakeWav());
    WriteGameFile("wave\\se\\inverted.wav", Inverted(MakeWav()));
    WriteGameFile("wave\\se\\empty.wav", {});
    // Cleared last, so a test's image log holds only what its loaders hand the kit.
    kit::testing::ClearImageLog();
  }
};

// Whatever happened, the loaders leave 16-bit textures and no alpha behind.
void ExpectStateRestored() {
  // Created images report 32-bit textures, and alpha 1 with a mask, while the kit's current
  // settings read 16 and 0 afterwards. Each loader therefore switches them for creation and puts
  // them back, on success and on failure alike.
  EXPECT_EQ(16, kit::testing::CurrentTextureDepth());
  EXPECT_EQ(0, kit::testing::CurrentAlphaFlag());
}

TEST_F(LoaderTest, SingleImages) {
  struct Case {
    const char* name;
    std::function<int()> load;
    bool created;      // a handle came back
    bool kitCalled;    // the bytes reached the kit
    bool hadMask;
    int alphaFlag;     // at creation
  };
  // kitCalled separates failures found while reading files, where nothing reaches the kit, from
  // failures inside the kit; both return -1. The missing-mask cases show that both files are read
  // before either is passed on.
  const Case cases[] = {
      {"picture", [] { return LoadEncodedGraph("awp\\pic.awp"); }, true, true, false, 0},
      {"picture with mask",
       [] { return LoadEncodedGraphWithMask("awp\\pic.awp", "awp\\picmasu.awp"); }, true, true,
       true, 1},
      {"picture as its own mask",
       [] { return LoadEncodedGraphWithMask("awp\\pic.awp", "awp\\pic.awp"); }, true, true, true,
       1},
      {"missing", [] { return LoadEncodedGraph("awp\\none.awp"); }, false, false, false, 0},
      {"empty", [] { return LoadEncodedGraph("awp\\empty.awp"); }, false, false, false, 0},
      // A file stored plain is not a picture once inverted.
      {"not inverted", [] { return LoadEncodedGraph("awp\\plain.awp"); }, false, true, false, 0},
      {"missing mask", [] { return LoadEncodedGraphWithMask("awp\\pic.awp", "awp\\nonemasu.awp"); },
       false, false, false, 0},
      {"missing picture",
       [] { return LoadEncodedGraphWithMask("awp\\none.awp", "awp\\picmasu.awp"); }, false, false,
       false, 0},
      {"empty mask", [] { return LoadEncodedGraphWithMask("awp\\pic.awp", "awp\\empty.awp"); },
       false, false, false, 0},
      {"mask of another size",
       [] { return LoadEncodedGraphWithMask("awp\\pic.awp", "awp\\big.awp"); }, false, true, false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::testing::ClearImageLog();
    int handle = c.load();
    ExpectStateRestored();
    // The image log gains an entry only when bytes reach the kit.
    EXPECT_EQ(c.kitCalled, !ImageLog().empty());
    if (!c.created) {
      EXPECT_EQ(-1, handle);
      continue;
    }
    kit::testing::ImageInfo info = QueryImage(handle);
    ASSERT_TRUE(info.live);
    EXPECT_EQ(8, info.width);
    EXPECT_EQ(4, info.height);
    EXPECT_EQ(32, info.textureDepth);
    // The alpha flag at creation is 1 exactly in the cases with a mask, including a picture used
    // as its own mask.
    EXPECT_EQ(c.alphaFlag, info.alphaFlag);
    EXPECT_EQ(c.hadMask, info.hadMask);
  }
}

// Cells are cut left to right and row by row, with the column count bounding each row. With 3
// columns, cells 0 to 2 come from the first row, 3 to 5 from the second and 6 and 7 from the
// third, though only 2 rows are declared.
TEST_F(LoaderTest, SheetsCutRowByRowBeyondTheDeclaredRows) {
  // Eight cells on a grid declared as 3 x 2: cells 6 and 7 come from the
  // third row of the sheet.
  int handles[9];
  // Sentinels show which entries the loader writes.
  for (int& h : handles) h = 12345;
  EXPECT_EQ(1, LoadEncodedDivGraphWithMask("awp\\sheet.awp", "awp\\sheetmasu.awp", 8, 3, 2, 4, 2,
                                           handles));
  ExpectStateRestored();
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    kit::testing::ImageInfo info = QueryImage(handles[k]);
    ASSERT_TRUE(info.live);
    EXPECT_EQ(4, info.width);
    EXPECT_EQ(2, info.height);
    EXPECT_TRUE(info.hadMask);
    EXPECT_EQ(32, info.textureDepth);
    EXPECT_EQ(1, info.alphaFlag);
  }
  // Only the first count entries are written; the ninth keeps its sentinel.
  EXPECT_EQ(12345, handles[8]);

  // Without a mask the alpha flag is still on while the cells are made.
  EXPECT_EQ(1, LoadEncodedDivGraph("awp\\sheet.awp", 9, 3, 3, 4, 2, handles));
  ExpectStateRestored();
  // Nine 4 x 2 cells on 3 columns fill the 12 x 6 sheet exactly, so every cell is made.
  for (int k = 0; k < 9; ++k) {
    kit::testing::ImageInfo info = QueryImage(handles[k]);
    ASSERT_TRUE(info.live);
    EXPECT_FALSE(info.hadMask);
    EXPECT_EQ(1, info.alphaFlag);
  }
}

TEST_F(LoaderTest, SheetFailuresKeepTheHandleArray) {
  struct Case {
    const char* name;
    std::function<int(int*)> load;
    int result;  // -1 when a file could not be read; 1 once the kit had it
    bool kitCalled;
  };
  // The last three cases reach the kit and still return 1: a mask whose size differs from the
  // sheet, four 4-pixel columns against a 12-pixel-wide sheet, and a plain file that does not
  // decode once inverted.
  const Case cases[] = {
      {"missing sheet",
       [](int* h) { return LoadEncodedDivGraphWithMask("awp\\none.awp", "awp\\sheetmasu.awp", 4, 3, 2, 4, 2, h); },
       -1, false},
      {"missing mask",
       [](int* h) { return LoadEncodedDivGraphWithMask("awp\\sheet.awp", "awp\\none.awp", 4, 3, 2, 4, 2, h); },
       -1, false},
      {"empty sheet", [](int* h) { return LoadEncodedDivGraph("awp\\empty.awp", 4, 3, 2, 4, 2, h); },
       -1, false},
      {"mask of another size",
       [](int* h) { return LoadEncodedDivGraphWithMask("awp\\sheet.awp", "awp\\picmasu.awp", 4, 3, 2, 4, 2, h); },
       1, true},
      {"grid larger than the sheet",
       [](int* h) { return LoadEncodedDivGraph("awp\\sheet.awp", 4, 4, 2, 4, 2, h); }, 1, true},
      {"not inverted", [](int* h) { return LoadEncodedDivGraph("awp\\plain.awp", 2, 2, 1, 4, 2, h); },
       1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::testing::ClearImageLog();
    int handles[4] = {11, 22, 33, 44};
    EXPECT_EQ(c.result, c.load(handles));
    ExpectStateRestored();
    EXPECT_EQ(c.kitCalled, !ImageLog().empty());
    // On every failure, before or inside the kit, the caller's array comes back as it went in.
    EXPECT_EQ((std::vector<int>{11, 22, 33, 44}), std::vector<int>(handles, handles + 4));
  }
}

// The loader must undo the inversion exactly: the kit gets as many bytes as the plain picture has
// and, hashing them, the same hash.
TEST_F(LoaderTest, PictureBytesReachTheKitInvertedBack) {
  std::vector<uint8_t> bmp = MakeBmp(8, 4, 200, 10, 10);
  ASSERT_NE(-1, LoadEncodedGraph("awp\\pic.awp"));
  ASSERT_EQ(1u, ImageLog().size());
  EXPECT_EQ(static_cast<int>(bmp.size()), ImageLog()[0].size);
  // The kit hashes what it received; the plain picture gives the same hash.
  kit::testing::ClearImageLog();
  // Passing the plain bytes straight to the kit gives the reference hash.
  kit::CreateGraphFromImageData(bmp.data(), static_cast<int>(bmp.size()), nullptr, 0, 1, 0);
  ASSERT_EQ(1u, ImageLog().size());
  uint32_t plainHash = ImageLog()[0].hash;
  kit::testing::ClearImageLog();
  LoadEncodedGraph("awp\\pic.awp");
  EXPECT_EQ(plainHash, ImageLog()[0].hash);
}

TEST_F(LoaderTest, SoundsArePassedAsStored) {
  int before = kit::testing::LiveSoundCount();
  // A handle above 0 comes back and one sound stays live.
  EXPECT_GT(LoadSoundFile("wave\\se\\01.wav"), 0);
  EXPECT_EQ(before + 1, kit::testing::LiveSoundCount());
  // Sounds are never inverted: an inverted file does not decode.
  EXPECT_EQ(-1, LoadSoundFile("wave\\se\\inverted.wav"));
  EXPECT_EQ(-1, LoadSoundFile("wave\\se\\empty.wav"));
  EXPECT_EQ(-1, LoadSoundFile("wave\\se\\none.wav"));
  // None of the three failures leaves a sound behind.
  EXPECT_EQ(before + 1, kit::testing::LiveSoundCount());
  // Sound loading also leaves the image settings where the picture loaders leave them.
  ExpectStateRestored();
}

}  // namespace
