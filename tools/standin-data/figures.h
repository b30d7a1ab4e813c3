// The two fighters as placeholder figures: arkel a broad knight with shield
// and sword, mirun a slim robed figure with a staff. The pose number moves
// the limbs so neighbouring poses differ at a glance.
#pragma once

#include "canvas.h"

struct Palette {
  Rgb main;    // armour or robe
  Rgb dark;    // cape, legs, hair
  Rgb metal;   // helmet, blade, staff
  Rgb accent;  // trim, plume, orb
  Rgb skin;
};

// [0] player 0's sheets, [1] the second-colour ("b") sheets.
extern const Palette kArkelPalettes[2];
extern const Palette kMirunPalettes[2];

// Feet at (cx, feetY); scale 1 fills arkel's 144 x 160 cell.
void DrawArkelFigure(Canvas& c, int cx, int feetY, double scale, int pose, const Palette& p);
// Feet at (cx, feetY); scale 1 fills mirun's 240 x 224 cell.
void DrawMirunFigure(Canvas& c, int cx, int feetY, double scale, int pose, const Palette& p);

// Copies the non-green pixels of `figure` into the current cell of `c`,
// turned by `degrees` about the cell centre (nearest pixel).
void BlitTurned(Canvas& c, const Canvas& figure, double degrees);
