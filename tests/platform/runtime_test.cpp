// The clock, the pump's wait before a due frame, and the C runtime
// stand-ins.
#include <cstdio>

#include "fixtures.h"
#include "platform/kit_internal.h"

namespace kit_test {
namespace {

TEST(ClockTest, ManualClockWrapsAt32Bits) {
  kit::testing::ResetKit();
  kit::testing::UseManualClock(0xFFFFFFF0u);
  EXPECT_EQ(kit::timeGetTime(), 0xFFFFFFF0u);
  kit::testing::AdvanceClock(0x20);
  EXPECT_EQ(kit::timeGetTime(), 0x10u);
  kit::testing::SetClock(5);
  EXPECT_EQ(kit::timeGetTime(), 5u);
  kit::testing::ResetKit();
  uint32_t a = kit::timeGetTime();
  uint32_t b = kit::timeGetTime();
  EXPECT_LE(b - a, 1000u) << "the real clock runs forward from the kit's start";
}

struct Frames {
  std::vector<uint32_t> starts;
  int passes = 0;
};

// The game's loop on the manual clock: every pass costs 1 ms of polling,
// every frame its given amount of work.
Frames RunLoop(bool wait, const std::vector<uint32_t>& work) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::testing::UseManualClock(1000);
  kit::testing::EnableFrameWait(wait);
  EXPECT_EQ(kit::InitializeKit(), 0);
  Frames frames;
  uint32_t last = 0;
  while (frames.starts.size() < work.size() && frames.passes < 100000) {
    ++frames.passes;
    EXPECT_EQ(kit::PumpWindowMessages(), 0);
    uint32_t now = kit::timeGetTime();
    if (static_cast<int32_t>(now - last) <= 16) {
      kit::testing::AdvanceClock(1);
      continue;
    }
    kit::ClearDrawTarget();
    frames.starts.push_back(now);
    last = now;
    kit::testing::AdvanceClock(work[frames.starts.size() - 1]);
    kit::PresentDrawScreen();
  }
  kit::testing::ResetKit();
  return frames;
}

// The wait inside the pump removes polls, never moves a frame start.
TEST(ClockTest, WaitBeforeAFrameKeepsFrameStarts) {
  std::vector<uint32_t> work = {0, 1, 2, 5, 14, 15, 16, 17, 18, 30, 3, 0, 40, 1, 16, 2};
  Frames busy = RunLoop(false, work);
  Frames waiting = RunLoop(true, work);
  EXPECT_EQ(busy.starts, waiting.starts);
  EXPECT_LT(waiting.passes, busy.passes / 2) << "the wait replaced most polls";
  ASSERT_GE(busy.starts.size(), 3u);
  EXPECT_EQ(busy.starts[1] - busy.starts[0], 17u);
}

// Before the first frame nothing says a frame is not due yet: the pump
// returns at once wherever the clock stands, even just before it wraps.
TEST(ClockTest, NoWaitBeforeTheFirstFrame) {
  for (uint32_t start : {0u, 1000u, 0x7FFFFFF0u, 0xFFFFFFF0u}) {
    kit::testing::ResetKit();
    kit::testing::UseHeadless(true);
    kit::testing::UseManualClock(start);
    ASSERT_EQ(kit::InitializeKit(), 0);
    EXPECT_EQ(kit::PumpWindowMessages(), 0);
    EXPECT_EQ(kit::timeGetTime(), start) << "clock at start " << start;
  }
  kit::testing::ResetKit();
}

// On the real clock the pump sleeps until the frame is due: the game's gate
// passes on its first clock read after every return, and never earlier.
TEST(ClockTest, RealClockPumpReturnsWhenTheFrameIsDue) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  uint32_t last = kit::timeGetTime() - 17;
  for (int frame = 0; frame < 6; ++frame) {
    ASSERT_EQ(kit::PumpWindowMessages(), 0);
    const uint32_t now = kit::timeGetTime();
    EXPECT_GT(static_cast<int32_t>(now - last), 16) << "frame " << frame << " not due yet";
    kit::ClearDrawTarget();
    kit::PresentDrawScreen();
    last = now;
  }
  kit::testing::ResetKit();
}

// The precise sleep ends once the clock reads the asked millisecond (one
// already passed must not make it wait for the clock to come round again);
// the manual clock never sleeps.
TEST(ClockTest, SleepEndsOnTheAskedMillisecond) {
  kit::testing::ResetKit();
  for (int32_t ahead : {-5, 0, 1, 3}) {
    const uint32_t target = kit::internal::ClockNow() + static_cast<uint32_t>(ahead);
    kit::internal::SleepUntilClockReads(target);
    EXPECT_GE(static_cast<int32_t>(kit::internal::ClockNow() - target), 0) << "ahead " << ahead;
  }
  kit::testing::UseManualClock(0xFFFFFFFEu);
  kit::internal::SleepUntilClockReads(3);
  EXPECT_EQ(kit::timeGetTime(), 0xFFFFFFFEu) << "the manual clock moves only when told";
  kit::testing::ResetKit();
}

TEST(RuntimeTest, RandIsTheStandardSampleGenerator) {
  kit::testing::ResetKit();
  EXPECT_EQ(kit::rand(), 16838) << "unseeded runs as seed 1";
  kit::srand(1);
  EXPECT_EQ(kit::rand(), 16838);
  EXPECT_EQ(kit::rand(), 5758);
  EXPECT_EQ(kit::rand(), 10113);
  kit::srand(12345);
  EXPECT_EQ(kit::testing::LastSeed(), 12345u);
  uint32_t next = 12345;
  for (int i = 0; i < 1000; ++i) {
    next = next * 1103515245u + 12345u;
    int expected = static_cast<int>((next / 65536u) % 32768u);
    ASSERT_EQ(kit::rand(), expected);
    ASSERT_LE(expected, kit::RAND_MAX_VALUE);
  }
}

TEST(RuntimeTest, TimeCanBeFixed) {
  kit::testing::ResetKit();
  std::time_t real = kit::time(nullptr);
  EXPECT_GT(real, 1600000000);
  kit::testing::SetTimeValue(424242);
  std::time_t out = 0;
  EXPECT_EQ(kit::time(&out), 424242);
  EXPECT_EQ(out, 424242);
  kit::testing::ResetKit();
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

// The game's own program runs without the kit's logs, which would grow all
// session long and hash every file it loads; tests have them from the start
// and again after a reset.
class LogsTest : public KitTest {
 protected:
  // One call of each kind the logs record.
  void CallEachKind() {
    kit::SetDrawTarget(kit::DRAW_TARGET_BACK);
    MakeImage(Solid(2, 2, RED));
    std::FILE* file = kit::fopen("no such file.dat", "rb");
    if (file) std::fclose(file);
    kit::PlaySoundHandle(12345, 1, 1);
    kit::ReleaseAllSounds(0);
  }
  static size_t Entries() {
    namespace kt = kit::testing;
    return kt::CallLog().size() + kt::ImageLog().size() + kt::FileLog().size() +
           kt::SoundLog().size() + kt::SoundEventLog().size();
  }
};

TEST_F(LogsTest, KeptForTestsAndNotForTheGame) {
  CallEachKind();
  EXPECT_GE(Entries(), 5u);

  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::testing::KeepLogs(false);
  ASSERT_EQ(kit::InitializeKit(), 0);
  const size_t before = Entries();
  CallEachKind();
  EXPECT_EQ(Entries(), before);

  kit::testing::ResetKit();
  EXPECT_EQ(Entries(), 0u);
  kit::testing::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  CallEachKind();
  EXPECT_GE(Entries(), 5u) << "a reset keeps the logs again";
}

}  // namespace
}  // namespace kit_test
