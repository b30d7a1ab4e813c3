// The steps of a fighter's update, in the order UpdateFighter runs them, and
// the small rules they share (centre, facing, request history).
#pragma once

#include <cstdint>

#include "battle/fighter.h"

// Centre line of a fighter: the integer half of the sprite width added to x.
inline float CentreOf(const Fighter& f) { return f.x + f.spriteWidth / 2; }

// Puts the fighter's centre line at `centre`.
inline void SetCentre(Fighter& f, float centre) { f.x = centre - f.spriteWidth / 2; }

// Turns the fighter toward its opponent (right on equal centres).
void FaceOpponent(int32_t player);

// Empties the older entries (1..30) of a player's move-request history; the
// entry of this control step stays.
void ClearOlderMoveRequests(int32_t player);

// Walking and air drift along travelDirX; every step pushes the opponent.
void StepWalking(int32_t player);
// Push-back slide: 5 px per update toward the sign of pushSlide.
void StepPushSlide(int32_t player);
// Hit stun, the end of a combo and guard stun.
void StepStuns(int32_t player);
// Gravity (half-speed while either fighter is launched).
void StepGravity(int32_t player);
// Landing on the floor line: ends the move, clears the jump state, sounds.
void StepLanding(int32_t player);
// The knock-down counter: life refill at 80, standing up at 87.
void StepKnockDown(int32_t player);
// Launch end and the invulnerability timer.
void StepLaunchAndInvulnerability(int32_t player);
// Life floor, a lost stock or the KO, and the invulnerability of a fighter
// with no life; remembers this update's life.
void StepLifeAndStocks(int32_t player);
// Stage walls and screen edges.
void StepStageBounds(int32_t player);
