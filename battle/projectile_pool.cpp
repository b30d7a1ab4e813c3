/*
 * Defines the zero-filled projectile pool, so every slot starts free with age 0.
 */
#include "battle/projectiles.h"

Projectile gProjectiles[PROJECTILE_COUNT] = {};
