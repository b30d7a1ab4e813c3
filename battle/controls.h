// Player control: each player's held stick and buttons become the fighter's
// travel intent, jumps, jump cancels, recoveries and crouching; the stick is
// read as numpad directions and stick motions for the command readers; the
// tap timers of style-1 fighters open the just-defend window.
#pragma once

#include <cstdint>

// Stick state per player, in numpad notation in screen terms (7 8 9 / 4 5 6 /
// 1 2 3, 5 neutral). Zero at program start; a battle start keeps them.
extern int32_t gStickDir[2];         // this control step's direction
extern int32_t gPrevStickDir[2];     // the previous step's direction
extern int32_t gStickHoldFrames[2];  // steps the direction stayed unchanged

// Progress of each stick motion: entry k-1 counts the matched steps of motion
// k (1..9); the entries above 8 are only ever cleared.
constexpr int32_t MOTION_PROGRESS_SLOTS = 40;
extern int32_t gMotionProgress[2][MOTION_PROGRESS_SLOTS];

// Stick motion numbers as the command readers see them in motionCommand.
constexpr int32_t MOTION_COUNT = 9;

// The control step of the battle frame, for both players; runs every frame
// once the round intro is over and until the KO, hit-stop frames included.
void UpdatePlayerControls();

// Reads player's stick into gStickDir and advances the stick motions; a
// completed motion goes to the fighter's motionCommand.
void ReadStickMotion(int player);

// Notices a tap of the stick toward the opponent or down (style-1 command
// readers, as their last step).
void StartTapTimers(int player);

// Runs the tap timers and opens or closes the just-defend window (once per
// fighter update).
void UpdateTapWindow(int player);
