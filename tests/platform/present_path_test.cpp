// The choice of the renderer that shows the picture: by the machine, or as
// DORUMEKU_RENDERER asks.
#include <cstdlib>

#include "fixtures.h"
#include "platform/kit_internal.h"

namespace kit_test {
namespace {

using kit::internal::PresentPath;

TEST(PresentPathTest, ChoiceByMachineAndSetting) {
  struct Case {
    bool headless;
    const char* forced;
    bool glSoftware;
    bool gpu;
    PresentPath expected;
  };
  const Case cases[] = {
      // No GPU to open, or GL told to run on the CPU: no GL at all.
      {false, nullptr, false, false, PresentPath::Software},
      {false, "", false, false, PresentPath::Software},
      {false, nullptr, true, true, PresentPath::Software},
      // A GPU: accelerated, unless its GL turns out to be a CPU rasteriser.
      {false, nullptr, false, true, PresentPath::AcceleratedUnlessCpuGl},
      // The setting wins over the machine, in either direction.
      {false, "software", false, true, PresentPath::Software},
      {false, "Software", false, true, PresentPath::Software},
      {false, "accelerated", false, false, PresentPath::Accelerated},
      {false, "accelerated", true, true, PresentPath::Accelerated},
      {false, "gpu", false, false, PresentPath::Software},
      // Headless always draws in software, whatever is asked.
      {true, "accelerated", false, true, PresentPath::Software},
      {true, nullptr, false, true, PresentPath::Software},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kit::internal::ChoosePresentPath(c.headless, c.forced, c.glSoftware, c.gpu),
              c.expected)
        << "headless " << c.headless << ", forced " << (c.forced ? c.forced : "(unset)")
        << ", GL software " << c.glSoftware << ", GPU " << c.gpu;
  }
}

TEST(PresentPathTest, CpuRasterisersAreRecognisedByTheirGlName) {
  struct Case {
    const char* renderer;
    bool cpu;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"LLVMPIPE", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"virgl (AMD Radeon RX 6600)", false},
      {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kit::internal::NamesCpuRasteriser(c.renderer), c.cpu)
        << (c.renderer ? c.renderer : "(null)");
}

// Headless tests read back what SDL's software renderer drew; asking for
// the accelerated renderer must not change that.
TEST(PresentPathTest, HeadlessDrawsInSoftwareWhateverIsAsked) {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  setenv("DORUMEKU_RENDERER", "accelerated", 1);
  const int started = kit::InitializeKit();
  unsetenv("DORUMEKU_RENDERER");
  ASSERT_EQ(started, 0);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(kit::internal::GetVideo().renderer, &info), 0);
  EXPECT_STREQ(info.name, "software");
  EXPECT_TRUE(kit::internal::GetVideo().software);
  kit::testing::ResetKit();
}

}  // namespace
}  // namespace kit_test
