// Keeping a fighter inside the stage walls and on the screen.
#include "battle/battle_state.h"
#include "battle/physics_steps.h"

namespace {

constexpr float WALL_LEFT = 30.0f;
constexpr float WALL_RIGHT = 1250.0f;
// Screen edges: the centre stays this far inside the 640 px screen.
constexpr float SCREEN_MARGIN = 30.0f;
constexpr float SCREEN_WIDTH = 640.0f;

}  // namespace

void StepStageBounds(int32_t player) {
  Fighter& f = gFighters[player];
  const float other = CentreOf(gFighters[1 - player]);

  // When the opponent is already pressed into a wall, this fighter stops one
  // pixel short of it, so the two centres never meet there.
  if (other > WALL_LEFT) {
    if (CentreOf(f) < WALL_LEFT) SetCentre(f, WALL_LEFT);
  } else {
    if (CentreOf(f) < WALL_LEFT + 1.0f) SetCentre(f, WALL_LEFT + 1.0f);
  }
  if (other < WALL_RIGHT) {
    if (CentreOf(f) > WALL_RIGHT) SetCentre(f, WALL_RIGHT);
  } else {
    if (CentreOf(f) > WALL_RIGHT - 1.0f) SetCentre(f, WALL_RIGHT - 1.0f);
  }

  if (CentreOf(f) + SCREEN_MARGIN > gCameraX + SCREEN_WIDTH) {
    SetCentre(f, gCameraX + (SCREEN_WIDTH - SCREEN_MARGIN));
  }
  if (CentreOf(f) - SCREEN_MARGIN < gCameraX) {
    SetCentre(f, gCameraX + SCREEN_MARGIN);
  }
}
