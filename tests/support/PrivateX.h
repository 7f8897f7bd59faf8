#pragma once
// A private X server for a test, gone with it, and SDL's video on it. Tests that need one
// skip where Xvfb is not installed, and fail where it is but never answers.
#include <SDL.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

struct TPrivateX {
  std::string Size = "800x600";
  pid_t Pid = -1;
  std::string Display;
  bool Start() {
    // Servers started side by side (tests run in parallel) now and then hand out a display
    // nobody answers on: such a one is stopped and another started.
    for (int attempt = 0; attempt < 4; ++attempt) {
      if (Launch()) {
        for (int i = 0; i < 250; ++i) {
          if (::Display* d = XOpenDisplay(Display.c_str())) {
            XCloseDisplay(d);
            return true;
          }
          usleep(20000);
        }
      }
      Stop();
    }
    return false;
  }
  bool Launch() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    Pid = fork();
    if (Pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", (Size + "x24").c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The number ends with a newline; a signal may cut a read short, and closing the pipe
    // before the server has written stops it.
    char buffer[32] = {};
    std::size_t got = 0;
    while (Pid > 0 && got < sizeof buffer - 1) {
      const ssize_t n = read(fds[0], buffer + got, sizeof buffer - 1 - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += std::size_t(n);
      if (std::memchr(buffer, '\n', got)) break;
    }
    close(fds[0]);
    if (got == 0) return false;
    Display = ":" + std::to_string(std::atoi(buffer));
    return true;
  }
  void Stop() {
    if (Pid <= 0) return;
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    Pid = -1;
  }
  ~TPrivateX() { Stop(); }
};


// SDL's video on a private server for the life of the object; the environment is restored.
struct TSdlOnPrivateX {
  TPrivateX Server;
  bool Installed = false, Started = false, VideoUp = false;
  explicit TSdlOnPrivateX(const std::string& size = "800x600") {
    Server.Size = size;
    Installed = std::system("command -v Xvfb >/dev/null 2>&1") == 0;
    if (!Installed) return;
    Started = Server.Start();
    if (!Started) return;
    Keep("DISPLAY", OldDisplay, HadDisplay);
    Keep("SDL_VIDEODRIVER", OldDriver, HadDriver);
    setenv("DISPLAY", Server.Display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    VideoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~TSdlOnPrivateX() {
    if (VideoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!Started) return;
    Restore("DISPLAY", OldDisplay, HadDisplay);
    Restore("SDL_VIDEODRIVER", OldDriver, HadDriver);
  }

 private:
  std::string OldDisplay, OldDriver;
  bool HadDisplay = false, HadDriver = false;
  static void Keep(const char* name, std::string& value, bool& had) {
    const char* v = std::getenv(name);
    had = v != nullptr;
    value = v ? v : "";
  }
  static void Restore(const char* name, const std::string& value, bool had) {
    if (had) setenv(name, value.c_str(), 1);
    else unsetenv(name);
  }
};
