// The HUD: the upper frame with both faces, the life bars, the stock icons
// and the gauges.
#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "battle/renderer_steps.h"
#include "platform/kit.h"

namespace battle_draw {

namespace {

constexpr int32_t IMG_HUD_FRAME = 2;
constexpr int32_t IMG_STOCK_ICON = 15;
constexpr int32_t IMG_STYLE0_GAUGE_FRAME = 81;
constexpr int32_t IMG_STYLE0_BAR_LEVEL1 = 82;
constexpr int32_t IMG_STYLE0_BAR_LEVEL2 = 83;
constexpr int32_t IMG_STYLE0_BAR_LEVEL3 = 84;
constexpr int32_t IMG_STYLE0_BAR_FULL = 85;  // + cell 0..3
constexpr int32_t IMG_FACE = 101;            // + player
constexpr int32_t IMG_STYLE1_GAUGE_FRAME = 103;
constexpr int32_t IMG_STYLE1_BAR = 104;
constexpr int32_t IMG_STYLE1_BAR_FULL = 105;  // + cell 0..4

// The life bar shimmers through its six cells and back, one step per four
// blink counts.
constexpr int32_t LIFE_BAR_CELLS[10] = {16, 17, 18, 19, 20, 21, 20, 19, 18, 17};

constexpr float STYLE0_GAUGE_MAX = 300.0f;
constexpr float STYLE1_GAUGE_MAX = 150.0f;

void ResetClip() { kit::SetDrawClipRect(0, 0, 640, 480); }

// Draws a gauge's bar, its image chosen by style and fill. The style-0 levels are separate tests whose ranges meet at 99..100 and
// 199..200, where both levels are drawn one over the other.
void DrawGaugeBar(int32_t style, float g, int x1, int y1, int x2, int y2, int mirror) {
  const int32_t k = gHudBlink / 4;
  if (style == 1) {
    const int32_t image = g >= STYLE1_GAUGE_MAX ? SceneImageAt(IMG_STYLE1_BAR_FULL + k % 5)
                                                : SceneImageAt(IMG_STYLE1_BAR);
    DrawScreenSprite(x1, y1, x2, y2, image, 1, mirror);
  } else if (style == 0) {
    if (g < 100.0f) DrawScreenSprite(x1, y1, x2, y2, SceneImageAt(IMG_STYLE0_BAR_LEVEL1), 1, mirror);
    if (g > 99.0f && g < 200.0f)
      DrawScreenSprite(x1, y1, x2, y2, SceneImageAt(IMG_STYLE0_BAR_LEVEL2), 1, mirror);
    if (g > 199.0f && g < 300.0f)
      DrawScreenSprite(x1, y1, x2, y2, SceneImageAt(IMG_STYLE0_BAR_LEVEL3), 1, mirror);
    // Only a gauge of exactly 300 blinks.
    if (g == STYLE0_GAUGE_MAX)
      DrawScreenSprite(x1, y1, x2, y2, SceneImageAt(IMG_STYLE0_BAR_FULL + k % 4), 1, mirror);
  }
}

}  // namespace

void DrawUpperHud() {
  DrawScreenSprite(0, 0, 640, 55, SceneImageAt(IMG_HUD_FRAME), 1, 0);
  DrawScreenSprite(16, 8, 80, 52, SceneImageAt(IMG_FACE), 1, 0);
  DrawScreenSprite(560, 9, 624, 53, SceneImageAt(IMG_FACE + 1), 1, 1);
}

void DrawLifeBars() {
  const int32_t image = TableImageAt(LIFE_BAR_CELLS, gHudBlink / 4);
  const Fighter& left = gFighters[0];
  const Fighter& right = gFighters[1];
  // Each bar is cut by a clip that shrinks toward its outer end; a life at or
  // below 0 leaves an empty or inverted clip, so nothing of the bar shows.
  kit::SetDrawClipRect(86, 21, TruncateToInt(left.life / left.maxLife * 200.0f + 86.0f), 33);
  DrawScreenSprite(86, 21, 286, 33, image, 1, 0);
  kit::SetDrawClipRect(TruncateToInt(554.0f - right.life / right.maxLife * 200.0f), 21, 554, 33);
  DrawScreenSprite(354, 21, 554, 33, image, 1, 1);
  ResetClip();
}

void DrawStockIcons() {
  const int32_t icon = SceneImageAt(IMG_STOCK_ICON);
  for (int32_t i = 0; i < gFighters[0].stocks; ++i) {
    kit::SetDrawBlend(BLEND_ADD, 255);
    DrawScreenSprite(43 * i, 58, 43 * i + 43, 90, icon, 1, 0);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
  for (int32_t i = 0; i < gFighters[1].stocks; ++i) {
    kit::SetDrawBlend(BLEND_ADD, 255);
    DrawScreenSprite(597 - 43 * i, 58, 640 - 43 * i, 90, icon, 1, 0);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawGauges() {
  // Each gauge fills from the screen's centre outward: the clip opens from
  // the bar's inner end.
  const Fighter& left = gFighters[0];
  const float g0 = left.gauge;
  if (left.style == 1) {
    DrawScreenSprite(13, 466, 220, 480, SceneImageAt(IMG_STYLE1_GAUGE_FRAME), 1, 0);
    kit::SetDrawClipRect(TruncateToInt(216.0f - g0 / STYLE1_GAUGE_MAX * 200.0f), 0, 217, 480);
    DrawGaugeBar(1, g0, 16, 466, 217, 480, 0);
  } else if (left.style == 0) {
    DrawScreenSprite(0, 466, 320, 480, SceneImageAt(IMG_STYLE0_GAUGE_FRAME), 1, 0);
    kit::SetDrawClipRect(TruncateToInt(207.0f - g0 / STYLE0_GAUGE_MAX * 191.0f), 0, 207, 480);
    DrawGaugeBar(0, g0, 16, 469, 207, 477, 0);
  }
  ResetClip();

  const Fighter& right = gFighters[1];
  const float g1 = right.gauge;
  if (right.style == 1) {
    DrawScreenSprite(420, 466, 627, 480, SceneImageAt(IMG_STYLE1_GAUGE_FRAME), 1, 1);
    kit::SetDrawClipRect(423, 0, TruncateToInt(g1 / STYLE1_GAUGE_MAX * 200.0f + 424.0f), 480);
    DrawGaugeBar(1, g1, 423, 466, 624, 480, 1);
  } else if (right.style == 0) {
    DrawScreenSprite(320, 466, 640, 480, SceneImageAt(IMG_STYLE0_GAUGE_FRAME), 1, 1);
    kit::SetDrawClipRect(433, 0, TruncateToInt(g1 / STYLE0_GAUGE_MAX * 191.0f + 433.0f), 480);
    DrawGaugeBar(0, g1, 433, 469, 624, 477, 1);
  }
  ResetClip();
}

}  // namespace battle_draw
