#pragma once

// Where a back buffer of one size lands when it is scaled, keeping its aspect,
// into a window of another size (black bars fill the rest).
struct TWindowGeometry {
  struct TArea {
    int X = 0, Y = 0, W = 0, H = 0;
  };
  // Centred, as large as fits. Within a pixel of the window's width or height it takes all of
  // it: 1366 × 768 is not quite 16:9, and a bar one pixel wide would only be a black line.
  static TArea Letterbox(int windowW, int windowH, int bufferW, int bufferH);
  // The buffer position under a window pixel, shifted half a pixel so that rounding it gives
  // the buffer pixel shown under the window pixel's centre.
  static void WindowToBuffer(int windowW, int windowH, int bufferW, int bufferH, double wx,
                             double wy, double& bx, double& by);
};
