// Pad bits from keys and injected devices, the per-frame snapshot, Escape.
#include "fixtures.h"

namespace kit_test {
namespace {

class InputTest : public KitTest {};

TEST_F(InputTest, KeysMapToPadOneBits) {
  struct Case {
    const char* key;
    int bit;
  } cases[] = {
      {"Up", kit::PAD_UP},
      {"Down", kit::PAD_DOWN},
      {"Left", kit::PAD_LEFT},
      {"Right", kit::PAD_RIGHT},
      {"Keypad 8", kit::PAD_UP},
      {"Keypad 2", kit::PAD_DOWN},
      {"Keypad 4", kit::PAD_LEFT},
      {"Keypad 6", kit::PAD_RIGHT},
      {"Z", kit::PadButtonBit(1)},
      {"X", kit::PadButtonBit(2)},
      {"C", kit::PadButtonBit(3)},
      {"A", kit::PadButtonBit(4)},
      {"S", kit::PadButtonBit(5)},
      {"D", kit::PadButtonBit(6)},
      {"Q", kit::PadButtonBit(7)},
      {"W", kit::PadButtonBit(8)},
      {"Escape", 0},
      {"Space", 0},
  };
  for (const Case& c : cases) {
    kit::testing::PushKey(c.key, true);
    kit::ClearDrawTarget();
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), c.bit) << c.key;
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2), 0) << c.key << " never reaches pad 2";
    kit::testing::PushKey(c.key, false);
    kit::ClearDrawTarget();
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0) << c.key;
  }
}

TEST_F(InputTest, KeyboardMergesWithPadOneOnly) {
  kit::testing::SetKeyboardBits(kit::PAD_LEFT);
  kit::testing::SetJoypadBits(1, kit::PAD_RIGHT | kit::PadButtonBit(28));
  kit::testing::SetJoypadBits(2, kit::PadButtonBit(3));
  kit::testing::PushKey("Z", true);
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0) << "not before the snapshot";
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1),
            kit::PAD_LEFT | kit::PAD_RIGHT | kit::PadButtonBit(28) | kit::PadButtonBit(1));
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2), kit::PadButtonBit(3));
  EXPECT_EQ(kit::PadButtonBit(28), static_cast<int>(0x80000000u));
}

TEST_F(InputTest, SnapshotHoldsForTheFrameAndKeepsShortTaps) {
  kit::ClearDrawTarget();
  kit::testing::PushKey("X", true);
  kit::testing::PushKey("X", false);  // pressed and released within one frame
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PadButtonBit(2));
  kit::testing::PushKey("Up", true);
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PadButtonBit(2))
      << "reads within a frame agree";
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PAD_UP);
  // Two keys on one direction: releasing one keeps it held.
  kit::testing::PushKey("Keypad 8", true);
  kit::testing::PushKey("Up", false);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PAD_UP);
}

TEST_F(InputTest, EscapeIsNegativeWhileHeld) {
  EXPECT_EQ(kit::GetAsyncKeyState(kit::VK_ESCAPE), 0);
  kit::testing::PushKey("Escape", true);
  kit::ClearDrawTarget();
  EXPECT_LT(kit::GetAsyncKeyState(kit::VK_ESCAPE), 0);
  EXPECT_EQ(kit::GetAsyncKeyState('Z'), 0);
  kit::testing::PushKey("Escape", false);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::GetAsyncKeyState(kit::VK_ESCAPE), 0);
  kit::testing::SetEscapeHeld(true);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::GetAsyncKeyState(kit::VK_ESCAPE), static_cast<int16_t>(0x8000));
}

}  // namespace
}  // namespace kit_test
