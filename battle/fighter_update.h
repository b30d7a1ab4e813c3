// The per-player update of a logic frame and the push-apart of the two
// fighters.
#pragma once

#include <cstdint>

// Moves fighter `player` for one logic frame: walking and air drift, push-back
// slide, stun counters, gravity and landing, the knock-down counter, stocks
// and the KO, the fighter's own steps, its attack against the opponent, and
// last the stage walls and screen edges. The driver runs it for player 0,
// then player 1.
void UpdateFighter(int32_t player);

// When the two push boxes overlap, moves `player` by `amount` px away from the
// other fighter and the other fighter by `amount` the other way (on equal
// centres `player` goes right). Applies no wall or screen limit.
void PushFightersApart(int32_t player, int32_t amount);
