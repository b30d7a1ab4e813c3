// Start-up, shut-down and the window's close.
#include <algorithm>
#include <clocale>

#include "fixtures.h"

namespace kit_test {
namespace {

// The injected fault makes this one start fail with -1 and a single stderr line containing "kit:
// "; afterwards the kit acts as not started, with pumping at -1 and an empty back buffer.
TEST(LifecycleTest, FailedStartReportsAndUndoes) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::testing::FailNextInitialize();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(kit::InitializeKit(), -1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kit: "), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(kit::PumpWindowMessages(), -1);
  EXPECT_TRUE(kit::testing::ReadBackBuffer().empty());
  EXPECT_EQ(kit::InitializeKit(), 0) << "the fault is for one start only";
  kit::testing::ResetKit();
}

// Every API call is logged with its arguments in call order, the calls before InitializeKit
// included; the back draw target is logged as -2.
TEST(LifecycleTest, CallLogRecordsTheStartUpInOrder) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::SetWindowTitle("\xE3\x83\x89\xE3\x83\xAB");
  kit::SetScreenMode(640, 480, 16, -1);
  kit::ChangeWindowMode(1);
  kit::SetLogFileEnabled(0);
  ASSERT_EQ(kit::InitializeKit(), 0);
  kit::SetColorKey(0, 255, 0);
  kit::SetDrawTarget(kit::DRAW_TARGET_BACK);
  kit::ShutdownKit();
  std::vector<std::string> expected = {"SetWindowTitle(\xE3\x83\x89\xE3\x83\xAB)",
                                       "SetScreenMode(640,480,16,-1)",
                                       "ChangeWindowMode(1)",
                                       "SetLogFileEnabled(0)",
                                       "InitializeKit",
                                       "SetColorKey(0,255,0)",
                                       "SetDrawTarget(-2)",
                                       "ShutdownKit"};
  EXPECT_EQ(kit::testing::CallLog(), expected);
  int w = 0, h = 0, bits = 0;
  kit::QueryScreenState(&w, &h, &bits);
  // The screen mode's 16 bits are still reported after ShutdownKit.
  EXPECT_EQ(bits, 16);
  kit::testing::ResetKit();
}

// The window gets its UTF-8 title through a UTF-8 character type; every
// category of the C library's locale is "C" again afterwards, so number
// formatting and parsing stay as they were.
TEST(LifecycleTest, TitleLeavesTheLocaleAtC) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::SetWindowTitle("\xE3\x83\x89\xE3\x83\xAB");
  ASSERT_EQ(kit::InitializeKit(), 0);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  // The title is also set on the window that is already open, and the locale must be "C" again
  // after that too.
  kit::SetWindowTitle("\xE3\x83\xAB");  // onto the open window
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  kit::ShutdownKit();
  kit::testing::ResetKit();
}

// After a close request every later pump returns -1, but releasing images and shutting down still
// succeed with 0.
TEST(LifecycleTest, ClosedWindowStaysClosed) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  EXPECT_EQ(kit::PumpWindowMessages(), 0);
  kit::testing::RequestWindowClose();
  EXPECT_EQ(kit::PumpWindowMessages(), -1);
  EXPECT_EQ(kit::PumpWindowMessages(), -1);
  // The game still finishes its shut-down normally.
  EXPECT_EQ(kit::ReleaseAllGraphs(0), 0);
  EXPECT_EQ(kit::ShutdownKit(), 0);
  kit::testing::ResetKit();
}

TEST(LifecycleTest, ShutdownFreesImagesAndPresentedPictureStays) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  Bytes png = EncodePng(Solid(2, 2, WHITE), false);
  int image = kit::CreateGraphFromImageData(png.data(), int(png.size()), nullptr, 0, 1, 0);
  kit::ClearDrawTarget();
  kit::DrawExtendGraph(0, 0, 640, 480, image, 1);
  kit::PresentDrawScreen();
  EXPECT_EQ(kit::testing::ReadBackBuffer()[0], WHITE)
      << "a frame that draws nothing shows the last";
  kit::ShutdownKit();
  EXPECT_EQ(kit::testing::LiveImageCount(), 0);
  // The handle no longer refers to a live image after shutdown, so drawing with it returns -1.
  EXPECT_EQ(kit::DrawExtendGraph(0, 0, 10, 10, image, 1), -1);
  kit::testing::ResetKit();
}

}  // namespace
}  // namespace kit_test
