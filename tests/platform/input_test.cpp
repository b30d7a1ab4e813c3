// Pad bits from keys and injected devices, the per-frame snapshot, Escape.
#include <SDL.h>

#include "fixtures.h"

namespace kit_test {
namespace {

class InputTest : public KitTest {};

// Each case presses a key, takes a snapshot with ClearDrawTarget and expects exactly its bit on
// the merged source and nothing on pad 2; Escape and Space expect 0, so they set no pad bit at
// all. Releasing the key must clear the bit again by the next snapshot.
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
    // The pad state is read from the snapshot this call takes, so without it the read would still
    // show the frame before the key went down.
    kit::ClearDrawTarget();
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), c.bit) << c.key;
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2), 0) << c.key << " never reaches pad 2";
    kit::testing::PushKey(c.key, false);
    kit::ClearDrawTarget();
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0) << c.key;
  }
}

// Keyboard bits, pad 1 bits and the pressed Z are ORed together on the merged source, while pad
// 2's bits are reported alone on their own source.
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
  // Button 28 is the sign bit, so a merged state holding it is a negative int.
  EXPECT_EQ(kit::PadButtonBit(28), static_cast<int>(0x80000000u));
}

// A key pressed and released between two snapshots is not lost: the next snapshot reports it, and
// the one after drops it again because nothing holds it.
TEST_F(InputTest, SnapshotHoldsForTheFrameAndKeepsShortTaps) {
  kit::ClearDrawTarget();
  kit::testing::PushKey("X", true);
  kit::testing::PushKey("X", false);  // pressed and released within one frame
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PadButtonBit(2));
  kit::testing::PushKey("Up", true);
  // Up is already down here, but reads within one frame return the same snapshot until the next
  // ClearDrawTarget.
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PadButtonBit(2))
      << "reads within a frame agree";
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PAD_UP);
  // Two keys on one direction: releasing one keeps it held.
  kit::testing::PushKey("Keypad 8", true);
  // Up is released while Keypad 8 still presses the same direction, so PAD_UP stays set while
  // either key is down.
  kit::testing::PushKey("Up", false);
  kit::ClearDrawTarget();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PAD_UP);
}

// Escape reads negative through GetAsyncKeyState only while held and only after a snapshot;
// another key that is not pressed reads 0.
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
  // The injected hold gives exactly the high bit, 0x8000, which as int16_t is the value -32768.
  EXPECT_EQ(kit::GetAsyncKeyState(kit::VK_ESCAPE), static_cast<int16_t>(0x8000));
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

// Joypads through SDL's own virtual devices: the controller layout, plain
// joysticks, slots by arrival, and a freed slot taken by the next pad.
class JoypadTest : public ::testing::Test {
 protected:
  // The joypad devices are switched on before the kit starts, and the kit is reset both before and
  // after each test so no slot carries over.
  void SetUp() override {
    kit::testing::ResetKit();
    kit::testing::UseHeadless(true);
    kit::testing::EnableJoypadDevices(true);
    ASSERT_EQ(kit::InitializeKit(), 0);
  }
  void TearDown() override { kit::testing::ResetKit(); }
  // SDL_JoystickUpdate turns the virtual devices' set state into events, PumpWindowMessages hands
  // them to the kit, and ClearDrawTarget takes the pad snapshot; a change shows only after all
  // three.
  static void Frame() {
    SDL_JoystickUpdate();
    kit::PumpWindowMessages();
    kit::ClearDrawTarget();
  }
  // The opened joystick of a virtual device.
  static SDL_Joystick* Device(int index) {
    // SDL_JoystickFromInstanceID gives null for a joystick that is not open, which the assertions
    // below check.
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }
};

TEST_F(JoypadTest, ControllerAndJoystickFillTheTwoSlots) {
  // Arguments are axes, buttons and hats: 6, 15 and 0 for the controller. A Frame runs between the
  // two attaches so the controller arrives first and takes slot 1.
  const int controller = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(controller, 0) << SDL_GetError();
  Frame();
  const int joystick = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
  ASSERT_GE(joystick, 0);
  Frame();
  SDL_Joystick* pad1 = Device(controller);
  SDL_Joystick* pad2 = Device(joystick);
  ASSERT_NE(pad1, nullptr);
  ASSERT_NE(pad2, nullptr);

  struct Case {
    int button;  // controller button, or -1 for the stick pushed down
    int bits;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, kit::PadButtonBit(1)},
      {SDL_CONTROLLER_BUTTON_B, kit::PadButtonBit(2)},
      {SDL_CONTROLLER_BUTTON_X, kit::PadButtonBit(3)},
      {SDL_CONTROLLER_BUTTON_Y, kit::PadButtonBit(4)},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kit::PadButtonBit(5)},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kit::PadButtonBit(6)},
      {SDL_CONTROLLER_BUTTON_BACK, kit::PadButtonBit(7)},
      {SDL_CONTROLLER_BUTTON_START, kit::PadButtonBit(8)},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kit::PAD_LEFT},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, kit::PAD_UP},
      {-1, kit::PAD_DOWN},
  };
  for (const Case& c : cases) {
    if (c.button >= 0) {
      SDL_JoystickSetVirtualButton(pad1, c.button, 1);
    } else {
      // 20000 is more than half of the axis range up to 32767, so the stick counts as pushed down;
      // 10000 below lets it go.
      SDL_JoystickSetVirtualAxis(pad1, SDL_CONTROLLER_AXIS_LEFTY, 20000);
    }
    Frame();
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), c.bits) << c.button;
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2), 0) << c.button;
    if (c.button >= 0) {
      SDL_JoystickSetVirtualButton(pad1, c.button, 0);
    } else {
      SDL_JoystickSetVirtualAxis(pad1, SDL_CONTROLLER_AXIS_LEFTY, 10000);  // under half
    }
    Frame();
    EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0) << c.button;
  }

  // A plain joystick: raw buttons in order, the hat for directions.
  SDL_JoystickSetVirtualButton(pad2, 3, 1);
  // Raw button 3 maps to button bit 4, since raw buttons count from 0 and bits from 1, and the
  // right-up hat sets both PAD_RIGHT and PAD_UP.
  SDL_JoystickSetVirtualHat(pad2, 0, SDL_HAT_RIGHTUP);
  Frame();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2),
            kit::PadButtonBit(4) | kit::PAD_RIGHT | kit::PAD_UP);
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0);
  // A press and release between two frames still shows in the next one.
  SDL_JoystickSetVirtualButton(pad2, 0, 1);
  Frame();
  SDL_JoystickSetVirtualButton(pad2, 3, 0);
  SDL_JoystickSetVirtualHat(pad2, 0, SDL_HAT_CENTERED);
  SDL_JoystickSetVirtualButton(pad2, 1, 1);
  // Update and pump without a snapshot: the press of button 1 reaches the kit here and is released
  // before the next Frame, yet its bit is still expected in that Frame's snapshot.
  SDL_JoystickUpdate();
  kit::PumpWindowMessages();
  SDL_JoystickSetVirtualButton(pad2, 1, 0);
  Frame();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2), kit::PadButtonBit(1) | kit::PadButtonBit(2));

  // Pad 1 unplugged: its slot reads nothing and the next pad takes it.
  SDL_JoystickSetVirtualButton(pad1, SDL_CONTROLLER_BUTTON_A, 1);
  Frame();
  // The controller is detached while A is held; the slot must then read 0 rather than keep the
  // last bits.
  ASSERT_EQ(SDL_JoystickDetachVirtual(controller), 0);
  Frame();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), 0);
  // A joystick with 0 axes, 2 buttons and 0 hats takes the freed slot 1, so its button 1 shows on
  // the merged source.
  const int third = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 0, 2, 0);
  ASSERT_GE(third, 0);
  Frame();
  SDL_JoystickSetVirtualButton(Device(third), 1, 1);
  Frame();
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_KEY_AND_PAD1), kit::PadButtonBit(2));
  // Button 0 of the plain joystick was pressed earlier and never released, so pad 2 still reports
  // it after the slot change.
  EXPECT_EQ(kit::ReadPadState(kit::PAD_SOURCE_PAD2), kit::PadButtonBit(1));
}

}  // namespace
}  // namespace kit_test
