// Pads and keys: the keyboard merged into pad 1, two joypad slots with
// hot-plug, Escape, and the once-per-frame snapshot every read answers from.
#include <cstring>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

// Raw joystick buttons 0..27 map to game buttons 1..28, the range PadButtonBit covers; higher
// buttons are dropped.
constexpr int MAX_BUTTON = 28;
// An axis counts as a direction only strictly past half deflection: x = -20000 gives PAD_LEFT, x =
// -10000 gives nothing.
constexpr Sint16 HALF_DEFLECTION = 16384;

// A slot is free while id is -1; AddDevice fills exactly one of controller or joystick when it
// takes the slot.
struct PadSlot {
  SDL_JoystickID id = -1;
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;  // only for joysticks without a mapping
  // Presses seen in events are kept here so that a press released before the next snapshot still
  // shows for one frame.
  int latched = 0;                   // pressed since the last snapshot
};

// Live key state, latched presses and test injections are ORed into the snap fields by
// TakeInputSnapshot; the read functions look only at the snap fields.
struct InputState {
  bool keyDown[SDL_NUM_SCANCODES] = {};
  int keyLatched = 0;
  bool escapeLatched = false;
  // Injected bits stay in force for every snapshot until a test sets them again.
  int injectedKeyboard = 0;
  int injectedPad[2] = {0, 0};
  bool injectedEscape = false;
  PadSlot pads[2];
  // Set only after the controller subsystem initialised; gates hot-plug adds and the subsystem
  // quit.
  bool padsOpen = false;
  bool devicesWhenHeadless = false;
  // The frame's snapshot.
  int snapKeyboard = 0;
  int snapPad[2] = {0, 0};
  bool snapEscape = false;
};
InputState gInput;

// Arrows and keypad 2/4/6/8 give directions, Z X C A S D Q W give buttons 1..8; every other key,
// Escape included, gives 0.
int KeyBit(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_KP_2:
      return PAD_DOWN;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_KP_4:
      return PAD_LEFT;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_KP_6:
      return PAD_RIGHT;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_KP_8:
      return PAD_UP;
    case SDL_SCANCODE_Z:
      return PadButtonBit(1);
    case SDL_SCANCODE_X:
      return PadButtonBit(2);
    case SDL_SCANCODE_C:
      return PadButtonBit(3);
    case SDL_SCANCODE_A:
      return PadButtonBit(4);
    case SDL_SCANCODE_S:
      return PadButtonBit(5);
    case SDL_SCANCODE_D:
      return PadButtonBit(6);
    case SDL_SCANCODE_Q:
      return PadButtonBit(7);
    case SDL_SCANCODE_W:
      return PadButtonBit(8);
    default:
      return 0;
  }
}

void ApplyKey(SDL_Scancode key, bool down) {
  // SDL_GetScancodeFromName returns SDL_SCANCODE_UNKNOWN for an unknown name, so PushKey with a
  // bad name stops here.
  if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return;
  gInput.keyDown[key] = down;
  // A release only clears the held flag; the latched bits survive until the snapshot so a tap
  // inside one frame still counts.
  if (!down) return;
  gInput.keyLatched |= KeyBit(key);
  if (key == SDL_SCANCODE_ESCAPE) gInput.escapeLatched = true;
}

// Held bits are rebuilt from keyDown each snapshot, so Down and keypad 2 held together still give
// one PAD_DOWN.
int KeyboardBits() {
  int bits = 0;
  for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
    if (gInput.keyDown[key]) bits |= KeyBit(static_cast<SDL_Scancode>(key));
  }
  return bits;
}

// Controller buttons in the order of the game's buttons 1, 2, ...
const SDL_GameControllerButton kControllerButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1,
    SDL_CONTROLLER_BUTTON_PADDLE2,
    SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4,
    SDL_CONTROLLER_BUTTON_TOUCHPAD,
};

// D-pad buttons are directions; any other button gets its place in kControllerButtons as its
// number, so A is button 1 and TOUCHPAD button 17, and an unlisted button gives 0.
int ControllerButtonBit(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PAD_RIGHT;
    default:
      break;
  }
  int n = 1;
  for (SDL_GameControllerButton b : kControllerButtons) {
    if (b == button) return PadButtonBit(n);
    ++n;
  }
  return 0;
}

int HatBits(Uint8 hat) {
  return ((hat & SDL_HAT_UP) ? PAD_UP : 0) | ((hat & SDL_HAT_DOWN) ? PAD_DOWN : 0) |
         ((hat & SDL_HAT_LEFT) ? PAD_LEFT : 0) | ((hat & SDL_HAT_RIGHT) ? PAD_RIGHT : 0);
}

int StickBits(Sint16 x, Sint16 y) {
  return (x < -HALF_DEFLECTION ? PAD_LEFT : 0) | (x > HALF_DEFLECTION ? PAD_RIGHT : 0) |
         (y < -HALF_DEFLECTION ? PAD_UP : 0) | (y > HALF_DEFLECTION ? PAD_DOWN : 0);
}

// Polls the device's current state: a mapped controller gives all its buttons plus the left stick,
// a raw joystick its first 28 buttons, hat 0 and axes 0 and 1. A free slot gives 0.
int HeldPadBits(const PadSlot& pad) {
  int bits = 0;
  if (pad.controller) {
    SDL_GameController* c = pad.controller;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
      if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)))
        bits |= ControllerButtonBit(b);
    }
    bits |= StickBits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                      SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
  } else if (pad.joystick) {
    SDL_Joystick* j = pad.joystick;
    const int buttons = SDL_JoystickNumButtons(j);
    for (int b = 0; b < buttons && b < MAX_BUTTON; ++b) {
      if (SDL_JoystickGetButton(j, b)) bits |= PadButtonBit(b + 1);
    }
    if (SDL_JoystickNumHats(j) > 0) bits |= HatBits(SDL_JoystickGetHat(j, 0));
    if (SDL_JoystickNumAxes(j) >= 2)
      bits |= StickBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
  }
  return bits;
}

PadSlot* SlotOf(SDL_JoystickID id) {
  for (PadSlot& pad : gInput.pads) {
    // The id >= 0 test keeps a free slot (id -1) from matching an invalid id.
    if (pad.id == id && id >= 0) return &pad;
  }
  return nullptr;
}

// Resetting the slot to its defaults marks it free again.
void ClosePad(PadSlot* pad) {
  if (pad->controller) SDL_GameControllerClose(pad->controller);
  if (pad->joystick) SDL_JoystickClose(pad->joystick);
  *pad = PadSlot{};
}

// A device takes the lowest free slot; devices beyond two wait unopened.
void AddDevice(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A second add event for a device already in a slot changes nothing.
  if (id < 0 || SlotOf(id)) return;
  for (PadSlot& pad : gInput.pads) {
    if (pad.id >= 0) continue;
    if (SDL_IsGameController(deviceIndex)) {
      pad.controller = SDL_GameControllerOpen(deviceIndex);
      // On a failed open the slot stays free and the device waits until the next
      // AddWaitingDevices.
      if (!pad.controller) return;
    } else {
      pad.joystick = SDL_JoystickOpen(deviceIndex);
      if (!pad.joystick) return;
    }
    pad.id = id;
    return;
  }
}

void AddWaitingDevices() {
  const int count = SDL_NumJoysticks();
  // Devices already open are skipped by AddDevice, so after a removal the first waiting device
  // takes the freed slot.
  for (int i = 0; i < count; ++i) AddDevice(i);
}

}  // namespace

namespace internal {

bool HandleInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats return early: a held key is already recorded in keyDown and latching it again
      // would change nothing.
      if (event.key.repeat) return true;  // a held key stays held; repeats add nothing
      ApplyKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      return true;
    case SDL_JOYDEVICEADDED:
      // Devices added before OpenPads are ignored here; OpenPads picks them up through
      // AddWaitingDevices.
      if (gInput.padsOpen) AddDevice(event.jdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
      if (PadSlot* pad = SlotOf(event.jdevice.which)) {
        ClosePad(pad);
        AddWaitingDevices();
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      // SDL also sends joystick events for a mapped controller; the controller and joystick checks
      // keep each slot latching from one kind only.
      if (PadSlot* pad = SlotOf(event.cbutton.which); pad && pad->controller)
        pad->latched |= ControllerButtonBit(event.cbutton.button);
      return true;
    case SDL_JOYBUTTONDOWN:
      if (PadSlot* pad = SlotOf(event.jbutton.which);
          pad && pad->joystick && event.jbutton.button < MAX_BUTTON)
        pad->latched |= PadButtonBit(event.jbutton.button + 1);
      return true;
    case SDL_JOYHATMOTION:
      // Only hat 0 is latched, the same hat HeldPadBits polls.
      if (PadSlot* pad = SlotOf(event.jhat.which); pad && pad->joystick && event.jhat.hat == 0)
        pad->latched |= HatBits(event.jhat.value);
      return true;
    default:
      return false;
  }
}

void OpenPads(bool headless) {
  // A second call does nothing, and so does a headless start unless EnableJoypadDevices was called
  // first.
  if (gInput.padsOpen || (headless && !gInput.devicesWhenHeadless)) return;
  // A headless window never has the focus SDL wants before it passes on a
  // press.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, headless ? "1" : "0");
  // On failure padsOpen stays false, so the game plays on the keyboard and ClosePads does not quit
  // a subsystem it never started.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // play on the keyboard
  gInput.padsOpen = true;
  AddWaitingDevices();
}

void ClosePads() {
  for (PadSlot& pad : gInput.pads) ClosePad(&pad);
  if (gInput.padsOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  gInput.padsOpen = false;
}

// Latches are read before they are cleared, so each press shows in exactly one snapshot even if
// released in between.
void TakeInputSnapshot() {
  gInput.snapKeyboard = KeyboardBits() | gInput.keyLatched | gInput.injectedKeyboard;
  for (int p = 0; p < 2; ++p) {
    PadSlot& pad = gInput.pads[p];
    gInput.snapPad[p] = HeldPadBits(pad) | pad.latched | gInput.injectedPad[p];
    pad.latched = 0;
  }
  // Escape is tracked apart from the pad bits because KeyBit gives it no bit.
  gInput.snapEscape =
      gInput.keyDown[SDL_SCANCODE_ESCAPE] || gInput.escapeLatched || gInput.injectedEscape;
  gInput.keyLatched = 0;
  gInput.escapeLatched = false;
}

void ResetInput() {
  // Devices and the subsystem are released first; overwriting gInput alone would lose their
  // handles.
  ClosePads();
  gInput = InputState{};
}

}  // namespace internal

// The source is a bit mask: 0x1000 selects the keyboard, 0x1 pad 1 and 0x2 pad 2, so
// PAD_SOURCE_KEY_AND_PAD1 (0x1001) ORs the keyboard and pad 1 together. Only the frame's snapshot
// is read, never live state.
int ReadPadState(int source) {
  int bits = 0;
  if (source & 0x1000) bits |= gInput.snapKeyboard;
  if (source & 0x1) bits |= gInput.snapPad[0];
  if (source & 0x2) bits |= gInput.snapPad[1];
  return bits;
}

int16_t GetAsyncKeyState(int virtualKey) {
  // 0x8000 as int16_t is negative, the held value the header promises; every other key reads 0.
  if (virtualKey == VK_ESCAPE && gInput.snapEscape) return static_cast<int16_t>(0x8000);
  return 0;
}

namespace testing {

void SetKeyboardBits(int bits) { gInput.injectedKeyboard = bits; }
void SetJoypadBits(int pad, int bits) {
  // Pads are numbered 1 and 2; any other number is ignored.
  if (pad == 1 || pad == 2) gInput.injectedPad[pad - 1] = bits;
}
void PushKey(const char* keyName, bool down) {
  if (!keyName) return;
  ApplyKey(SDL_GetScancodeFromName(keyName), down);
}
void SetEscapeHeld(bool held) { gInput.injectedEscape = held; }
void EnableJoypadDevices(bool on) { gInput.devicesWhenHeadless = on; }

}  // namespace testing
}  // namespace kit
