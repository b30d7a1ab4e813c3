// The KO and down banners, the round-start sequence, the hit counters and
// the fade overlay.
#include "app/shell.h"
#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/renderer_steps.h"
#include "platform/kit.h"

namespace battle_draw {

namespace {

constexpr int32_t IMG_FADE_SURFACE = 1;  // the far backdrop, drawn black
constexpr int32_t IMG_EMBLEM = 5;
constexpr int32_t IMG_FIRST_TEXT = 6;
constexpr int32_t IMG_SECOND_TEXT = 7;
constexpr int32_t IMG_DIGIT = 50;  // + digit 0..9
constexpr int32_t IMG_HIT_WORD = 60;
constexpr int32_t IMG_DOWN_BANNER = 99;
constexpr int32_t IMG_KO_BANNER = 100;

void ResetClip() { kit::SetDrawClipRect(0, 0, 640, 480); }
void ResetBlend() { kit::SetDrawBlend(BLEND_NONE, 0); }

// The screen centre in world coordinates, where the banners turn.
int32_t BannerCentreX() { return TruncateToInt(gCameraX + 320.0f); }
int32_t BannerCentreY() { return TruncateToInt(gCameraY + 240.0f); }

// One digit column of a hit counter in the band y 80..160. A rolling digit is
// raised by the pop and followed by a copy 80 px lower that shows through
// the band while it rolls.
void DrawCounterDigit(int32_t digit, int32_t x1, int32_t x2, bool rolling, int32_t pop) {
  const int32_t image = SceneImageAt(IMG_DIGIT + digit);
  if (rolling) {
    DrawScreenSprite(x1, 80 - pop, x2, 160 - pop, image, 1, 0);
    DrawScreenSprite(x1, 160 - pop, x2, 240 - pop, image, 1, 0);
  } else {
    DrawScreenSprite(x1, 80, x2, 160, image, 1, 0);
  }
}

// A hit counter with its hundreds, tens and ones columns starting at the
// given x positions and its word at wordX; only three digits are shown.
void DrawHitCounter(const HitCounterDisplay& d, const int32_t (&columnX)[3], int32_t wordX) {
  const int32_t n = d.shownCount;
  if (n <= 1) return;
  const int32_t pop = d.pop;
  kit::SetDrawClipRect(0, 80, 640, 160);
  kit::SetDrawBlend(BLEND_ALPHA, 255 - d.state);
  if (n > 99) DrawCounterDigit(n / 100 % 10, columnX[0], columnX[0] + 50, n % 100 == 0, pop);
  if (n > 9) DrawCounterDigit(n / 10 % 10, columnX[1], columnX[1] + 50, n % 10 == 0, pop);
  DrawCounterDigit(n % 10, columnX[2], columnX[2] + 50, true, pop);
  ResetClip();
  DrawScreenSprite(wordX, 120, wordX + 90, 160, SceneImageAt(IMG_HIT_WORD), 1, 0);
  ResetBlend();
}

void DrawRoundStartTexts(int32_t r) {
  const int32_t first = SceneImageAt(IMG_FIRST_TEXT);
  const int32_t second = SceneImageAt(IMG_SECOND_TEXT);
  if (r >= 160 && r <= 180) {
    // The first text in two halves sliding together from both sides.
    kit::SetDrawClipRect(0, 0, 640, 240);
    DrawScreenSprite(3200 - r * 20, 176, 3840 - r * 20, 304, first, 1, 0);
    kit::SetDrawClipRect(0, 240, 640, 480);
    DrawScreenSprite(r * 20 - 3200, 176, r * 20 - 2560, 304, first, 1, 0);
    ResetClip();
  } else if (r >= 91 && r <= 159) {
    // Fading out; the weight starts above 255, which draws fully opaque.
    kit::SetDrawBlend(BLEND_ALPHA, r * 5 - 445);
    DrawScreenSprite(0, 176, 640, 304, first, 1, 0);
    ResetBlend();
  } else if (r >= 80 && r <= 90) {
    // The second text shrinking into place.
    kit::SetDrawBlend(BLEND_ALPHA, 1855 - r * 20);
    DrawScreenSprite(8000 - r * 100, 8176 - r * 100, r * 100 - 7360, r * 100 - 7696, second, 1, 0);
    ResetBlend();
  } else if (r >= 11 && r <= 79) {
    DrawScreenSprite(0, 176, 640, 304, second, 1, 0);
  } else if (r >= 1 && r <= 10) {
    // Growing out of the screen.
    const int32_t l = 1000 - r * 100;
    kit::SetDrawBlend(BLEND_ALPHA, r * 20 + 55);
    DrawScreenSprite(-l, 176 - l, 640 + l, 304 + l, second, 1, 0);
    ResetBlend();
  }
}

}  // namespace

void DrawKoBanner() {
  const int32_t k = gKoTimer;
  if (k <= 0 || k >= 200) return;
  const int32_t image = SceneImageAt(IMG_KO_BANNER);
  if (k <= 9) {
    // Tipping in.
    kit::SetDrawBlend(BLEND_ALPHA, k * 20 + 55);
    DrawTiltedSprite(BannerCentreX(), BannerCentreY(), 640, 128, k * 36, 0, image, 1, 0);
    ResetBlend();
  } else if (k <= 189) {
    DrawScreenSprite(0, 176, 640, 304, image, 1, 0);
  } else {
    // Tipping out.
    kit::SetDrawBlend(BLEND_ALPHA, 4055 - k * 20);
    DrawTiltedSprite(BannerCentreX(), BannerCentreY(), 640, 128, 6840 - k * 36, 0, image, 1, 0);
    ResetBlend();
  }
}

void DrawDownBanner() {
  const int32_t d = gDownBannerTimer;
  const int32_t image = SceneImageAt(IMG_DOWN_BANNER);
  if (d >= 31 && d <= 40) {
    // Turning in.
    kit::SetDrawBlend(BLEND_ALPHA, 855 - d * 20);
    DrawTurnedSprite(BannerCentreX(), BannerCentreY(), 640, 128, 1440 - d * 36, 0, image, 1, 0);
    ResetBlend();
  } else if (d >= 11 && d <= 30) {
    DrawScreenSprite(0, 176, 640, 304, image, 1, 0);
  } else if (d >= 1 && d <= 10) {
    // Turning out.
    kit::SetDrawBlend(BLEND_ALPHA, d * 20 + 55);
    DrawTurnedSprite(BannerCentreX(), BannerCentreY(), 640, 128, 360 - d * 36, 0, image, 1, 0);
    ResetBlend();
  }
}

void DrawRoundStart() {
  const int32_t r = gRoundIntroTimer;
  if (r <= 0) return;
  // Letterbox: the far backdrop drawn black and half transparent, opaque
  // texels and all, above and below the text band.
  kit::SetDrawTint(0, 0, 0);
  kit::SetDrawBlend(BLEND_ALPHA, 128);
  DrawScreenSprite(0, 0, 640, 176, SceneImageAt(IMG_FADE_SURFACE), 0, 1);
  DrawScreenSprite(0, 304, 640, 480, SceneImageAt(IMG_FADE_SURFACE), 0, 1);
  kit::SetDrawTint(255, 255, 255);
  // The emblem fades out over the last ten frames.
  kit::SetDrawBlend(BLEND_ALPHA, r < 11 ? r * 20 : 200);
  DrawScreenSprite(0, 0, 640, 459, SceneImageAt(IMG_EMBLEM), 1, 1);
  ResetBlend();
  DrawRoundStartTexts(r);
}

void DrawHitCounters() {
  // Record 0 shows player 0's hits and slides in from the left, record 1
  // player 1's from the right.
  const HitCounterDisplay& left = gHitCounterDisplays[0];
  DrawHitCounter(left, {left.x, left.x + 50, left.x + 100}, left.x + 150);
  const HitCounterDisplay& right = gHitCounterDisplays[1];
  DrawHitCounter(right, {400 - right.x, 450 - right.x, 500 - right.x}, 550 - right.x);
}

void DrawFadeOverlay() {
  if (gFade < 1) return;
  kit::SetDrawTint(0, 0, 0);
  kit::SetDrawBlend(BLEND_ALPHA, gFade);
  DrawScreenSprite(0, 0, 640, 480, SceneImageAt(IMG_FADE_SURFACE), 1, 0);
  ResetBlend();
  kit::SetDrawTint(255, 255, 255);
}

}  // namespace battle_draw
