// World and screen sprite drawing. The world helpers move a rectangle by the
// camera (truncated to whole pixels) and the screen shake; the quads turn a
// picture about one of its axes with a small perspective.
#include "app/sprites.h"

#include <cmath>

#include "app/truncate.h"
#include "battle/battle_state.h"
#include "platform/kit.h"

namespace {

// The floor reflection maps world y to 1850 - y: the mirror line is y 925.
constexpr int REFLECTION_SUM = 1850;
// Pi as the game has always used it: the single-precision value, in a double.
constexpr double PI_SINGLE = 3.1415927410125732;

int DrawWorldRect(int x1, int y1, int x2, int y2, int graph, int trans, int mirror) {
  int camX = TruncateToInt(gCameraX);
  int camY = TruncateToInt(gCameraY);
  int left = x1 + gShakeX - camX;
  int right = x2 + gShakeX - camX;
  int top = y1 + gShakeY - camY;
  int bottom = y2 + gShakeY - camY;
  // The kit mirrors when the right edge comes first.
  if (mirror == 0) return kit::DrawExtendGraph(left, top, right, bottom, graph, trans);
  return kit::DrawExtendGraph(right, top, left, bottom, graph, trans);
}

enum class Axis { Vertical, Horizontal };

int DrawQuad(Axis axis, int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
             int mirror) {
  // The float difference truncated, not cx minus the truncated camera; no
  // shake moves a quad.
  int sx = TruncateToInt(static_cast<double>(cx) - static_cast<double>(gCameraX));
  int sy = TruncateToInt(static_cast<double>(cy) - static_cast<double>(gCameraY));
  const double corners[4][2] = {{-0.25, -0.25}, {0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25}};
  const double r = static_cast<double>(roll) / 180.0 * PI_SINGLE;
  const double a = static_cast<double>(yaw) / 180.0 * PI_SINGLE;
  const int scaleX = 4 * w;
  const int scaleY = 4 * h;
  int px[4], py[4];
  for (int k = 0; k < 4; ++k) {
    double u = corners[k][0], v = corners[k][1], z = 0.0;
    // Roll: clockwise on the screen for a positive angle.
    double rx = std::cos(r) * (u / 2) - std::sin(r) * (v / 2);
    double ry = std::sin(r) * (u / 2) + std::cos(r) * (v / 2);
    double X, Y, Z;
    if (axis == Axis::Vertical) {
      X = std::cos(a) * rx - std::sin(a) * z;
      Y = ry;
      Z = std::sin(a) * rx + std::cos(a) * z;
    } else {
      X = rx;
      Y = std::cos(a) * ry - std::sin(a) * z;
      Z = std::sin(a) * ry + std::cos(a) * z;
    }
    // A positive Z is farther from the viewer and comes out smaller.
    double d = Z / 4 + 1;
    X = X / d;
    Y = Y / d;
    X = X * scaleX;
    Y = Y * scaleY;
    px[k] = TruncateToInt(sx + X);
    py[k] = TruncateToInt(sy + Y);
  }
  if (mirror == 0)
    return kit::DrawModiGraph(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], graph,
                              trans);
  // Mirrored: the picture's left and right corners change places.
  return kit::DrawModiGraph(px[1], py[1], px[0], py[0], px[3], py[3], px[2], py[2], graph, trans);
}

}  // namespace

int DrawWorldSprite(int x1, int y1, int x2, int y2, int graph, int trans, int mirror) {
  return DrawWorldRect(x1, y1, x2, y2, graph, trans, mirror);
}

int DrawWorldSpriteCentred(int x1, int y1, int x2, int y2, int graph, int trans, int mirror) {
  return DrawWorldRect(x1, y1, x2, y2, graph, trans, mirror);
}

int DrawWorldSpriteWithShadow(int x1, int y1, int x2, int y2, int graph, int trans, int mirror) {
  int X1 = x1 + gShakeX, X2 = x2 + gShakeX;
  int Y1 = y1 + gShakeY, Y2 = y2 + gShakeY;
  int L = mirror == 0 ? X1 : X2;
  int R = mirror == 0 ? X2 : X1;
  int camX = TruncateToInt(gCameraX);
  int camY = TruncateToInt(gCameraY);

  // The reflection: black at half opacity, upside down about the floor line.
  // The shake moves it the other way from the sprite.
  kit::SetDrawBlend(1, 128);
  kit::SetDrawTint(0, 0, 0);
  kit::DrawExtendGraph(L - camX, REFLECTION_SUM - Y1 - camY, R - camX, REFLECTION_SUM - Y2 - camY,
                       graph, trans);
  // The sprite itself is never blended or tinted, whatever the caller set.
  kit::SetDrawTint(255, 255, 255);
  kit::SetDrawBlend(0, 0);
  return kit::DrawExtendGraph(L - camX, Y1 - camY, R - camX, Y2 - camY, graph, trans);
}

int DrawScreenSprite(int x1, int y1, int x2, int y2, int graph, int trans, int mirror) {
  if (mirror == 0) return kit::DrawExtendGraph(x1, y1, x2, y2, graph, trans);
  return kit::DrawExtendGraph(x2, y1, x1, y2, graph, trans);
}

int DrawTurnedSprite(int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
                     int mirror) {
  return DrawQuad(Axis::Vertical, cx, cy, w, h, yaw, roll, graph, trans, mirror);
}

int DrawTiltedSprite(int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
                     int mirror) {
  return DrawQuad(Axis::Horizontal, cx, cy, w, h, yaw, roll, graph, trans, mirror);
}

int DrawTurnedSpriteZoomed(int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
                           int mirror) {
  return DrawQuad(Axis::Vertical, cx, cy, w, h, yaw, roll, graph, trans, mirror);
}
