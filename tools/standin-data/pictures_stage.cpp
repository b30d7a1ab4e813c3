// Battle stage layers, round-start pictures, launch overlays and the
// super cut-ins.
#include "font.h"
#include "pictures.h"

namespace {

const Rgb kInk{250, 245, 230};
const Rgb kGold{255, 205, 60};

// The stage in front: floor, pillars and distance marks every 160 world
// pixels; the sky is transparent so the far backdrop shows through.
void DrawStage(Canvas& c) {
  // The fighters' feet rest on y 930.
  c.VerticalGradient(0, 930, 1280, 30, {120, 90, 60}, {70, 50, 30});
  // A 4-pixel lip at y 926..930 sits just above the floor gradient.
  c.FillRect(0, 926, 1280, 4, {200, 170, 120});
  // Nine marks at x 0, 160, ..., 1280, each labelled with its own x.
  for (int x = 0; x <= 1280; x += 160) {
    c.FillRect(x - 1, 930, 2, 12, kInk);
    DrawText(c, x + 4, 934, std::to_string(x), 2, kInk);
  }
  for (int x : {80, 1160}) {
    // Pillars stand at x 80 and 1160. Each shaft runs from y 300 down to 926, the floor lip, with
    // caps at 280 and 902.
    c.FillRect(x - 30, 300, 60, 626, {150, 140, 130});
    c.FillRect(x - 40, 280, 80, 24, {180, 170, 160});
    c.FillRect(x - 40, 902, 80, 24, {180, 170, 160});
  }
  // A hanging sign on two ropes that reach the top edge.
  c.FillRect(520, 60, 240, 60, {90, 60, 40});
  c.Line(560, 0, 560, 60, 3, {60, 40, 30});
  c.Line(720, 0, 720, 60, 3, {60, 40, 30});
  Label(c, 524, 64, 232, 52, "STAGE 1", kGold, 5);
}

// The far backdrop is also the letterbox and the fade surface: no green.
void DrawBackdrop(Canvas& c) {
  c.VerticalGradient(0, 0, 1280, 960, {40, 70, 140}, {170, 120, 160});
  for (int i = 0; i < 7; ++i) {
    // Seven peaks every 200 pixels from x -40. Their tips cycle through y 560, 620 and 680, and
    // their bases sit on y 880.
    const int x = i * 200 - 40;
    c.FillTriangle(x, 880, x + 180, 560 + (i % 3) * 60, x + 360, 880, {70, 60, 100});
  }
  c.FillRect(0, 880, 1280, 80, {60, 50, 80});
  Label(c, 0, 120, 1280, 80, "FAR BACKDROP", {230, 230, 250}, 8);
}

// Self-masked scrolling layer: bright clouds on black.
void DrawCloudLayer(Canvas& c) {
  for (int i = 0; i < 8; ++i) {
    // Eight clouds at x 80..1200 in steps of 160. Each y is 120 plus (97·i mod 240); for example,
    // i = 2 gives y 314.
    const int x = 80 + i * 160, y = 120 + (i * 97) % 240;
    c.FillEllipse(x, y, 70, 24, {235, 235, 245});
    c.FillEllipse(x + 30, y - 14, 40, 20, {250, 250, 255});
  }
  DrawTextFit(c, 0, 420, 1280, 40, "LAYER 1_2", kWhite, 5);
}

void DrawEmblem(Canvas& c) {
  c.Ring(320, 230, 200, 170, kGold);
  c.FillCircle(320, 230, 150, {120, 30, 40});
  c.FillTriangle(320, 100, 220, 330, 420, 330, kGold);
  Label(c, 160, 200, 320, 70, "EMBLEM", kInk, 8);
}

void DrawRoundText(Canvas& c, int cell) {
  c.FillRect(0, 24, 640, 80, {30, 20, 50});
  c.FillRect(0, 24, 640, 4, kGold);
  c.FillRect(0, 100, 640, 4, kGold);
  // Cell 0 reads "READY" and any other cell reads "FIGHT!".
  Label(c, 0, 28, 640, 72, cell == 0 ? "READY" : "FIGHT!", kGold, 9);
}

void DrawLaunch(Canvas& c, int variant) {
  // Variant 0 draws orange streaks sloping 40 pixels down; variant 1 draws blue streaks sloping 40
  // up.
  const Rgb streak = variant == 0 ? Rgb{255, 170, 60} : Rgb{120, 180, 255};
  for (int i = 0; i < 24; ++i) {
    // There are 24 streaks from y 10 to 447 in steps of 19. Their widths cycle through 3, 4 and 5.
    const int y = 10 + i * 19;
    c.Line(0, y, 640, y + (variant == 0 ? 40 : -40), 3 + i % 3, streak);
  }
  Label(c, 120, 200, 400, 80, variant == 0 ? "LAUNCH 1" : "LAUNCH 2", kInk, 8);
}
void DrawLaunch1(Canvas& c) { DrawLaunch(c, 0); }
void DrawLaunch2(Canvas& c) { DrawLaunch(c, 1); }

void DrawCutIn(Canvas& c, const char* name, Rgb colour) {
  // The band covers y 150..330, with an 8-pixel stripe in the full colour on each edge.
  c.FillRect(0, 150, 640, 180, Mix(colour, kBlack, 110));
  c.FillRect(0, 150, 640, 8, colour);
  c.FillRect(0, 322, 640, 8, colour);
  c.FillCircle(140, 240, 70, colour);
  c.FillCircle(140, 225, 34, {240, 200, 170});
  Label(c, 230, 170, 390, 80, name, kInk, 9);
  Label(c, 230, 250, 390, 60, "SUPER", kGold, 6);
}
void DrawArkelCutIn(Canvas& c) { DrawCutIn(c, "ARKEL", {60, 110, 230}); }
void DrawMirunCutIn(Canvas& c) { DrawCutIn(c, "MIRUN", {220, 50, 60}); }

// The backdrop has no mask and is written as JPEG. The cloud layer names its own image path as its
// mask path.
const PictureSpec kPictures[] = {
    {"awp\\haikei\\1.awp", "awp\\haikei\\1masu.awp", 1280, 960, kKeyGreen, DrawStage},
    {"awp\\haikei\\1_.awp", nullptr, 1280, 960, kBlack, DrawBackdrop, ImageFormat::Jpeg},
    {"awp\\haikei\\1_2.awp", "awp\\haikei\\1_2.awp", 1280, 960, kBlack, DrawCloudLayer},
    {"awp\\se\\monsyou.awp", "awp\\se\\monsyoumasu.awp", 640, 459, kKeyGreen, DrawEmblem},
    {"awp\\haikei\\dasuto.awp", "awp\\haikei\\dasutomasu.awp", 640, 480, kKeyGreen, DrawLaunch1},
    {"awp\\haikei\\dasuto2.awp", "awp\\haikei\\dasuto2masu.awp", 640, 480, kKeyGreen, DrawLaunch2},
    {"awp\\arkel\\katto1.awp", "awp\\arkel\\kattomasu.awp", 640, 480, kKeyGreen, DrawArkelCutIn},
    {"awp\\mirun\\kato.awp", "awp\\mirun\\katomasu.awp", 640, 480, kKeyGreen, DrawMirunCutIn},
};

// A two-cell sheet: READY, then FIGHT!.
const SheetSpec kSheets[] = {
    {"awp\\se\\kaisimoji.awp", "awp\\se\\kaisimojimasu.awp", 2, 1, 640, 128, DrawRoundText},
};

}  // namespace

void AddStagePictures(JobList& jobs) {
  AddPictures(jobs, kPictures);
  AddSheets(jobs, kSheets);
}
