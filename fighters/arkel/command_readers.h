// Arkel's command readers, one per style: button presses and stick motions
// become move requests, and the oldest waiting request may start as the
// fighter's new move. The pieces the two readers share live here.
#pragma once

#include <cstdint>

// What a move sets when a command reader starts it. Levels order the cancels
// (and from 5.0 up a move survives landing and chips on guard); the three
// contact gains are read at contact. Costs are in bars of 100 gauge: whole
// bars in style 0, fractional bars in style 1.
struct ArkelMoveStart {
  float level[2];  // moveLevel, by style
  int32_t gaugeGainAtStart;
  int32_t gaugeGainOnContact;
  int32_t victimGaugeOnHit;
  int32_t victimGaugeOnGuard;
  int32_t costBarsStyle0;
  float costBarsStyle1;
};

// The start row of a move id; ids without a row (30 and up, or anything
// that is no move) give a row of zeros.
const ArkelMoveStart& ArkelMoveStartOf(int32_t moveId);

// Distance between the two fighters' centres, always between players 0 and
// 1 whichever player reads.
int32_t ArkelCentreDistance();

// Request phase: writes this reading's request into slot 0 of the player's
// history (the last step that applies wins) and keeps the press edges of
// buttons A..E.
void RequestMovesArkel(int player, int32_t style, int32_t distance);

// Start phase: tries the oldest waiting request and starts it when the
// fighter is free or the cancel rules of the style allow.
void StartRequestedMoveArkel(int player, int32_t style);
