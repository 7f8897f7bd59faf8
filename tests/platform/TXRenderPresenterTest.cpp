#include "platform/TXRenderPresenter.h"

#include <gtest/gtest.h>

#if WENDMOOR_HAVE_XRENDER
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <random>

#include "platform/TWindowGeometry.h"
#include "support/PrivateX.h"

namespace {
std::vector<std::uint32_t> Grab(SDL_Window* w, int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  std::vector<std::uint32_t> out;
  if (!SDL_GetWindowWMInfo(w, &info)) return out;
  XSync(info.info.x11.display, False);
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height,
                            AllPlanes, ZPixmap);
  if (!image) return out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return out;
}
}  // namespace

// The X server's scaling, sent only the changed rectangles, shows what it shows when sent
// the whole frame, pixel for pixel, with black bars round the frame's shape.
TEST(XRenderPresenter, ScalingOnlyTheChangedPartsEqualsScalingTheWholeFrame) {
  TSdlOnPrivateX x;
  if (!x.Installed) GTEST_SKIP() << "no Xvfb";
  ASSERT_TRUE(x.Started) << "Xvfb did not start";
  if (!x.VideoUp) GTEST_SKIP() << SDL_GetError();
  {
    constexpr int WW = 700, WH = 450, FW = 320, FH = 200;
    SDL_Window* window = SDL_CreateWindow("scaled", 0, 0, WW, WH, SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::unique_ptr<TXRenderPresenter> p = TXRenderPresenter::Make(window, FW, FH);
    if (!p) {
      SDL_DestroyWindow(window);
      GTEST_SKIP() << "no XRender or shared memory";
    }
    const TWindowGeometry::TArea fit = TWindowGeometry::Letterbox(WW, WH, FW, FH);
    const SDL_Rect area{fit.X, fit.Y, fit.W, fit.H};
    std::mt19937 random(5);
    std::vector<std::uint32_t> frame(FW * FH);
    for (auto& v : frame) v = 0xFF000000u | (random() & 0xFFFFFF);
    p->Present(frame.data(), {}, area, true, WW, WH);
    const std::vector<TPixelRect> changed = {{0, 0, 32, 32}, {100, 64, 164, 96}, {288, 168, 320, 200},
                                             {200, 0, 201, 200}};
    for (const TPixelRect& r : changed)
      for (int y = r.Y0; y < r.Y1; ++y)
        for (int x = r.X0; x < r.X1; ++x) frame[std::size_t(y) * FW + x] = 0xFF000000u | (random() & 0xFFFFFF);
    p->Present(frame.data(), changed, area, false, WW, WH);
    const std::vector<std::uint32_t> parts = Grab(window, WW, WH);
    p->Present(frame.data(), {}, area, true, WW, WH);
    const std::vector<std::uint32_t> whole = Grab(window, WW, WH);
    ASSERT_EQ(parts.size(), std::size_t(WW) * WH);
    ASSERT_EQ(whole.size(), parts.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != parts[i];
    EXPECT_EQ(differing, 0u);
    // Bars above and below (the frame is wider in shape than the window), the frame between.
    ASSERT_GT(area.y, 2);
    EXPECT_EQ(whole[std::size_t(1) * WW + WW / 2], 0u);
    EXPECT_EQ(whole[std::size_t(WH - 2) * WW + WW / 2], 0u);
    p.reset();
    SDL_DestroyWindow(window);
  }
}
#endif
