// Separating the two fighters when their push boxes overlap.
#include "battle/fighter_update.h"
#include "battle/physics_steps.h"

void PushFightersApart(int32_t player, int32_t amount) {
  if (player < 0 || player > 1) return;
  Fighter& p = gFighters[player];
  Fighter& q = gFighters[1 - player];

  const float pLeft = p.x + p.pushBoxLeft;
  const float pRight = p.x + p.pushBoxRight;
  const float pTop = p.y + p.pushBoxTop;
  const float pBottom = p.y + p.pushBoxBottom;
  const float qLeft = q.x + q.pushBoxLeft;
  const float qRight = q.x + q.pushBoxRight;
  const float qTop = q.y + q.pushBoxTop;
  const float qBottom = q.y + q.pushBoxBottom;
  if (!(qLeft < pRight && qRight > pLeft && qTop < pBottom && qBottom > pTop)) return;

  // On equal centres the fighter named by the caller goes right. Walls and
  // screen edges are left to the fighters' next bounds step.
  if (CentreOf(q) <= CentreOf(p)) {
    p.x += amount;
    q.x -= amount;
  } else {
    p.x -= amount;
    q.x += amount;
  }
}
