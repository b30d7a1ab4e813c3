// Start-up, the settings files, the main loop and shut-down.
#include <algorithm>

#include "app/fps.h"
#include "app/input.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

using kit::testing::CallLog;

// Position of the first logged call starting with prefix, or -1.
int CallIndex(const std::string& prefix) {
  // A prefix match: rfind at position 0 finds the prefix only at the start of an entry, so
  // "SetScreenMode" matches a call with any arguments, and the index lets tests compare the order
  // of calls.
  const auto& log = CallLog();
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  return -1;
}

// Counts the frames shown so far, as Present entries in the draw log.
int Presents() {
  const auto& log = kit::testing::DrawLog();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [](const auto& call) {
    return call.kind == kit::testing::DrawKind::Present;
  }));
}

// Writes each value as four little-endian bytes, the layout the settings files are read in:
// Ints({1, 1}) gives 01 00 00 00 01 00 00 00.
std::vector<uint8_t> Ints(std::initializer_list<uint32_t> values) {
  std::vector<uint8_t> out;
  for (uint32_t v : values)
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return out;
}

// The kit is not started here, since these tests run WinMain or StartGame, which start it
// themselves, or start it explicitly.
class ShellTest : public AppTest {};

// game.dat holds two int32 values, a windowed flag and then a colour flag. A missing file gives
// full screen at 16 bits, and a non-zero colour flag picks 32 bits.
TEST_F(ShellTest, GameDatChoosesScreenModeAndWindow) {
  struct Case {
    const char* name;
    bool present;
    std::vector<uint8_t> bytes;
    const char* screenMode;
    bool windowed;
  };
  const Case cases[] = {
      {"missing", false, {}, "SetScreenMode(640,480,16,-1)", false},
      {"windowed 32-bit", true, Ints({1, 1}), "SetScreenMode(640,480,32,-1)", true},
      {"full screen 16-bit", true, Ints({0, 0}), "SetScreenMode(640,480,16,-1)", false},
      // Only the leading bytes a short file has are replaced.
      {"short, flag only", true, {2}, "SetScreenMode(640,480,16,-1)", true},
      {"short, colour byte", true, {0, 0, 0, 0, 1}, "SetScreenMode(640,480,32,-1)", false},
      // A colour flag of 0x100 is non-zero.
      {"colour in second byte", true, {0, 0, 0, 0, 0, 1}, "SetScreenMode(640,480,32,-1)", false},
      {"bytes beyond 8 ignored", true, Ints({0, 0, 1, 1}), "SetScreenMode(640,480,16,-1)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh headless kit over the test's file root, with no game.dat left
    // over from the case before.
    kit::testing::ResetKit();
    kit::testing::UseHeadless(true);
    kit::testing::SetFileRoot(root_.string());
    std::filesystem::remove(root_ / "game.dat");
    if (c.present) WriteGameFile("game.dat", c.bytes);
    // The settings are all read before the kit starts; a failed start ends
    // the run right there.
    kit::testing::FailNextInitialize();
    // WinMain returns -1 right after the failed InitializeKit, so the log holds only the settings
    // calls and the kit start.
    EXPECT_EQ(-1, WinMain());
    EXPECT_EQ(0, CallIndex("SetWindowTitle"));
    EXPECT_GE(CallIndex(c.screenMode), 0);
    // A flag byte of 2 counts as windowed just as 1 does.
    EXPECT_EQ(c.windowed, CallIndex("ChangeWindowMode(1)") >= 0);
    EXPECT_LT(CallIndex("SetScreenMode"), CallIndex("SetLogFileEnabled(0)"));
    EXPECT_LT(CallIndex("SetLogFileEnabled(0)"), CallIndex("InitializeKit"));
  }
}

TEST_F(ShellTest, FailedKitStartReturnsMinusOneAndCallsNothingElse) {
  UseRecordingScenes();
  kit::testing::FailNextInitialize();
  EXPECT_EQ(-1, WinMain());
  // InitializeKit is the last logged call: no scene hook runs and ShutdownKit is never called.
  EXPECT_EQ(static_cast<int>(CallLog().size()) - 1, CallIndex("InitializeKit"));
  EXPECT_TRUE(gSceneEvents.empty());
  EXPECT_EQ(-1, CallIndex("ShutdownKit"));
}

// Escape is held from the start, yet the loop runs the first title frame to its end, shows it once
// and returns 0.
TEST_F(ShellTest, StartUpOrderThenEscapeFinishesTheFrameAndExitsZero) {
  UseRecordingScenes();
  kit::testing::SetTimeValue(123456);
  kit::testing::EnableDrawLog(true);
  // The hook runs mid-frame; releasing Escape there still leaves the quit request in force for the
  // end of the frame.
  gAfterUpdate[SCENE_TITLE] = [] {
    // The frame is still running: cleared, not yet shown.
    EXPECT_EQ(0, Presents());
    kit::testing::SetEscapeHeld(false);
  };
  kit::testing::SetEscapeHeld(true);
  EXPECT_EQ(0, WinMain());

  const std::vector<std::string> expectedEvents = {"init 3", "images 3", "sounds 3", "update 3"};
  EXPECT_EQ(expectedEvents, gSceneEvents);
  EXPECT_EQ(1, Presents());
  EXPECT_EQ(1, gQuitRequested);
  // The random seed is the kit's time value at start-up.
  EXPECT_EQ(123456u, kit::testing::LastSeed());

  const char* order[] = {"InitializeKit", "SetColorKey(0,255,0)", "SetDrawTarget(-2)",
                         "ShutdownKit"};
  // Each step must be logged and come before the next one in the list.
  for (size_t i = 1; i < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_GE(CallIndex(order[i - 1]), 0);
    EXPECT_LT(CallIndex(order[i - 1]), CallIndex(order[i]));
  }
}

// The close request ends the loop before any frame: the start-up hooks run, no update does, and
// the kit is still shut down.
TEST_F(ShellTest, WindowCloseEndsTheLoopWithExitZero) {
  UseRecordingScenes();
  kit::testing::RequestWindowClose();
  EXPECT_EQ(0, WinMain());
  const std::vector<std::string> hooksOnly = {"init 3", "images 3", "sounds 3"};
  EXPECT_EQ(hooksOnly, gSceneEvents);
  EXPECT_GE(CallIndex("ShutdownKit"), 0);
}

TEST_F(ShellTest, LoopRunsOneFramePer17MsWhateverTheClockAtStart) {
  // A clock past 2^31 ms at start-up, and one just before the wrap.
  for (uint32_t start : {1000u, 0x80000000u, 0xFFFFFFF0u}) {
    SCOPED_TRACE(start);
    kit::testing::ResetKit();
    kit::testing::UseHeadless(true);
    kit::testing::SetFileRoot(root_.string());
    kit::testing::UseManualClock(start);
    gQuitRequested = 0;
    gSceneEvents.clear();
    UseRecordingScenes();
    std::vector<uint32_t> frameTimes;
    // Each update logs the frame's clock, moves the clock on by exactly one 17 ms interval and
    // asks to quit after the third frame.
    gAfterUpdate[SCENE_TITLE] = [&frameTimes] {
      frameTimes.push_back(gFrameNow);
      if (frameTimes.size() == 3) gQuitRequested = 1;
      kit::testing::AdvanceClock(17);
    };
    EXPECT_EQ(0, WinMain());
    // The first frame is due at once (the kit may idle in its message pump
    // for at most one frame interval before it); the next ones 17 ms apart.
    ASSERT_EQ(3u, frameTimes.size());
    EXPECT_LE(frameTimes[0] - start, 17u);
    EXPECT_EQ(17u, frameTimes[1] - frameTimes[0]);
    EXPECT_EQ(17u, frameTimes[2] - frameTimes[1]);
  }
}

TEST_F(ShellTest, StartGameTakesTheProgramsStepsInOrder) {
  // A clock past 2^31 ms: the first frame is still due at once.
  const uint32_t start = 0x80000005u;
  kit::testing::UseManualClock(start);
  kit::testing::SetTimeValue(4242);
  // A windowed 32-bit game.dat and an all-zero config.dat.
  WriteGameFile("game.dat", Ints({1, 1}));
  WriteGameFile("config.dat", std::vector<uint8_t>(64, 0));
  UseRecordingScenes();
  gScene = SCENE_BATTLE;
  // Set to the clock beforehand, so the checks below show that StartGame rewrites both.
  gLastFrameTime = gFpsLastTime = start;

  EXPECT_EQ(0, StartGame());

  const std::vector<std::string> calls = {
      "SetWindowTitle(ドルメク格ゲー)", "SetScreenMode(640,480,32,-1)", "ChangeWindowMode(1)",
      "SetLogFileEnabled(0)",         "InitializeKit",                "SetColorKey(0,255,0)",
      "SetDrawTarget(-2)"};
  // The exact call log: the settings, the kit start, the colour key and the draw target, and
  // nothing from the loop, not even ShutdownKit.
  EXPECT_EQ(calls, CallLog());
  const auto& files = kit::testing::FileLog();
  ASSERT_GE(files.size(), 2u);
  EXPECT_EQ("game.dat", files[0].path);
  EXPECT_EQ("config.dat", files[1].path);
  EXPECT_EQ(0, gButtonMasks[0][0]);  // "config.dat" was laid over the masks
  EXPECT_EQ(4242u, kit::testing::LastSeed());
  // The start-up moves from the battle to the title and runs its three hooks.
  EXPECT_EQ(SCENE_TITLE, gScene);
  const std::vector<std::string> hooks = {"init 3", "images 3", "sounds 3"};
  EXPECT_EQ(hooks, gSceneEvents);
  // The frame time is set 17 ms back, so the gate, which needs more than 16 ms, opens on the first
  // pass: 0x80000005 - 17 = 0x7FFFFFF4. The counter's time is 1001 ms back, so the first counter
  // update closes a window.
  EXPECT_EQ(start - 17, gLastFrameTime);
  EXPECT_EQ(start - 1001, gFpsLastTime);
}

// The start-up the tests and benchmarks call is all WinMain does before its
// loop: a step added to WinMain alone would start the game differently there.
TEST_F(ShellTest, StartGameIsWinMainUpToItsLoop) {
  // Everything the start-up can change: kit calls, files read, scene hooks, the seed, the scene,
  // the display settings and both frame times.
  struct Trace {
    std::vector<std::string> calls;
    std::vector<std::string> files;
    std::vector<std::string> sceneEvents;
    unsigned int seed;
    int32_t scene;
    int32_t display[2];
    uint32_t lastFrameTime;
    uint32_t fpsLastTime;
  };
  WriteGameFile("game.dat", Ints({1, 1}));
  // Both runs get the same fresh kit, clock, time value and files, and the globals are preset
  // alike, so any difference between the traces comes from the run itself.
  auto trace = [this](int (*run)()) {
    kit::testing::ResetKit();
    kit::testing::UseHeadless(true);
    kit::testing::UseManualClock(5000);
    kit::testing::SetTimeValue(77);
    kit::testing::SetFileRoot(root_.string());
    kit::testing::RequestWindowClose();  // WinMain's loop ends before a frame
    gSceneEvents.clear();
    gScene = SCENE_BATTLE;
    gDisplaySettings[0] = gDisplaySettings[1] = 5;
    gLastFrameTime = gFpsLastTime = 0;
    EXPECT_EQ(0, run());
    Trace t{CallLog(), {}, gSceneEvents, kit::testing::LastSeed(), gScene,
            {gDisplaySettings[0], gDisplaySettings[1]}, gLastFrameTime, gFpsLastTime};
    for (const auto& f : kit::testing::FileLog()) t.files.push_back(f.path);
    return t;
  };
  UseRecordingScenes();
  Trace program = trace(WinMain);
  Trace started = trace(StartGame);

  ASSERT_FALSE(program.calls.empty());
  // ShutdownKit is WinMain's one extra call, made last; without it the two logs must match
  // exactly.
  EXPECT_EQ("ShutdownKit", program.calls.back());
  program.calls.pop_back();
  EXPECT_EQ(program.calls, started.calls);
  EXPECT_EQ(program.files, started.files);
  EXPECT_EQ(program.sceneEvents, started.sceneEvents);
  EXPECT_EQ(program.seed, started.seed);
  EXPECT_EQ(program.scene, started.scene);
  EXPECT_EQ(program.display[0], started.display[0]);
  EXPECT_EQ(program.display[1], started.display[1]);
  EXPECT_EQ(program.lastFrameTime, started.lastFrameTime);
  EXPECT_EQ(program.fpsLastTime, started.fpsLastTime);
}

// config.dat is read as 16 int32 values, eight masks for player 0 and then eight for player 1; a
// missing file leaves the defaults 16 << b.
TEST_F(ShellTest, ConfigDatOverlaysTheDefaultMasks) {
  struct Case {
    const char* name;
    bool present;
    std::vector<uint8_t> bytes;
    int32_t player0[8];
    int32_t player1[8];
  };
  // Of the 17 bytes, the first 16 set player 0's buttons 0 to 3 to -1, and the seventeenth
  // replaces only the low byte of button 4, giving 0x107.
  std::vector<uint8_t> shortFile(17, 0xFF);
  shortFile[16] = 0x07;  // the low byte of player 0's button 4 (default 0x100)
  std::vector<uint8_t> longFile(70, 0);
  longFile[64] = 0xFF;
  const Case cases[] = {
      {"missing", false, {}, {16, 32, 64, 128, 256, 512, 1024, 2048},
       {16, 32, 64, 128, 256, 512, 1024, 2048}},
      {"64 zero bytes", true, std::vector<uint8_t>(64, 0), {}, {}},
      {"short: partly read int32 keeps high bytes", true, shortFile, {-1, -1, -1, -1, 0x107, 512, 1024, 2048},
       {16, 32, 64, 128, 256, 512, 1024, 2048}},
      {"bytes beyond 64 ignored", true, longFile, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(root_ / "config.dat");
    if (c.present) WriteGameFile("config.dat", c.bytes);
    // 0x5A5A in every mask shows that ReadButtonMasks restores the defaults before laying the file
    // over them.
    for (auto& row : gButtonMasks)
      for (int32_t& mask : row) mask = 0x5A5A;
    ReadButtonMasks();
    for (int b = 0; b < 8; ++b) {
      EXPECT_EQ(c.player0[b], gButtonMasks[0][b]) << "button " << b;
      EXPECT_EQ(c.player1[b], gButtonMasks[1][b]) << "button " << b;
    }
  }
}

// With every mask 0, buttons 0 to 5 never read as pressed, while buttons 6 and 7, which do not go
// through the masks, still follow their keys.
TEST_F(ShellTest, ZeroMasksLeaveOnlyButtonsSixAndSevenAlive) {
  WriteGameFile("config.dat", std::vector<uint8_t>(64, 0));
  ReadButtonMasks();
  StartKit();
  kit::testing::SetKeyboardBits(0xFFF0);
  kit::testing::SetJoypadBits(2, 0xFFF0);
  // Clearing the draw target takes the key snapshot that ReadPlayerInputs reads.
  kit::ClearDrawTarget();
  ReadPlayerInputs();
  for (int p = 0; p < 2; ++p)
    for (int b = 0; b < 8; ++b) EXPECT_EQ(b >= 6 ? 1 : 0, gPlayerInput[p].buttons[b]);
}

}  // namespace
