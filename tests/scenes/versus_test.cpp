// The versus scene: 89 frames whatever is pressed, the three staged battle
// loads and the sounds on their frames, the cards' slides, and the switch
// into the battle that releases only the versus pictures.
#include <algorithm>
#include <vector>

#include "app/shell.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "scene_harness.h"
#include "scenes/versus.h"

namespace {

namespace kt = kit::testing;
using VersusTest = SceneTest;

// Frame k (1-based) of the scene: where the cards are and the fade.
struct Expected {
  int32_t slide0, slide1, fade;
};
Expected ExpectedAt(int k) {
  if (k <= 32) return {20 * k, 0, 0};
  if (k <= 64) return {640, 20 * (k - 32), k == 64 ? 15 : 0};
  return {640, 640, 15 + 10 * (k - 64)};
}

TEST_F(VersusTest, LastsEightyNineFramesWhateverIsPressed) {
  const int inputs[] = {0, kConfirm, kBack, kConfirm | kBack | kLeft | kRight | kUp | kDown};
  for (int keys : inputs) {
    SCOPED_TRACE(keys);
    TearDown();
    SetUp();
    EnterVersus();
    for (int k = 2; k <= 88; ++k) {
      const FrameRecord r = Step(keys, keys);
      ASSERT_EQ(r.sceneAfter, SCENE_VERSUS) << "frame " << k;
      const Expected e = ExpectedAt(k);
      EXPECT_EQ(gVsSlide[0], e.slide0) << "frame " << k;
      EXPECT_EQ(gVsSlide[1], e.slide1) << "frame " << k;
      EXPECT_EQ(r.fadeAfter, e.fade) << "frame " << k;
    }
    const FrameRecord last = Step(keys, keys);
    EXPECT_EQ(last.sceneAfter, SCENE_BATTLE);
    EXPECT_EQ(last.fadeAfter, 0);
  }
}

TEST_F(VersusTest, LoadsAndSoundsOnTheirFrames) {
  std::vector<FrameRecord> frames(90);
  frames[1] = EnterVersus();
  const int music = gSounds[0];
  const int card = gSounds[1];
  ASSERT_GT(music, 0);
  ASSERT_GT(card, 0);
  // The switch frame loaded the versus pictures and sounds before frame 1.
  EXPECT_TRUE(frames[1].Opened("awp\\vs\\moto.awp"));
  EXPECT_TRUE(frames[1].Opened("awp\\vs\\kao.awp"));
  EXPECT_TRUE(frames[1].Opened("wave\\music\\03.mp3"));
  EXPECT_TRUE(frames[1].Opened("wave\\se\\27.WAV"));
  const int background = gVsBackground;
  const int cards[2] = {gVsCards[0], gVsCards[1]};
  for (int k = 2; k <= 89; ++k) frames[k] = Step();

  // Frame 1: the battle's common images; the card sound, then the music,
  // once each and not looped.
  EXPECT_TRUE(frames[1].Opened("awp\\haikei\\1.awp"));
  EXPECT_FALSE(frames[1].Opened("awp\\arkel\\arkel.awp"));
  const std::vector<std::pair<int, int>> firstSounds = {{card, 1}, {music, 1}};
  std::vector<std::pair<int, int>> played;
  for (const kt::SoundCall& s : frames[1].sounds) played.push_back({s.handle, s.mode});
  EXPECT_EQ(played, firstSounds);
  // Frame 32: player 0's sheets (arkel) and the throw sheets; the card again.
  EXPECT_TRUE(frames[32].Opened("awp\\arkel\\arkel.awp"));
  EXPECT_TRUE(frames[32].Opened("awp\\arkel\\ddt1.awp"));
  EXPECT_FALSE(frames[32].Opened("awp\\mirun\\mirunb.awp"));
  ASSERT_EQ(frames[32].sounds.size(), 1u);
  EXPECT_EQ(frames[32].sounds[0].handle, card);
  // Frame 64: player 1's sheets (mirun) in the second colour, silently.
  EXPECT_TRUE(frames[64].Opened("awp\\mirun\\mirunb.awp"));
  EXPECT_FALSE(frames[64].Opened("awp\\arkel\\ddt1.awp"));
  EXPECT_TRUE(frames[64].sounds.empty());
  for (int k = 2; k <= 88; ++k) {
    if (k == 32 || k == 64) continue;
    EXPECT_TRUE(frames[k].files.empty()) << "frame " << k;
    EXPECT_TRUE(frames[k].sounds.empty()) << "frame " << k;
    EXPECT_TRUE(frames[k].images.empty()) << "frame " << k;
  }

  // Frame 89: the versus background and the two cards are released, nothing
  // else; only the battle's init and sound hooks run; its first update is
  // in the next frame.
  const FrameRecord& sw = frames[89];
  const std::vector<SceneCall> expected = {{'U', 2}, {'I', 0}, {'S', 0}};
  EXPECT_EQ(sw.calls, expected);
  std::vector<int> released;
  for (const kt::ImageEvent& e : sw.images) {
    EXPECT_EQ(e.kind, kt::ImageEvent::Release);
    released.push_back(e.result);
  }
  EXPECT_EQ(released, (std::vector<int>{background, cards[0], cards[1]}));
  EXPECT_FALSE(kt::QueryImage(background).live);
  EXPECT_TRUE(kt::QueryImage(gSceneImages[1]).live);  // the battle's stage stays
  EXPECT_TRUE(sw.Opened("wave\\music\\01.ogg"));
  EXPECT_EQ(Step().calls, (std::vector<SceneCall>{{'U', 0}}));
}

TEST_F(VersusTest, CardsSlideInFromBothSidesPlayerOnesMirrored) {
  const FrameRecord first = EnterVersus();
  auto cardDraw = [](const FrameRecord& r, int graph) -> const kt::DrawCall* {
    for (const kt::DrawCall& d : r.draws)
      if (d.kind == kt::DrawKind::Extend && d.graph == graph && d.y[0] != 0) return &d;
    return nullptr;
  };
  // Frame 1: player 0's card (arkel) at -620..20, y 17..177.
  const kt::DrawCall* p0 = cardDraw(first, gVsCards[0]);
  ASSERT_NE(p0, nullptr);
  EXPECT_EQ(p0->x[0], -620);
  EXPECT_EQ(p0->x[1], 20);
  EXPECT_EQ(p0->y[0], 17);
  EXPECT_EQ(p0->y[1], 177);
  Run(62);
  // Frame 64: player 1's card (mirun) rests at 0..640, drawn mirrored, with
  // the fade's first overlay drawn last.
  const FrameRecord r = Step();
  const kt::DrawCall* p1 = cardDraw(r, gVsCards[1]);
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->x[0], 640);
  EXPECT_EQ(p1->x[1], 0);
  EXPECT_EQ(p1->y[0], 304);
  EXPECT_EQ(p1->y[1], 464);
  const kt::DrawCall& overlay = r.draws[r.draws.size() - 2];  // before the present
  EXPECT_EQ(overlay.graph, gVsBackground);
  EXPECT_EQ(overlay.blendMode, 1);
  EXPECT_EQ(overlay.blendWeight, 15);
  EXPECT_EQ(overlay.tint[0], 0);
}

}  // namespace
