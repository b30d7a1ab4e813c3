#include "scenes/fade_overlay.h"

#include "app/shell.h"
#include "app/sprites.h"
#include "platform/kit.h"

void DrawFadeOverlay(int32_t background) {
  if (gFade < 1) return;
  // The background drawn again, tinted black: the screen darkens by gFade.
  // The last fade frame passes 265, which the kit draws fully opaque.
  kit::SetDrawTint(0, 0, 0);
  kit::SetDrawBlend(1, gFade);
  DrawWorldSprite(0, 0, 640, 480, background, 1, 0);
  kit::SetDrawBlend(0, 0);
  kit::SetDrawTint(255, 255, 255);
}
