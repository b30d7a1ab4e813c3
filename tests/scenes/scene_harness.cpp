#include "scene_harness.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/fps.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "app/shell.h"
#include "app/startup.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "scenes/character_select.h"
#include "scenes/title.h"
#include "scenes/versus.h"

namespace fs = std::filesystem;
namespace kt = kit::testing;

namespace {

std::vector<SceneCall> gCalls;

template <int S>
void RecordUpdate() {
  gCalls.push_back({'U', S});
  kSceneEntryPoints[S].update();
}
template <int S>
void RecordInit() {
  gCalls.push_back({'I', S});
  kSceneEntryPoints[S].init();
}
template <int S>
void RecordImages() {
  gCalls.push_back({'M', S});
  kSceneEntryPoints[S].loadImages();
}
template <int S>
void RecordSounds() {
  gCalls.push_back({'S', S});
  kSceneEntryPoints[S].loadSounds();
}

template <int S>
SceneEntryPoints Recording() {
  return {RecordUpdate<S>, RecordInit<S>,
          kSceneEntryPoints[S].loadImages != nullptr ? RecordImages<S> : nullptr,
          RecordSounds<S>};
}

// Everything the game keeps for the whole run goes back to program start.
void ResetGameState() {
  gScene = SCENE_TITLE;
  gFade = 0;
  gQuitRequested = 0;
  gLastFrameTime = 0;
  for (auto& in : gPlayerInput) in = PlayerInput{};
  for (auto& row : gPrevButtons) std::fill(std::begin(row), std::end(row), 0);
  gPrevVertical[0] = gPrevVertical[1] = 0;
  gPrevHorizontal[0] = gPrevHorizontal[1] = 0;
  gFighters[0] = Fighter{};
  gFighters[1] = Fighter{};
  gTitleCursor = 0;
  for (int p = 0; p < 2; ++p) {
    gSelectState[p] = gSelectRow[p] = gSelectCol[p] = gStyleFlip[p] = 0;
    gVsSlide[p] = 0;
  }
  gSelectBarScroll = 0;
  gSelectCancelled = 0;
  std::fill(std::begin(gSceneImages), std::end(gSceneImages), 0);
  std::fill(std::begin(gSounds), std::end(gSounds), 0);
}

class StandinData : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/scenes-tests-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const std::string cmd = std::string("\"") + STANDIN_TOOL + "\" \"" + dir_ + "\" >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // The scenes are played, and the pictures in frames/ were recorded, on
    // a full-screen 16-bit display, where the stage's scrolling layer is
    // neither loaded nor drawn; the set's own "game.dat" asks for a 32-bit
    // window. Both flags 0, as the start-up reads them.
    std::ofstream display(fs::path(dir_) / "game.dat", std::ios::binary | std::ios::trunc);
    const char zeros[8] = {};
    display.write(zeros, sizeof zeros);
    ASSERT_TRUE(display.good());
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  std::string dir_;
};

StandinData* const gData =
    static_cast<StandinData*>(::testing::AddGlobalTestEnvironment(new StandinData));

}  // namespace

bool FrameRecord::Opened(const std::string& gamePath) const {
  return std::any_of(files.begin(), files.end(),
                     [&](const kt::FileOpen& f) { return f.path == gamePath && f.ok; });
}

int FrameRecord::Played(int handle) const {
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                        [&](const kt::SoundCall& s) { return s.handle == handle; }));
}

const std::string& SceneTest::DataDir() { return gData->dir_; }

void SceneTest::SetUp() {
  kt::ResetKit();
  kt::UseHeadless(true);
  kt::UseManualClock(1000);
  kt::SkipDrawing(!LooksAtPictures());
  // DECODE_THREADS=n runs the scenes with n decoding workers (0: every
  // picture decoded inside its creation call), to compare the two.
  if (const char* threads = std::getenv("DECODE_THREADS"))
    kt::SetImageDecodeThreads(std::atoi(threads));
  kt::SetFileRoot(DataDir());
  // The start-up seeds the generator with time(NULL): 1 gives the sequence
  // of an unseeded generator, which the recorded games were played with.
  kt::SetTimeValue(1);
  ResetGameState();
  for (int s = 0; s < 4; ++s) gSceneEntryPoints[s] = kSceneEntryPoints[s];
  gSceneEntryPoints[0] = Recording<0>();
  gSceneEntryPoints[1] = Recording<1>();
  gSceneEntryPoints[2] = Recording<2>();
  gSceneEntryPoints[3] = Recording<3>();
  gCalls.clear();

  // The start-up opens the frame counter's first window at once. A start
  // after another game in this process keeps the window that game left
  // instead: the kit's clock starts again at 1000 ms, so the counter goes on
  // showing the last game's rate, as the second game of the frame pictures
  // was recorded. On a first start the two are alike: either window closes
  // at the battle's first frame.
  const uint32_t fpsLastTime = gFpsLastTime;
  ASSERT_EQ(StartGame(), 0);
  gFpsLastTime = fpsLastTime;
  kt::EnableDrawLog(true);
}

void SceneTest::TearDown() {
  for (int s = 0; s < 4; ++s) gSceneEntryPoints[s] = kSceneEntryPoints[s];
  kit::ShutdownKit();
  kt::ResetKit();
}

FrameRecord SceneTest::Step(int keys, int pad2) {
  kt::SetKeyboardBits(keys);
  kt::SetJoypadBits(2, pad2);
  kt::ClearSoundLog();
  kt::ClearFileLog();
  kt::ClearImageLog();
  kt::ClearDrawLog();
  gCalls.clear();
  kt::AdvanceClock(17);
  RunFrame();
  FrameRecord r;
  r.sceneAfter = gScene;
  r.fadeAfter = gFade;
  r.calls = gCalls;
  r.sounds = kt::SoundLog();
  r.files = kt::FileLog();
  r.images = kt::ImageLog();
  r.draws = kt::DrawLog();
  return r;
}

std::vector<FrameRecord> SceneTest::Run(int n, int keys, int pad2) {
  std::vector<FrameRecord> out;
  for (int i = 0; i < n; ++i) out.push_back(Step(keys, pad2));
  return out;
}

void SceneTest::Tap(int keys, int pad2) {
  Step(keys, pad2);
  Step();
}

void SceneTest::EnterSelect(int titleItem) {
  for (int i = 0; i < titleItem; ++i) Tap(kRight);
  Step(kConfirm);
  Run(25);
  ASSERT_EQ(gScene, SCENE_SELECT);
  Step();  // the select scene's first frame
}

FrameRecord SceneTest::EnterVersus() {
  EnterSelect(1);
  // Player 0: down to arkel; player 1: right, then down twice to mirun.
  Tap(kDown, kRight);
  Tap(0, kDown);
  Tap(kConfirm, kDown);
  Tap(kConfirm, kConfirm);
  Step(0, kConfirm);
  EXPECT_EQ(gSelectState[0], 2);
  EXPECT_EQ(gSelectState[1], 2);
  Run(24);
  FrameRecord first = Step();
  EXPECT_EQ(gScene, SCENE_VERSUS);
  EXPECT_EQ(gVsSlide[0], 20);
  return first;
}
