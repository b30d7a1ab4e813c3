#include "app_fixture.h"

#include <unistd.h>

#include <fstream>

#include "app/fps.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "app/shell.h"
#include "battle/battle_state.h"
#include "platform/kit.h"
#include "platform/testing.h"

std::vector<std::string> gSceneEvents;
// Indexed by scene number 0..3; an empty entry is skipped, and SetUp and TearDown clear all four.
std::function<void()> gAfterUpdate[4];

namespace {

// Each scene number gets its own instantiation, so every table slot logs its own number without
// captured state.
template <int Scene>
void RecordUpdate() {
  gSceneEvents.push_back("update " + std::to_string(Scene));
  if (gAfterUpdate[Scene]) gAfterUpdate[Scene]();
}
template <int Scene>
void RecordInit() {
  gSceneEvents.push_back("init " + std::to_string(Scene));
}
template <int Scene>
void RecordImages() {
  gSceneEvents.push_back("images " + std::to_string(Scene));
}
template <int Scene>
void RecordSounds() {
  gSceneEvents.push_back("sounds " + std::to_string(Scene));
}
template <int Scene>
SceneEntryPoints Recording() {
  return {RecordUpdate<Scene>, RecordInit<Scene>, RecordImages<Scene>, RecordSounds<Scene>};
}

// Writes least significant byte first: Put(out, 54, 4) appends 54, 0, 0, 0.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void AppTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::testing::SkipDrawing(true);  // these tests read the draw log, not the picture
  kit::testing::UseManualClock(1000);
  // The process id and the test name keep parallel runs and separate tests from sharing files;
  // remove_all clears any leftover folder.
  root_ = std::filesystem::temp_directory_path() /
          ("app_tests_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  kit::testing::SetFileRoot(root_.string());

  gScene = SCENE_TITLE;
  gFade = 0;
  gQuitRequested = 0;
  gFrameNow = 0;
  gLastFrameTime = 0;
  gCameraX = gCameraY = 0.0f;
  gShakeX = gShakeY = 0;
  gFpsLastTime = 0;
  gFpsFrameCount = gFpsTens = gFpsOnes = 0;
  for (int p = 0; p < 2; ++p)
    for (int b = 0; b < 8; ++b) gButtonMasks[p][b] = 16 << b;
  // Undoes UseRecordingScenes from an earlier test.
  for (int s = 0; s < 4; ++s) gSceneEntryPoints[s] = kSceneEntryPoints[s];
  gSceneEvents.clear();
  for (auto& after : gAfterUpdate) after = nullptr;
}

void AppTest::TearDown() {
  kit::testing::ResetKit();
  for (int s = 0; s < 4; ++s) gSceneEntryPoints[s] = kSceneEntryPoints[s];
  for (auto& after : gAfterUpdate) after = nullptr;
  std::filesystem::remove_all(root_);
}

void AppTest::StartKit() {
  ASSERT_EQ(0, kit::InitializeKit());
  kit::testing::EnableDrawLog(true);
}

void AppTest::WriteGameFile(const std::string& gamePath, const std::vector<uint8_t>& bytes) {
  std::string relative = gamePath;
  // Game paths use backslashes; turning them into slashes lets create_directories build the nested
  // folders here.
  for (char& c : relative)
    if (c == '\\') c = '/';
  std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void AppTest::UseRecordingScenes() {
  gSceneEntryPoints[0] = Recording<0>();
  gSceneEntryPoints[1] = Recording<1>();
  gSceneEntryPoints[2] = Recording<2>();
  gSceneEntryPoints[3] = Recording<3>();
}

std::vector<uint8_t> MakeBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, padded to 16.
  int rowBytes = (width * 3 + 3) / 4 * 4;
  uint32_t pixelBytes = static_cast<uint32_t>(rowBytes * height);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // The file size is the 54-byte header plus the pixels.
  Put(out, 54 + pixelBytes, 4);
  Put(out, 0, 4);
  Put(out, 54, 4);
  Put(out, 40, 4);
  Put(out, static_cast<uint32_t>(width), 4);
  Put(out, static_cast<uint32_t>(height), 4);
  Put(out, 1, 2);
  Put(out, 24, 2);
  Put(out, 0, 4);
  Put(out, pixelBytes, 4);
  Put(out, 2835, 4);
  Put(out, 2835, 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  for (int y = 0; y < height; ++y) {
    // Each pixel is stored in blue, green, red order.
    for (int x = 0; x < width; ++x) {
      out.push_back(b);
      out.push_back(g);
      out.push_back(r);
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

std::vector<uint8_t> Inverted(std::vector<uint8_t> bytes) {
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(~byte);
  return bytes;
}

std::vector<uint8_t> MakeWav() {
  const int samples = 64;
  std::vector<uint8_t> out;
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // 36 header bytes after this field plus 64 samples × 2 bytes = 164.
  Put(out, 36 + samples * 2, 4);
  tag("WAVE");
  tag("fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, 22050, 4);
  // Byte rate for 16-bit mono is the sample rate × 2, and the block align below is 2.
  Put(out, 22050 * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  tag("data");
  Put(out, samples * 2, 4);
  // A rising ramp: 0, 256, …, 16128.
  for (int i = 0; i < samples; ++i) Put(out, static_cast<uint32_t>(i * 256), 2);
  return out;
}
