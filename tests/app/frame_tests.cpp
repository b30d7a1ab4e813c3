// The frame gate, the order of the scene tests and the three scene hooks.
#include "app/fps.h"
#include "app/scene_table.h"
#include "app/shell.h"
#include "app_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

class FrameTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    UseRecordingScenes();
    StartKit();
  }
  // Runs one pass at the given clock; true when a frame ran.
  bool PassAt(uint32_t now) {
    size_t before = gSceneEvents.size();
    kit::testing::SetClock(now);
    RunFrame();
    return gSceneEvents.size() != before;
  }
};

TEST_F(FrameTest, GateOpensOnlyAfterMoreThan16Ms) {
  struct Case {
    uint32_t last, now;
    bool runs;
  };
  const Case cases[] = {
      {1000, 1016, false},
      {1000, 1017, true},
      {1000, 1000, false},
      {1000, 900, false},  // a clock behind the last frame
      // The difference wraps with the clock.
      {0xFFFFFFF5u, 0x00000005u, false},
      {0xFFFFFFF5u, 0x00000006u, true},
      {0x7FFFFFF8u, 0x80000009u, true},
      // From a start of 0, a clock past 2^31 reads as "before" the last frame.
      {0, 0x80000000u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " -> " << c.now);
    gLastFrameTime = c.last;
    kit::testing::ClearDrawLog();
    EXPECT_EQ(c.runs, PassAt(c.now));
    // A gated pass draws and shows nothing and keeps the last frame time.
    EXPECT_EQ(c.runs ? 2u : 0u, kit::testing::DrawLog().size());
    EXPECT_EQ(c.runs ? c.now : c.last, gLastFrameTime);
    EXPECT_EQ(c.now, gFrameNow);
  }
}

TEST_F(FrameTest, FramesStartToStartWithoutCatchingUp) {
  gLastFrameTime = 1000;
  // A late frame (100 ms) runs once; the next is measured from its start.
  EXPECT_TRUE(PassAt(1100));
  EXPECT_FALSE(PassAt(1116));
  EXPECT_TRUE(PassAt(1117));
}

TEST_F(FrameTest, FrameClearsThenUpdatesThenPresents) {
  gLastFrameTime = 0;
  gScene = SCENE_VERSUS;
  gAfterUpdate[SCENE_VERSUS] = [] {
    const auto& log = kit::testing::DrawLog();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(kit::testing::DrawKind::Clear, log[0].kind);
  };
  ASSERT_TRUE(PassAt(5000));
  ASSERT_EQ(2u, kit::testing::DrawLog().size());
  EXPECT_EQ(kit::testing::DrawKind::Present, kit::testing::DrawLog()[1].kind);
}

TEST_F(FrameTest, SwitchToAHigherSceneRunsItInTheSameFrame) {
  struct Case {
    int32_t from, to;
    std::vector<std::string> updates;
  };
  const Case cases[] = {
      {SCENE_BATTLE, SCENE_SELECT, {"update 0", "update 1"}},
      {SCENE_SELECT, SCENE_VERSUS, {"update 1", "update 2"}},
      {SCENE_SELECT, SCENE_TITLE, {"update 1", "update 3"}},
      {SCENE_TITLE, SCENE_SELECT, {"update 3"}},
      {SCENE_VERSUS, SCENE_BATTLE, {"update 2"}},
  };
  uint32_t now = 10000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    gScene = c.from;
    gSceneEvents.clear();
    int32_t to = c.to;
    gAfterUpdate[c.from] = [to] { gScene = to; };
    now += 17;
    PassAt(now);
    EXPECT_EQ(c.updates, gSceneEvents);
    gAfterUpdate[c.from] = nullptr;
  }
  // A scene number outside 0..3 runs no scene but the frame still shows.
  gScene = 7;
  gSceneEvents.clear();
  kit::testing::ClearDrawLog();
  kit::testing::SetClock(now + 17);
  RunFrame();
  EXPECT_TRUE(gSceneEvents.empty());
  EXPECT_EQ(2u, kit::testing::DrawLog().size());
}

TEST_F(FrameTest, HooksCallTheSceneOfGSceneAfterTheirReleases) {
  struct Case {
    int32_t scene;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // The battle has no image loader of its own.
      {SCENE_BATTLE, {"init 0", "sounds 0"}},
      {SCENE_SELECT, {"init 1", "images 1", "sounds 1"}},
      {SCENE_VERSUS, {"init 2", "images 2", "sounds 2"}},
      {SCENE_TITLE, {"init 3", "images 3", "sounds 3"}},
      {4, {}},
      {-1, {}},
  };
  // The battle's slot as the game has it: no image loader.
  gSceneEntryPoints[SCENE_BATTLE].loadImages = kSceneEntryPoints[SCENE_BATTLE].loadImages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    gScene = c.scene;
    gSceneEvents.clear();
    kit::testing::ClearImageLog();
    kit::testing::ClearCallLog();
    InitSceneData();
    LoadSceneImages();
    LoadSceneSounds();
    EXPECT_EQ(c.events, gSceneEvents);
    // Every image is released first, whatever the scene.
    ASSERT_FALSE(kit::testing::ImageLog().empty());
    EXPECT_EQ(kit::testing::ImageEvent::ReleaseAll, kit::testing::ImageLog()[0].kind);
  }
}

TEST_F(FrameTest, SceneImagesBringTheFrameCounterDigits) {
  // An 80 x 6 sheet of ten 8 x 6 digits and its mask.
  WriteGameFile("awp\\se\\fps.awp", Inverted(MakeBmp(80, 6, 255, 255, 255)));
  WriteGameFile("awp\\se\\fpsmasu.awp", Inverted(MakeBmp(80, 6, 255, 255, 255)));
  for (int32_t& handle : gFpsDigitImages) handle = 0;
  gScene = SCENE_SELECT;
  LoadSceneImages();
  for (int32_t handle : gFpsDigitImages) {
    kit::testing::ImageInfo info = kit::testing::QueryImage(handle);
    EXPECT_TRUE(info.live);
    EXPECT_EQ(8, info.width);
    EXPECT_EQ(6, info.height);
    EXPECT_TRUE(info.hadMask);
  }
}

}  // namespace
