// World and screen sprite drawing: rectangles moved by the camera and the
// shake, the floor reflection, and the turned and tilted quads.
#pragma once

int DrawWorldSprite(int x1, int y1, int x2, int y2, int graph, int trans, int mirror);
int DrawWorldSpriteCentred(int x1, int y1, int x2, int y2, int graph, int trans, int mirror);
int DrawWorldSpriteWithShadow(int x1, int y1, int x2, int y2, int graph, int trans, int mirror);
int DrawScreenSprite(int x1, int y1, int x2, int y2, int graph, int trans, int mirror);
int DrawTurnedSprite(int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
                     int mirror);
int DrawTiltedSprite(int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
                     int mirror);
int DrawTurnedSpriteZoomed(int cx, int cy, int w, int h, int yaw, int roll, int graph, int trans,
                           int mirror);
