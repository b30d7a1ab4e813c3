// Pictures decoded by the worker threads: every texel as the decode inside
// the creation call gives it, the frame loop's pump putting them on the
// renderer, and releases and shut-downs while they are still decoding.

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "fixtures.h"
#include "platform/kit_internal.h"

namespace kit_test {
namespace {

namespace kt = kit::testing;

// One creation call: a picture, maybe a mask, maybe cut into cells.
struct Creation {
  Bytes image;
  Bytes mask;
  bool hasMask = false;
  bool alphaFlag = false;
  int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0, count = 0;  // 0: whole
};

// Pictures of every kind the loaders make: the three formats, grey and RGB
// masks, file alpha with the flag on and off, sheets, and the key green
// sprinkled through them.
std::vector<Creation> ManyCreations() {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto noise = [&](int w, int h, bool alpha) {
    Picture p = Solid(w, h, BLACK);
    for (uint32_t& px : p.pixels) {
      px = pick(4) == 0 ? GREEN : (0xFF000000 | (rng() & 0xFFFFFF));
      if (alpha) px = (px & 0xFFFFFF) | (static_cast<uint32_t>(pick(256)) << 24);
    }
    return p;
  };
  std::vector<Creation> out;
  for (int i = 0; i < 72; ++i) {
    Creation c;
    const int w = 1 + pick(160), h = 1 + pick(120);
    switch (i % 4) {
      case 0: c.image = EncodePng(noise(w, h, false), false); break;
      case 1: c.image = EncodePng(noise(w, h, true), true); break;
      case 2: c.image = EncodeJpeg(noise(w, h, false), 90); break;
      default: c.image = EncodeBmp(noise(w, h, false)); break;
    }
    c.alphaFlag = pick(2) == 0;
    switch (i % 3) {
      case 0: break;
      case 1: c.hasMask = true, c.mask = EncodeGreyPng(noise(w, h, false), pick(2) ? 8 : 16); break;
      default: c.hasMask = true, c.mask = EncodePng(noise(w, h, false), false); break;
    }
    if (i % 5 < 2 && w >= 4 && h >= 4) {
      c.cellWidth = 1 + pick(w / 2);
      c.cellHeight = 1 + pick(h / 2);
      c.columns = w / c.cellWidth;
      c.rows = h / c.cellHeight;
      c.count = c.columns * c.rows + pick(3);  // may run below the sheet
    }
    out.push_back(std::move(c));
  }
  return out;
}

// Creates every picture and returns the texels of each handle it gave (in
// reverse order of creation, so that pictures are drawn while others are
// still queued or decoding).
std::vector<std::vector<uint32_t>> CreateAndRead(const std::vector<Creation>& creations,
                                                 std::vector<int>* results) {
  std::vector<int> handles;
  for (const Creation& c : creations) {
    kit::SetGraphAlphaFlag(c.alphaFlag);
    const void* mask = c.hasMask ? c.mask.data() : nullptr;
    const int maskSize = static_cast<int>(c.mask.size());
    if (c.count == 0) {
      const int h = kit::CreateGraphFromImageData(c.image.data(), int(c.image.size()), mask,
                                                  maskSize, 1, 0);
      results->push_back(h);
      handles.push_back(h);
    } else {
      std::vector<int> cells(static_cast<size_t>(c.count), 0);
      results->push_back(kit::CreateDivGraphsFromImageData(
          c.image.data(), int(c.image.size()), c.count, c.columns, c.rows, c.cellWidth,
          c.cellHeight, cells.data(), 1, 0, mask, maskSize));
      handles.insert(handles.end(), cells.begin(), cells.end());
    }
  }
  kit::SetGraphAlphaFlag(0);
  results->insert(results->end(), handles.begin(), handles.end());
  std::vector<std::vector<uint32_t>> texels(handles.size());
  for (size_t k = handles.size(); k-- > 0;) texels[k] = kt::ReadImagePixels(handles[k]);
  return texels;
}

class ImageThreadsTest : public KitTest {};

TEST_F(ImageThreadsTest, EveryTexelAsTheDecodeInTheCreationCallGivesIt) {
  const std::vector<Creation> creations = ManyCreations();
  kt::SetImageDecodeThreads(0);
  std::vector<int> syncResults;
  const auto sync = CreateAndRead(creations, &syncResults);
  int pictures = 0;
  for (const auto& t : sync) pictures += t.empty() ? 0 : 1;
  ASSERT_GT(pictures, 150) << "the set must hold many pictures";

  kt::ResetKit();
  kt::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  kit::SetColorKey(0, 255, 0);
  kt::SetImageDecodeThreads(4);
  std::vector<int> threadResults;
  const auto threaded = CreateAndRead(creations, &threadResults);
  // Handles differ between the runs only by value: -1 and 0 must match.
  ASSERT_EQ(threadResults.size(), syncResults.size());
  for (size_t k = 0; k < syncResults.size(); ++k)
    EXPECT_EQ(threadResults[k] > 0, syncResults[k] > 0) << "result " << k;
  ASSERT_EQ(threaded.size(), sync.size());
  for (size_t k = 0; k < sync.size(); ++k) EXPECT_EQ(threaded[k], sync[k]) << "picture " << k;
  EXPECT_EQ(kt::PendingImageCount(), 0);
}

TEST_F(ImageThreadsTest, PumpPutsFinishedPicturesOnTheRenderer) {
  kt::UseManualClock(5000);
  kt::EnableFrameWait(false);
  kt::SetImageDecodeThreads(2);
  Bytes png = EncodePng(Solid(64, 48, RED), false);
  int cells[12];
  ASSERT_EQ(kit::CreateDivGraphsFromImageData(png.data(), int(png.size()), 12, 4, 3, 16, 16, cells,
                                              1, 0, nullptr, 0),
            0);
  EXPECT_EQ(kt::PendingImageCount(), 12);
  // A frame has started, the next is due 17 ms later: the gap is free.
  kit::timeGetTime();
  kit::ClearDrawTarget();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (kt::PendingImageCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
    ASSERT_EQ(kit::PumpWindowMessages(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(kt::PendingImageCount(), 0) << "uploaded without being drawn";
  // Once the frame is nearly due the pump leaves finished pictures alone.
  const int more = kit::CreateGraphFromImageData(png.data(), int(png.size()), nullptr, 0, 1, 0);
  kt::AdvanceClock(16);
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(kit::PumpWindowMessages(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(kt::PendingImageCount(), 1);
  EXPECT_EQ(kt::ReadImagePixels(more), std::vector<uint32_t>(64 * 48, RED));
  EXPECT_EQ(kt::PendingImageCount(), 0);
}

// Whether a picture is opaque everywhere decides, at the present, whether a
// clear under it can be left out; asked before the picture's texture was
// made, the answer waits for its decoding like a draw does.
TEST_F(ImageThreadsTest, OpacityIsKnownBeforeThePictureIsOnTheRenderer) {
  kt::SetImageDecodeThreads(2);
  const Bytes opaque = EncodePng(Solid(64, 48, RED), false);
  Picture holed = Solid(64, 48, RED);
  holed.pixels[100] = GREEN;  // the colour key: one clear texel
  const Bytes keyed = EncodePng(holed, false);
  const int a = kit::CreateGraphFromImageData(opaque.data(), int(opaque.size()), nullptr, 0, 1, 0);
  const int b = kit::CreateGraphFromImageData(keyed.data(), int(keyed.size()), nullptr, 0, 1, 0);
  ASSERT_EQ(kt::PendingImageCount(), 2);
  EXPECT_TRUE(kit::internal::ImageOpaque(a));
  EXPECT_FALSE(kit::internal::ImageOpaque(b));
  EXPECT_EQ(kt::PendingImageCount(), 0);
}

TEST_F(ImageThreadsTest, ReleaseAndShutDownWhilePicturesAreDecoding) {
  kt::SetImageDecodeThreads(3);
  Picture big = Solid(400, 300, BLACK);
  std::mt19937 rng(5);
  for (uint32_t& p : big.pixels) p = 0xFF000000 | (rng() & 0xFFFFFF);
  const Bytes png = EncodePng(big, false);
  auto create = [&] {
    return kit::CreateGraphFromImageData(png.data(), int(png.size()), png.data(), int(png.size()),
                                         1, 0);
  };
  struct Case {
    const char* name;
    void (*release)(const std::vector<int>&);
  } cases[] = {
      {"each released", [](const std::vector<int>& h) {
         for (int handle : h) EXPECT_EQ(kit::ReleaseGraph(handle, 0), 0);
       }},
      {"all released", [](const std::vector<int>&) { kit::ReleaseAllGraphs(0); }},
      {"shut down", [](const std::vector<int>&) { kit::ShutdownKit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (kit::PumpWindowMessages() == -1) {  // started again after a shut-down
      kt::ResetKit();
      kt::UseHeadless(true);
      kt::SetImageDecodeThreads(3);
      ASSERT_EQ(kit::InitializeKit(), 0);
    }
    std::vector<int> handles;
    for (int i = 0; i < 24; ++i) handles.push_back(create());
    for (int handle : handles) ASSERT_GT(handle, 0);
    c.release(handles);
    EXPECT_EQ(kt::LiveImageCount(), 0);
    EXPECT_EQ(kt::PendingImageCount(), 0);
    for (int handle : handles) EXPECT_EQ(kit::DrawExtendGraph(0, 0, 8, 8, handle, 1), -1);
  }
  // The kit works as before afterwards.
  kt::ResetKit();
  kt::UseHeadless(true);
  ASSERT_EQ(kit::InitializeKit(), 0);
  const int again = create();
  const std::vector<uint32_t> texels = kt::ReadImagePixels(again);
  ASSERT_EQ(texels.size(), big.pixels.size());
  EXPECT_EQ(texels[0] & 0xFFFFFF, big.pixels[0] & 0xFFFFFF);
}

// A program that ends with pictures still decoding and without shutting
// the kit down (std::exit from anywhere) ends normally: its workers are
// joined, not abandoned.
TEST_F(ImageThreadsTest, ExitWithoutShutDownWhilePicturesAreDecoding) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        kt::SetImageDecodeThreads(3);
        Picture big = Solid(400, 300, BLACK);
        const Bytes png = EncodePng(big, false);
        for (int i = 0; i < 16; ++i)
          kit::CreateGraphFromImageData(png.data(), int(png.size()), nullptr, 0, 1, 0);
        std::exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace kit_test
