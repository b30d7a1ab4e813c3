// Mirun's command readers, shared by both styles: the request phase turns
// press edges and stick motions into a request in slot 0 of the player's
// request history; the start phase may start the oldest waiting request.
#pragma once

#include <cstdint>

// One row of the start table: what a move sets when a reader starts it.
struct MoveStartMirun {
  float level[2];     // moveLevel, by style; -1.0 never starts
  int32_t gaugeGain;  // gauge gained at the start
  int32_t gaugeGainOnContact;
  int32_t victimGaugeOnHit;
  int32_t victimGaugeOnGuard;
  int32_t costStyle0;  // whole bars
  float costStyle1;    // bars
};

// Start-table row of `moveId`; an id without a move reads as a row of zeros.
const MoveStartMirun& MoveStartRowMirun(int32_t moveId);

// Centre distance between players 0 and 1, the same for either reader.
int32_t CentreDistanceMirun();

// Request phase for `player` reading in `style` at `distance`.
void ReadMoveRequestsMirun(int player, int32_t style, int32_t distance);

// Start phase for `player` reading in `style`.
void StartRequestedMoveMirun(int player, int32_t style);
