// The title: cursor edges and clamp, the 26-frame fade from a press to the
// switch, what each item does, and the confirm edge shared with the select
// scene.
#include <algorithm>

#include "app/input.h"
#include "app/shell.h"
#include "battle/fighter.h"
#include "battle/scene_images.h"
#include "scene_harness.h"
#include "scenes/character_select.h"
#include "scenes/title.h"

namespace {

class TitleTest : public SceneTest {
 protected:
  bool LooksAtPictures() const override { return true; }
};

TEST_F(TitleTest, CursorMovesOnePerPressAndStopsAtTheEnds) {
  struct Case {
    int keys;
    int frames;
    int32_t cursor;
  };
  const Case cases[] = {
      {kRight, 5, 1},  // held: one step only
      {0, 1, 1},  {kRight, 1, 2}, {0, 1, 2},
      {kRight, 1, 2},  // at the end: stays, no wrap
      {kLeft, 3, 1},   {0, 1, 1},   {kLeft, 1, 0}, {0, 1, 0},
      {kLeft, 1, 0},   // at the start: stays
      {kLeft | kRight, 1, 1},  // right wins when both are held
  };
  for (const Case& c : cases) {
    Run(c.frames, c.keys);
    EXPECT_EQ(gTitleCursor, c.cursor) << "keys " << c.keys;
  }
  EXPECT_EQ(gScene, SCENE_TITLE);
}

TEST_F(TitleTest, ConfirmFadesForTwentySixFramesThenSwitches) {
  struct Case {
    int32_t item;
    int32_t cpuBefore;
    int32_t cpuAfter;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{1, 1, 0}}) {
    SCOPED_TRACE(c.item);
    TearDown();
    SetUp();
    gTitleCursor = c.item;
    gFighters[1].cpuControlled = c.cpuBefore;
    gFighters[0].cpuControlled = 0;
    // Confirm, then presses of right during the fade: input is not read.
    std::vector<FrameRecord> frames;
    for (int k = 0; k < 26; ++k) frames.push_back(Step(k == 0 ? kConfirm : (k % 2 ? kRight : 0)));
    for (int k = 0; k < 25; ++k) {
      EXPECT_EQ(frames[k].sceneAfter, SCENE_TITLE) << k;
      EXPECT_EQ(frames[k].fadeAfter, 15 + 10 * k) << k;
    }
    const FrameRecord& last = frames[25];
    EXPECT_EQ(last.sceneAfter, SCENE_SELECT);
    EXPECT_EQ(last.fadeAfter, 0);
    // The switch calls the three hooks for the select scene; its first update
    // is in the next frame.
    const std::vector<SceneCall> expected = {{'U', 3}, {'I', 1}, {'M', 1}, {'S', 1}};
    EXPECT_EQ(last.calls, expected);
    EXPECT_EQ(gFighters[1].cpuControlled, c.cpuAfter);
    EXPECT_EQ(gFighters[0].cpuControlled, 0);
    EXPECT_EQ(gTitleCursor, c.item);
    const FrameRecord next = Step();
    EXPECT_EQ(next.calls, (std::vector<SceneCall>{{'U', 1}}));
  }
}

TEST_F(TitleTest, QuitItemEndsTheProgramAfterItsFade) {
  Tap(kRight);
  Tap(kRight);
  std::vector<FrameRecord> frames = Run(25, kConfirm);
  EXPECT_EQ(gQuitRequested, 0);
  EXPECT_EQ(frames.back().fadeAfter, 255);
  const FrameRecord last = Step();
  EXPECT_EQ(gQuitRequested, 1);
  EXPECT_EQ(last.sceneAfter, SCENE_TITLE);
  EXPECT_EQ(last.calls, (std::vector<SceneCall>{{'U', 3}}));
  // The last frame is drawn fully black over the title.
  const std::vector<uint32_t> pixels = kit::testing::ReadBackBuffer();
  ASSERT_EQ(pixels.size(), 640u * 480u);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(),
                          [](uint32_t px) { return (px & 0xFFFFFF) == 0; }));
}

TEST_F(TitleTest, DrawsTheThreeWordsThenTheFadeOverlay) {
  Tap(kRight);  // cursor on item 1
  const FrameRecord r = Step(kConfirm);
  // Clear, background, three words, overlay, present.
  ASSERT_EQ(r.draws.size(), 7u);
  EXPECT_EQ(r.draws[0].kind, kit::testing::DrawKind::Clear);
  EXPECT_EQ(r.draws[6].kind, kit::testing::DrawKind::Present);
  EXPECT_EQ(r.draws[1].kind, kit::testing::DrawKind::Extend);
  EXPECT_EQ(r.draws[1].graph, gSceneImages[0]);
  struct Word {
    int cx;
    int graph;
  };
  const Word words[] = {{320, gSceneImages[14]}, {144, gSceneImages[10]},
                        {570, gSceneImages[12]}};
  for (int i = 0; i < 3; ++i) {
    const kit::testing::DrawCall& d = r.draws[2 + i];
    EXPECT_EQ(d.kind, kit::testing::DrawKind::Modi);
    EXPECT_EQ(d.graph, words[i].graph) << i;
    // Flat 176 x 32 around (cx, 400).
    EXPECT_EQ(d.x[0], words[i].cx - 88) << i;
    EXPECT_EQ(d.y[0], 384) << i;
    EXPECT_EQ(d.x[2], words[i].cx + 88) << i;
    EXPECT_EQ(d.y[2], 416) << i;
  }
  const kit::testing::DrawCall& overlay = r.draws[5];
  EXPECT_EQ(overlay.graph, gSceneImages[0]);
  EXPECT_EQ(overlay.blendMode, 1);
  EXPECT_EQ(overlay.blendWeight, 15);
  EXPECT_EQ(overlay.tint[0], 0);
  EXPECT_EQ(overlay.tint[1], 0);
  EXPECT_EQ(overlay.tint[2], 0);
}

TEST_F(TitleTest, LoadsItsPicturesAndNoSounds) {
  EXPECT_NE(gSceneImages[0], -1);
  for (int i = 10; i < 16; ++i) EXPECT_GT(gSceneImages[i], 0) << i;
  EXPECT_EQ(kit::testing::LiveSoundCount(), 0);
}

// Button 0 held while the select scene cancels back to the title must be
// released and pressed again before it confirms there: both scenes share
// gPrevButtons[0][0]. The same held press carried into the select scene does
// not confirm a character either.
TEST_F(TitleTest, ButtonHeldAcrossASwitchDoesNotConfirm) {
  EnterSelect(1);
  // Player 0 presses confirm on an empty cell while player 1 cancels, and
  // holds it on.
  Step(kConfirm, kBack);
  ASSERT_EQ(gSelectCancelled, 1);
  ASSERT_EQ(gSelectState[0], 0);
  Run(25, kConfirm);
  ASSERT_EQ(gScene, SCENE_TITLE);
  // Still held in the title: nothing.
  Run(10, kConfirm);
  EXPECT_EQ(gFade, 0);
  Step();
  EXPECT_EQ(Step(kConfirm).fadeAfter, 15);
  Run(25, kConfirm);
  ASSERT_EQ(gScene, SCENE_SELECT);
  // The title left its copy at "held": holding on into the select scene and
  // moving onto arkel's cell confirms nothing.
  Step(kConfirm);
  Step(kConfirm | kDown);
  Run(3, kConfirm);
  EXPECT_EQ(gFighters[0].character, 0);
  EXPECT_EQ(gSelectState[0], 0);
}

}  // namespace
