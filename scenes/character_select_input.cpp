// The select scene's input. A press is the input having a value now that
// its previous-state copy does not; every test sets the copy to the current
// value afterwards, whether or not the press counted, so one press never
// counts twice in a frame even when the player's state changes in between.
#include "app/input.h"
#include "app/shell.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "scenes/character_select.h"

namespace {

constexpr int32_t SOUND_CURSOR = 1;   // gSounds slots
constexpr int32_t SOUND_CONFIRM = 2;
constexpr int32_t BUTTON_CONFIRM = 0;
constexpr int32_t BUTTON_BACK = 1;

void PlayCursorSound() { kit::PlaySoundHandle(gSounds[SOUND_CURSOR], 1, 1); }
void PlayConfirmSound() { kit::PlaySoundHandle(gSounds[SOUND_CONFIRM], 1, 1); }

bool ButtonPress(int32_t p, int32_t button) {
  const int32_t held = gPlayerInput[p].buttons[button];
  const bool press = held == 1 && gPrevButtons[p][button] == 0;
  gPrevButtons[p][button] = held;
  return press;
}

// Player src's stick moves the cursor of player `cursor` (the same player,
// or the CPU's cursor driven by player 0). A move plays the cursor sound
// even when the clamp leaves the cursor where it was.
void MoveCursor(int32_t src, int32_t cursor) {
  const PlayerInput& in = gPlayerInput[src];
  if (in.vertical == 1 && gPrevVertical[src] != 1) {
    gSelectCol[cursor] -= 1;
    PlayCursorSound();
  }
  if (in.vertical == -1 && gPrevVertical[src] != -1) {
    gSelectCol[cursor] += 1;
    PlayCursorSound();
  }
  gPrevVertical[src] = in.vertical;
  if (gSelectCol[cursor] < 1) gSelectCol[cursor] = 1;
  if (gSelectCol[cursor] > 4) gSelectCol[cursor] = 4;

  if (in.horizontal == 1 && gPrevHorizontal[src] != 1) {
    gSelectRow[cursor] = 1;
    PlayCursorSound();
  }
  if (in.horizontal == -1 && gPrevHorizontal[src] != -1) {
    gSelectRow[cursor] = 0;
    PlayCursorSound();
  }
  gPrevHorizontal[src] = in.horizontal;
}

bool CursorOnCharacter(int32_t cursor) {
  return SelectGridAt(gSelectRow[cursor], gSelectCol[cursor]) != -1;
}

// Left or right starts a style turn, unless one is already running.
void StartStyleTurn(int32_t p) {
  const PlayerInput& in = gPlayerInput[p];
  const bool press = (in.horizontal == 1 && gPrevHorizontal[p] != 1) ||
                     (in.horizontal == -1 && gPrevHorizontal[p] != -1);
  if (press && gStyleFlip[p] == 0) {
    gStyleFlip[p] = 1;
    PlayCursorSound();
  }
  gPrevHorizontal[p] = in.horizontal;
}

void CancelToTitle() {
  gSelectCancelled = 1;
  gFade = 5;
}

void HandleTwoPlayers() {
  for (int32_t p = 0; p < 2; ++p) {
    if (gSelectState[p] == 0) {
      MoveCursor(p, p);
      // Either player backing out returns the whole scene to the title,
      // even when the other is ready.
      if (ButtonPress(p, BUTTON_BACK)) CancelToTitle();
      if (ButtonPress(p, BUTTON_CONFIRM) && CursorOnCharacter(p)) {
        gSelectState[p] = 1;
        PlayConfirmSound();
      }
    }
    // Also in the frame the character was confirmed.
    if (gSelectState[p] == 1) {
      StartStyleTurn(p);
      if (ButtonPress(p, BUTTON_BACK)) gSelectState[p] = 0;
      if (ButtonPress(p, BUTTON_CONFIRM)) {
        gSelectState[p] = 2;
        PlayConfirmSound();
      }
    }
    // A ready player's input is not read: there is no going back.
  }
}

// Player 0 picks his own character, then his style, then the CPU's
// character; the CPU gets no style step here.
void HandleAgainstCpu() {
  if (gSelectState[0] == 0) {
    MoveCursor(0, 0);
    if (ButtonPress(0, BUTTON_CONFIRM) && CursorOnCharacter(0)) {
      gSelectState[0] = 1;
      PlayConfirmSound();
    }
    if (ButtonPress(0, BUTTON_BACK)) CancelToTitle();
  }
  if (gSelectState[0] == 2 && gSelectState[1] == 0) {
    MoveCursor(0, 1);
    if (ButtonPress(0, BUTTON_CONFIRM) && CursorOnCharacter(1)) {
      gSelectState[1] = 2;
      PlayConfirmSound();
    }
    if (ButtonPress(0, BUTTON_BACK)) {
      gSelectState[0] = 0;
      gSelectState[1] = 0;
    }
  }
  if (gSelectState[0] == 1 && gSelectState[1] == 0) {
    StartStyleTurn(0);
    if (ButtonPress(0, BUTTON_CONFIRM)) {
      gSelectState[0] = 2;
      PlayConfirmSound();
    }
    if (ButtonPress(0, BUTTON_BACK)) {
      gSelectState[0] = 0;
      gSelectState[1] = 0;
    }
  }
}

}  // namespace

void HandleCharacterSelectInput() {
  if (gFighters[1].cpuControlled != 0 && gFighters[0].cpuControlled == 0) {
    HandleAgainstCpu();
  } else {
    HandleTwoPlayers();
  }
}
