// Player input, Escape and the frame counter.
#include <array>

#include "app/fps.h"
#include "app/input.h"
#include "app/shell.h"
#include "app_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

class InputTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    StartKit();
  }
  void Read(int keyboardBits, int pad2Bits) {
    kit::testing::SetKeyboardBits(keyboardBits);
    kit::testing::SetJoypadBits(2, pad2Bits);
    kit::ClearDrawTarget();
    ReadPlayerInputs();
  }
};

TEST_F(InputTest, DirectionsDownAndRightWin) {
  using namespace kit;
  struct Case {
    int bits;
    int32_t horizontal, vertical;
  };
  const Case cases[] = {
      {0, 0, 0},
      {PAD_UP, 0, 1},
      {PAD_DOWN, 0, -1},
      {PAD_UP | PAD_DOWN, 0, -1},
      {PAD_LEFT, -1, 0},
      {PAD_RIGHT, 1, 0},
      {PAD_LEFT | PAD_RIGHT, 1, 0},
      {PAD_LEFT | PAD_RIGHT | PAD_UP | PAD_DOWN, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    // Player 0 from the keyboard, player 1 from the second pad.
    Read(c.bits, c.bits);
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(c.horizontal, gPlayerInput[p].horizontal);
      EXPECT_EQ(c.vertical, gPlayerInput[p].vertical);
    }
    Read(c.bits, 0);
    EXPECT_EQ(0, gPlayerInput[1].horizontal);
    EXPECT_EQ(0, gPlayerInput[1].vertical);
  }
}

TEST_F(InputTest, ButtonsFollowTheirMasks) {
  // Player 0's buttons 0 and 1 swapped, button 2 on two bits, button 3 dead;
  // masks 6 and 7 from the file are never used.
  const int32_t player0[8] = {32, 16, 64 | 4096, 0, 256, 512, 16, 16};
  for (int b = 0; b < 8; ++b) gButtonMasks[0][b] = player0[b];
  struct Case {
    int bits;
    int32_t buttons[8];
  };
  const Case cases[] = {
      {16, {0, 1, 0, 0, 0, 0, 0, 0}},
      {32, {1, 0, 0, 0, 0, 0, 0, 0}},
      {4096, {0, 0, 1, 0, 0, 0, 0, 0}},
      {128, {0, 0, 0, 0, 0, 0, 0, 0}},
      {1024 | 2048, {0, 0, 0, 0, 0, 0, 1, 1}},
      {0xFFF0, {1, 1, 1, 0, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    Read(c.bits, c.bits);
    for (int b = 0; b < 8; ++b) {
      EXPECT_EQ(c.buttons[b], gPlayerInput[0].buttons[b]) << "player 0 button " << b;
      // Player 1 keeps the default masks.
      EXPECT_EQ((c.bits & (16 << b)) ? 1 : 0, gPlayerInput[1].buttons[b]) << "player 1 button " << b;
    }
  }
}

TEST_F(InputTest, PreviousStateBelongsToTheConsumers) {
  for (int p = 0; p < 2; ++p) {
    gPrevHorizontal[p] = 7;
    gPrevVertical[p] = 7;
    for (int32_t& b : gPrevButtons[p]) b = 7;
  }
  Read(0xFFFF, 0xFFFF);
  Read(0, 0);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(7, gPrevHorizontal[p]);
    EXPECT_EQ(7, gPrevVertical[p]);
    for (int32_t b : gPrevButtons[p]) EXPECT_EQ(7, b);
  }
}

TEST_F(InputTest, EscapeRequestsQuitAndNothingClearsIt) {
  ReadSystemKeys();
  EXPECT_EQ(0, gQuitRequested);
  // Keys are taken into the frame's snapshot when the frame clears.
  kit::testing::SetEscapeHeld(true);
  kit::ClearDrawTarget();
  ReadSystemKeys();
  EXPECT_EQ(1, gQuitRequested);
  kit::testing::SetEscapeHeld(false);
  kit::ClearDrawTarget();
  ReadSystemKeys();
  EXPECT_EQ(1, gQuitRequested);
}

class FpsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Ten distinct digit images from a sheet of ten cells.
    std::vector<uint8_t> sheet = MakeBmp(80, 6, 255, 255, 255);
    ASSERT_EQ(0, kit::CreateDivGraphsFromImageData(sheet.data(), static_cast<int>(sheet.size()),
                                                   10, 10, 1, 8, 6, gFpsDigitImages, 1, 0,
                                                   nullptr, 0));
    kit::testing::ClearDrawLog();
  }
  // The two digits drawn by the last update: ones, then tens.
  void ExpectDigits(int tens, int ones) {
    const auto& log = kit::testing::DrawLog();
    ASSERT_GE(log.size(), 2u);
    const auto& onesCall = log[log.size() - 2];
    const auto& tensCall = log[log.size() - 1];
    EXPECT_EQ(gFpsDigitImages[ones], onesCall.graph);
    EXPECT_EQ((std::array<int, 4>{320, 0, 336, 16}),
              (std::array<int, 4>{onesCall.x[0], onesCall.y[0], onesCall.x[1], onesCall.y[1]}));
    EXPECT_EQ(gFpsDigitImages[tens], tensCall.graph);
    EXPECT_EQ((std::array<int, 4>{304, 0, 320, 16}),
              (std::array<int, 4>{tensCall.x[0], tensCall.y[0], tensCall.x[1], tensCall.y[1]}));
    EXPECT_EQ(1, onesCall.trans);
    EXPECT_EQ(1, tensCall.trans);
  }
};

TEST_F(FpsTest, FirstUpdateClosesAWindowThenEachWindowShowsItsCount) {
  // As the start-up leaves it: the first update of a battle closes a window.
  gFpsLastTime = 1000 - 1001;
  kit::testing::SetClock(1000);
  DrawFpsCounter();
  ExpectDigits(0, 1);
  // 58 more frames 17 ms apart: the window is not over at exactly 1000 ms.
  uint32_t now = 1000;
  for (int i = 0; i < 58; ++i) {
    now += 17;
    kit::testing::SetClock(now);
    DrawFpsCounter();
    ExpectDigits(0, 1);
  }
  kit::testing::SetClock(2000);
  DrawFpsCounter();
  ExpectDigits(0, 1);
  kit::testing::SetClock(2001);
  DrawFpsCounter();
  ExpectDigits(6, 0);
  EXPECT_EQ(0, gFpsFrameCount);
  EXPECT_EQ(2001u, gFpsLastTime);
}

TEST_F(FpsTest, OnlyTheLastTwoDigitsShow) {
  gFpsFrameCount = 104;
  gFpsLastTime = 0;
  kit::testing::SetClock(5000);
  DrawFpsCounter();
  ExpectDigits(0, 5);
}

TEST_F(FpsTest, WindowOverTheClockWrap) {
  gFpsLastTime = 0xFFFFFF00u;
  gFpsFrameCount = 41;
  kit::testing::SetClock(0x000002E8u);  // 1000 ms later: still open
  DrawFpsCounter();
  EXPECT_EQ(42, gFpsFrameCount);
  kit::testing::SetClock(0x000002E9u);
  DrawFpsCounter();
  ExpectDigits(4, 3);
}

}  // namespace
