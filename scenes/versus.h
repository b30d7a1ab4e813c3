// Versus scene: two cards slide in while the battle's images load in stages.
#pragma once

#include <cstdint>

// Slide distance of player 0's and player 1's card, 0..640, 20 px a frame,
// player 0's card first.
extern int32_t gVsSlide[2];
extern int32_t gVsBackground;
// The two character cards, indexed by character id (0 arkel, 1 mirun).
extern int32_t gVsCards[2];

void InitVersus();
void LoadVersusImages();
void LoadVersusSounds();
void UpdateVersus();
void DrawVersus();
