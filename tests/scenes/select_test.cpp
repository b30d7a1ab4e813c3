// Character select: cursor edges, confirms and cancels, two humans and the
// CPU flow, the style turn, and the switches out of the scene.
#include <string>
#include <vector>

#include "app/shell.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "scene_harness.h"
#include "scenes/character_select.h"

namespace {

namespace kt = kit::testing;

class SelectTest : public SceneTest {
 protected:
  // Frames with player 0's bits and joypad 2's bits, counting the cursor and
  // confirm sounds they play.
  void Play(const std::vector<std::pair<int, int>>& frames) {
    for (const auto& [keys, pad2] : frames) {
      const FrameRecord r = Step(keys, pad2);
      cursorSounds += r.Played(gSounds[1]);
      confirmSounds += r.Played(gSounds[2]);
    }
  }
  int cursorSounds = 0;
  int confirmSounds = 0;
};

const kt::DrawCall* FindModi(const FrameRecord& r, int graph) {
  for (const kt::DrawCall& d : r.draws) {
    if (d.kind == kt::DrawKind::Modi && d.graph == graph) return &d;
  }
  return nullptr;
}

TEST_F(SelectTest, FirstVisitStartsOnAnEmptySlotWhereConfirmDoesNothing) {
  EnterSelect(1);
  const FrameRecord r = Step(kConfirm);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(gSelectRow[p], 0);
    EXPECT_EQ(gSelectCol[p], 1);
    EXPECT_EQ(gSelectState[p], 0);
    EXPECT_EQ(gFighters[p].character, -1);
  }
  EXPECT_TRUE(r.sounds.empty());
  // Both cursors on side 0, slot 1: 48 x 48 around (268, 191); no names, no
  // style cards.
  for (int p = 0; p < 2; ++p) {
    const kt::DrawCall* cursor = FindModi(r, gSceneImages[2 + p]);
    ASSERT_NE(cursor, nullptr) << p;
    EXPECT_EQ(cursor->x[0], 244);
    EXPECT_EQ(cursor->y[0], 167);
  }
  for (int i = 4; i < 14; ++i) EXPECT_EQ(FindModi(r, gSceneImages[i]), nullptr) << i;
}

TEST_F(SelectTest, CursorAndConfirmEdges) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> frames;  // player 0's bits per frame
    int32_t row, col, state, character;
    int cursorSounds, confirmSounds;
  };
  const Case cases[] = {
      {"down and confirm in one frame confirm arkel", {{kDown | kConfirm, 0}}, 0, 2, 1, 0, 1, 1},
      {"off arkel and confirm in one frame confirm nothing",
       {{kDown, 0}, {0, 0}, {kDown | kConfirm, 0}}, 0, 3, 0, -1, 2, 0},
      {"up at slot 1 sounds and stays", {{kUp, 0}}, 0, 1, 0, -1, 1, 0},
      {"right on side 1 sounds and stays", {{kRight, 0}, {0, 0}, {kRight, 0}}, 1, 1, 0, -1, 2, 0},
      {"a held direction moves once", {{kDown, 0}, {kDown, 0}, {kDown, 0}}, 0, 2, 0, 0, 1, 0},
      {"down at slot 4 stays",
       {{kDown, 0}, {0, 0}, {kDown, 0}, {0, 0}, {kDown, 0}, {0, 0}, {kDown, 0}}, 0, 4, 0, -1, 4, 0},
      {"mirun on the right side",
       {{kRight, 0}, {0, 0}, {kDown, 0}, {0, 0}, {kDown, 0}, {0, 0}, {kConfirm, 0}}, 1, 3, 1, 1, 3,
       1},
      {"back while choosing the style returns to the character",
       {{kDown | kConfirm, 0}, {0, 0}, {kBack, 0}}, 0, 2, 0, 0, 1, 1},
      {"back and confirm together while choosing the style: confirm is tested last",
       {{kDown | kConfirm, 0}, {0, 0}, {kBack | kConfirm, 0}}, 0, 2, 2, 0, 1, 2},
      {"a ready player's input is not read",
       {{kDown | kConfirm, 0}, {0, 0}, {kConfirm, 0}, {0, 0}, {kDown | kBack, 0}}, 0, 2, 2, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EnterSelect(1);
    cursorSounds = confirmSounds = 0;
    Play(c.frames);
    EXPECT_EQ(gSelectRow[0], c.row);
    EXPECT_EQ(gSelectCol[0], c.col);
    EXPECT_EQ(gSelectState[0], c.state);
    EXPECT_EQ(gFighters[0].character, c.character);
    EXPECT_EQ(cursorSounds, c.cursorSounds);
    EXPECT_EQ(confirmSounds, c.confirmSounds);
    EXPECT_EQ(gSelectCancelled, 0);
    EXPECT_EQ(gFade, 0);
    // Player 1's cursor never moved.
    EXPECT_EQ(gSelectRow[1], 0);
    EXPECT_EQ(gSelectCol[1], 1);
  }
}

TEST_F(SelectTest, TwoHumansOnOneCharacterEachPickAStyle) {
  EnterSelect(1);
  gFighters[0].style = 0;
  gFighters[1].style = 0;
  Play({{kDown, kDown}, {0, 0}, {kConfirm, kConfirm}, {0, 0}, {0, kLeft}});
  // The turn started in the last frame ends in its 36th.
  Run(34);
  EXPECT_EQ(gStyleFlip[1], 355);
  Step();
  EXPECT_EQ(gStyleFlip[1], 0);
  EXPECT_EQ(gFighters[0].style, 0);
  EXPECT_EQ(gFighters[1].style, 1);
  Step(kConfirm, kConfirm);
  EXPECT_EQ(gFade, 15);
  Run(24);
  const FrameRecord last = Step();
  // The versus scene starts and runs its first update in the same frame.
  const std::vector<SceneCall> expected = {{'U', 1}, {'I', 2}, {'M', 2}, {'S', 2}, {'U', 2}};
  EXPECT_EQ(last.calls, expected);
  EXPECT_EQ(gScene, SCENE_VERSUS);
  EXPECT_EQ(gFighters[0].character, 0);
  EXPECT_EQ(gFighters[1].character, 0);
  EXPECT_EQ(gFighters[0].style, 0);
  EXPECT_EQ(gFighters[1].style, 1);
}

TEST_F(SelectTest, CancelReturnsToTheTitleWhateverTheOtherPlayerDid) {
  struct Case {
    const char* name;
    int32_t titleItem;
    std::vector<std::pair<int, int>> frames;
  };
  const Case cases[] = {
      {"player 1 cancels while player 0 is ready", 1,
       {{kDown | kConfirm, 0}, {0, 0}, {kConfirm, 0}, {0, 0}, {0, kBack}}},
      {"player 0 cancels against the CPU", 0, {{kBack, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EnterSelect(c.titleItem);
    cursorSounds = confirmSounds = 0;
    Play(c.frames);
    EXPECT_EQ(gSelectCancelled, 1);
    EXPECT_EQ(gFade, 15);
    EXPECT_EQ(confirmSounds + cursorSounds, c.titleItem == 1 ? 3 : 0);  // none for the cancel
    // Presses during the fade are not read.
    const int32_t col = gSelectCol[0];
    std::vector<FrameRecord> frames;
    for (int k = 0; k < 25; ++k) frames.push_back(Step(k % 2 ? 0 : kDown | kConfirm));
    EXPECT_EQ(frames[23].sceneAfter, SCENE_SELECT);
    EXPECT_EQ(gSelectCol[0], col);
    const std::vector<SceneCall> expected = {{'U', 1}, {'I', 3}, {'M', 3}, {'S', 3}, {'U', 3}};
    EXPECT_EQ(frames[24].calls, expected);
    EXPECT_EQ(gScene, SCENE_TITLE);
  }
}

TEST_F(SelectTest, AgainstTheCpuPlayerZeroPicksBothCharacters) {
  struct Case {
    int32_t cpuCharacter;
    std::vector<std::pair<int, int>> cpuCursor;  // player 0's bits moving player 1's cursor
    int32_t styleBefore;
    int32_t styleAfter;
  };
  const Case cases[] = {
      {1, {{kRight, 0}, {0, 0}, {kDown, 0}, {0, 0}, {kDown, 0}, {0, 0}}, 0, 1},
      {0, {{kDown, 0}, {0, 0}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cpuCharacter);
    TearDown();
    SetUp();
    EnterSelect(0);
    ASSERT_EQ(gFighters[1].cpuControlled, 1);
    gFighters[1].style = c.styleBefore;
    // Player 1's own pad does nothing in this mode.
    Play({{0, kDown | kConfirm}, {0, 0}, {0, kBack}, {0, 0}});
    EXPECT_EQ(gSelectCol[1], 1);
    EXPECT_EQ(gSelectState[1], 0);
    EXPECT_EQ(gSelectCancelled, 0);
    // Player 0 on arkel, style kept, ready.
    Play({{kDown | kConfirm, 0}, {0, 0}, {kConfirm, 0}, {0, 0}});
    ASSERT_EQ(gSelectState[0], 2);
    Play(c.cpuCursor);
    EXPECT_EQ(gSelectRow[0], 0);
    EXPECT_EQ(gSelectCol[0], 2);
    EXPECT_EQ(gFighters[1].character, c.cpuCharacter);
    // Back sends both to player 0's character choice; then again to ready.
    Play({{kBack, 0}, {0, 0}});
    EXPECT_EQ(gSelectState[0], 0);
    EXPECT_EQ(gSelectState[1], 0);
    EXPECT_EQ(gFade, 0);
    Play({{kConfirm, 0}, {0, 0}, {kConfirm, 0}, {0, 0}});
    ASSERT_EQ(gSelectState[0], 2);
    confirmSounds = 0;
    Play({{kConfirm, 0}});
    EXPECT_EQ(gSelectState[1], 2);  // no style step for the CPU
    EXPECT_EQ(confirmSounds, 1);
    EXPECT_EQ(gFade, 15);
    EXPECT_EQ(gFighters[1].style, c.styleBefore);  // its card shows the old style
    Run(25);
    EXPECT_EQ(gScene, SCENE_VERSUS);
    EXPECT_EQ(gFighters[0].character, 0);
    EXPECT_EQ(gFighters[1].character, c.cpuCharacter);
    EXPECT_EQ(gFighters[1].style, c.styleAfter);
  }
}

// Against the CPU, confirm is tested before back while player 0 picks the
// CPU's character or his own style, so both together end with both players
// back at player 0's character choice.
TEST_F(SelectTest, AgainstTheCpuBackAfterConfirmSendsBothToTheStart) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> frames;  // player 0's bits
    int confirmSounds;
  };
  const Case cases[] = {
      {"style step: back", {{kDown | kConfirm, 0}, {0, 0}, {kBack, 0}}, 1},
      {"style step: confirm and back together", {{kDown | kConfirm, 0}, {0, 0}, {kConfirm | kBack, 0}},
       2},
      {"CPU character: confirm and back together",
       {{kDown | kConfirm, 0}, {0, 0}, {kConfirm, 0}, {0, 0}, {kDown, 0}, {0, 0},
        {kConfirm | kBack, 0}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EnterSelect(0);
    cursorSounds = confirmSounds = 0;
    Play(c.frames);
    EXPECT_EQ(gSelectState[0], 0);
    EXPECT_EQ(gSelectState[1], 0);
    EXPECT_EQ(confirmSounds, c.confirmSounds);
    EXPECT_EQ(gSelectCancelled, 0);
    EXPECT_EQ(gFade, 0);
  }
}

// A turn lasts 36 frames: 6 .. 86, edge-on at 270 in the 18th frame where the
// style changes, 275 .. 355, 0 in the 36th. A turn confirmed at once goes on
// after the player is ready and through the fade.
TEST_F(SelectTest, StyleTurnTogglesAtItsEighteenthFrameEvenWhenConfirmedAtOnce) {
  EnterSelect(1);
  gFighters[0].style = 0;
  Play({{kDown | kConfirm, kDown}, {0, 0}, {0, kConfirm}, {0, 0}});
  ASSERT_EQ(gSelectState[0], 1);
  ASSERT_EQ(gSelectState[1], 1);
  // The select scene's handles, before the switch replaces them.
  const int cursorSound = gSounds[1];
  const int cards[2] = {gSceneImages[12], gSceneImages[13]};
  int turnSounds = 0;
  // Right starts the turn; left during it starts none; player 0 is ready in
  // frame 3, player 1 in frame 5, so the fade runs from frame 5 to 30.
  const std::vector<std::pair<int, int>> script = {
      {kRight, 0}, {kLeft, 0}, {kConfirm, 0}, {0, 0}, {0, kConfirm}};
  std::vector<int32_t> angles, styles, fades, graphs;
  for (int f = 0; f < 30; ++f) {
    const auto [keys, pad2] = f < 5 ? script[f] : std::pair<int, int>{0, 0};
    const FrameRecord r = Step(keys, pad2);
    angles.push_back(gStyleFlip[0]);
    styles.push_back(gFighters[0].style);
    fades.push_back(gFade);
    turnSounds += r.Played(cursorSound);
    const kt::DrawCall* card = FindModi(r, cards[gFighters[0].style]);
    graphs.push_back(card != nullptr ? card->graph : -1);
  }
  for (int f = 0; f < 29; ++f) {
    const int32_t angle = f < 17 ? 6 + 5 * f : 270 + 5 * (f - 17);
    EXPECT_EQ(angles[f], angle) << "frame " << f + 1;
    EXPECT_EQ(styles[f], f < 17 ? 0 : 1) << "frame " << f + 1;
    EXPECT_EQ(graphs[f], cards[f < 17 ? 0 : 1]) << "frame " << f + 1;
  }
  EXPECT_EQ(fades[3], 0);
  EXPECT_EQ(fades[4], 15);
  EXPECT_EQ(fades[28], 255);
  EXPECT_EQ(gScene, SCENE_VERSUS);
  EXPECT_EQ(gFighters[0].style, 1);
  EXPECT_EQ(turnSounds, 1);
}

TEST_F(SelectTest, BarsScrollTenAFrameAndWrapPast1280) {
  EnterSelect(1);
  gSelectBarScroll = 1260;
  const int32_t expected[] = {1270, 1280, 0, 10};
  for (int32_t value : expected) {
    const FrameRecord r = Step();
    EXPECT_EQ(gSelectBarScroll, value);
    // The first strip starts at s = scroll mod 1280, the third at -s.
    const int32_t s = value % 1280;
    ASSERT_GE(r.draws.size(), 6u);
    EXPECT_EQ(r.draws[2].x[0], s);
    EXPECT_EQ(r.draws[2].graph, gSceneImages[1]);
    EXPECT_EQ(r.draws[4].x[0], -s);
  }
}

}  // namespace
