#include "platform/TWindowGeometry.h"

TWindowGeometry::TArea TWindowGeometry::Letterbox(int windowW, int windowH, int bufferW,
                                                  int bufferH) {
  if (bufferW <= 0 || bufferH <= 0 || windowW <= 0 || windowH <= 0)
    return {0, 0, bufferW > 0 ? bufferW : 1, bufferH > 0 ? bufferH : 1};
  const double sx = static_cast<double>(windowW) / bufferW, sy = static_cast<double>(windowH) / bufferH;
  const double scale = sx < sy ? sx : sy;
  int w = static_cast<int>(bufferW * scale + 0.5), h = static_cast<int>(bufferH * scale + 0.5);
  if (w >= windowW - 1) w = windowW;
  if (h >= windowH - 1) h = windowH;
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

void TWindowGeometry::WindowToBuffer(int windowW, int windowH, int bufferW, int bufferH, double wx,
                                     double wy, double& bx, double& by) {
  const TArea a = Letterbox(windowW, windowH, bufferW, bufferH);
  bx = (wx + 0.5 - a.X) * bufferW / a.W - 0.5;
  by = (wy + 0.5 - a.Y) * bufferH / a.H - 0.5;
}
