// The battle picture: stage, HUD, life bars, gauges, fighters, projectiles,
// effects, banners, the round-start sequence, hit counters, the frame counter
// and the fade, drawn once per battle frame after all of the frame's logic.
#pragma once

// Draws the whole battle frame. Keeps no state of its own and leaves the
// blend at none, the tint at (255, 255, 255) and the clip at the whole screen.
void DrawBattle();
