// Who makes the winner's call when the last stock is lost while the other
// fighter lies after a lost stock of its own, run through the real frame
// loop from the first lost life to character select. A fighter lying after
// a lost stock keeps its life at or below 0 for the whole KO sequence (the
// refill waits for the sequence to end), so its life cannot name the winner.
#include <ostream>
#include <vector>

#include "app/scene_table.h"
#include "app/shell.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "driver_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace kt = kit::testing;

namespace {

void SelectDoesNothing() {}

struct Seen {
  int32_t ko, fade, scene;
  std::vector<int> winnerCalls;  // players whose winner's call played
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "KO timer " << s.ko << ", fade " << s.fade << ", scene " << s.scene << ", winner's calls {";
  for (int p : s.winnerCalls) *os << " player " << p;
  *os << " }";
}

struct Battle {
  std::vector<Seen> frames;  // frames[f] = after frame f; frames[0] unused
  int koFrame = 0;           // the frame in which the KO sequence started
  int32_t downCounter[2] = {};
  float life[2] = {};  // both as the last battle frame left them
};

class KoWinnerTest : public DriverTest {
 protected:
  // lifeGone[p]: the frame before which player p's life drops to 0 (0 for
  // never); stocks[p]: the stocks it has left then.
  Battle Play(const int (&lifeGone)[2], const int (&stocks)[2]) {
    gFighters[0] = gFighters[1] = Fighter{};
    StartFighting();
    gScene = SCENE_BATTLE;
    gFade = 0;
    gSceneEntryPoints[SCENE_SELECT] = {SelectDoesNothing, SelectDoesNothing, SelectDoesNothing,
                                       SelectDoesNothing};
    gLastFrameTime = kit::timeGetTime();
    Battle run;
    run.frames.resize(1);
    for (int frame = 1; frame <= 400 && gScene == SCENE_BATTLE; ++frame) {
      for (int p = 0; p < 2; ++p) {
        if (lifeGone[p] != frame) continue;
        gFighters[p].stocks = stocks[p];
        gFighters[p].prevLife = gFighters[p].life;
        gFighters[p].life = 0.0f;
      }
      kt::ClearSoundLog();
      kt::AdvanceClock(17);
      RunFrame();
      Seen seen{gKoTimer, gFade, gScene, {}};
      for (const auto& call : kt::SoundLog()) {
        for (int p = 0; p < 2; ++p)
          if (call.handle == VoiceHandle(p, 21)) seen.winnerCalls.push_back(p);
      }
      if (run.koFrame == 0 && gKoTimer > 0) run.koFrame = frame;
      run.frames.push_back(seen);
      for (int p = 0; p < 2; ++p) {
        run.downCounter[p] = gFighters[p].downCounter;
        run.life[p] = gFighters[p].life;
      }
    }
    EXPECT_EQ(gScene, SCENE_SELECT);
    return run;
  }
};

TEST_F(KoWinnerTest, WinnerIsTheFighterThatKeptAStock) {
  // The plain KO: player 1 loses its last stock in frame 1, player 0 stands.
  const Battle plain = Play({0, 1}, {2, 0});
  ASSERT_EQ(plain.koFrame, 1);

  struct Case {
    const char* name;
    int lifeGone[2];
    int stocks[2];
    int winner;
  };
  const Case cases[] = {
      {"player 1 out in the update player 0 loses a stock", {1, 1}, {1, 0}, 0},
      {"player 1 out four frames after player 0 lost a stock", {1, 5}, {1, 0}, 0},
      {"player 0 out four frames after player 1 lost a stock", {5, 1}, {0, 1}, 1},
      // Both out together: player 0 wins only with life left, as ever.
      {"both out in one update", {1, 1}, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Battle run = Play(c.lifeGone, c.stocks);
    ASSERT_GT(run.koFrame, 0);

    // The sequence runs frame for frame as the plain KO's, from its start
    // to the switch to character select, with one winner's call.
    const int offset = run.koFrame - plain.koFrame;
    ASSERT_EQ(run.frames.size(), plain.frames.size() + offset);
    int reached202 = 0;
    for (size_t f = run.koFrame; f < run.frames.size(); ++f) {
      std::vector<int> calls = plain.frames[f - offset].winnerCalls;
      if (!calls.empty()) {
        reached202 = static_cast<int>(f);
        calls = {c.winner};
      }
      const Seen expected{plain.frames[f - offset].ko, plain.frames[f - offset].fade,
                          plain.frames[f - offset].scene, calls};
      ASSERT_EQ(run.frames[f], expected) << "frame " << f;
    }
    ASSERT_GT(reached202, 0);
    EXPECT_GT(run.frames[reached202].ko, 201) << "the call comes as the timer reaches 202";
    EXPECT_LT(run.frames[reached202 - 1].ko, 202);
    for (int f = 1; f < run.koFrame; ++f) EXPECT_TRUE(run.frames[f].winnerCalls.empty()) << f;

    // Both lie to the end, held short of the refill and the stand-up.
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(run.downCounter[p], 27) << "player " << p;
      EXPECT_LE(run.life[p], 0.0f) << "player " << p;
    }
  }
}

}  // namespace
