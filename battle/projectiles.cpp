#include "battle/projectiles.h"

void SpawnProjectile(int32_t, int32_t, float, float, float, float, int32_t,
                     int32_t, int32_t) {}
void UpdateProjectiles() {}
void SetProjectileBoxes(int32_t) {}
void SetProjectileAttackProps(int32_t) {}
void CollideProjectiles(int32_t) {}
void HitFightersWithProjectile(int32_t) {}
