#include "platform/TSdlWindow.h"

#include <gtest/gtest.h>

#if WENDMOOR_HAVE_X11
#include <SDL_syswm.h>

#include <cmath>

#include "support/PrivateX.h"

namespace {
// The window as the X server has it, once SDL has seen what happened to it.
void RealSize(TSdlWindow& w, int& width, int& height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  width = height = 0;
  if (!SDL_GetWindowWMInfo(w.Handle(), &info)) return;
  XWindowAttributes a;
  XSync(info.info.x11.display, False);
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a))
    width = a.width, height = a.height;
}

bool WaitForRealSize(TSdlWindow& w, int width, int height) {
  for (int i = 0; i < 200; ++i) {
    SDL_PumpEvents();
    int rw, rh;
    RealSize(w, rw, rh);
    if (rw == width && rh == height) return true;
    SDL_Delay(10);
  }
  return false;
}
}  // namespace

// With no window manager nobody carries out full screen: the window covers the screen by
// itself, and whatever size the server really gives it is the one the frame and the mouse
// use (a window manager may refuse, or shrink it later).
TEST(SdlWindow, FullScreenWithoutAWindowManagerCoversTheScreenAndTheRealSizeCounts) {
  TSdlOnPrivateX x("800x600");
  if (!x.Installed) GTEST_SKIP() << "no Xvfb";
  ASSERT_TRUE(x.Started) << "Xvfb did not start";
  if (!x.VideoUp) GTEST_SKIP() << SDL_GetError();
  {
    TSdlWindow w("window", 320, 200);
    ASSERT_TRUE(w.Valid()) << SDL_GetError();
    w.SetBackBufferSize(320, 200);
    w.Show();
    ASSERT_TRUE(WaitForRealSize(w, 320, 200));
    w.SetFullScreenDesktop(true);
    ASSERT_TRUE(WaitForRealSize(w, 800, 600));
    int cw = 0, ch = 0;
    w.GetClientSize(cw, ch);
    EXPECT_EQ(cw, 800);
    EXPECT_EQ(ch, 600);
    // 320 x 200 in 800 x 600: 800 x 500 with bars of 50 above and below.
    double bx, by;
    w.WindowToBackBuffer(0, 50, bx, by);
    EXPECT_EQ(std::lround(bx), 0);
    EXPECT_EQ(std::lround(by), 0);
    w.WindowToBackBuffer(799, 549, bx, by);
    EXPECT_EQ(std::lround(bx), 319);
    EXPECT_EQ(std::lround(by), 199);

    // Shrunk from outside: the frame and the mouse follow the smaller window.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(w.Handle(), &info));
    XResizeWindow(info.info.x11.display, info.info.x11.window, 400, 300);
    ASSERT_TRUE(WaitForRealSize(w, 400, 300));
    // Not every such change reaches SDL as an event: the size is asked again within a second.
    for (int i = 0; i < 150 && cw != 400; ++i) {
      SDL_PumpEvents();
      SDL_Delay(10);
      w.GetClientSize(cw, ch);
    }
    EXPECT_EQ(cw, 400);
    EXPECT_EQ(ch, 300);
    w.WindowToBackBuffer(399, 274, bx, by);
    EXPECT_EQ(std::lround(bx), 319);
    EXPECT_EQ(std::lround(by), 199);
  }
}
#endif
