// Throws: connecting a throw, the thrown fighter's animation record and its
// drawing from the throw sprite sheets.
#pragma once

#include <cstdint>

// Throw animation kinds: the thrower's throw kind (arkel 1, mirun 50) plus
// the thrown fighter's character.
constexpr int32_t THROW_KIND_ARKEL_ARKEL = 1;
constexpr int32_t THROW_KIND_ARKEL_MIRUN = 2;
constexpr int32_t THROW_KIND_MIRUN_ARKEL = 50;
constexpr int32_t THROW_KIND_MIRUN_MIRUN = 51;

// Looks for contact between the attacker's attack boxes and a grounded, free
// opponent's body boxes; on contact the attacker starts its execution move,
// the opponent is put in the throw's hit stun and its throw animation starts.
// Runs at the end of the attacker's update in place of strike resolution
// while the running move is a throw.
void ResolveThrow(int attacker);

// Ages both throw animation records by one battle update and ends each at
// its kind's length. The battle driver runs it after the projectile step in
// frames where the fighters move.
void AgeThrowAnims();

// Draws each thrown fighter from the throw sprite sheets, placed by the
// thrower's position and move frame. Called once per frame before the
// fighters are drawn.
void DrawThrows();
