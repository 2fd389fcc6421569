/*
 * Opens the window and its GL context, and maps between window, surface, viewport and logical
 * coordinates. A picture is drawn into `Frame`, sized to the viewport, and `Present` copies it to
 * the window and swaps. The viewport is worked out afresh from the surface each time, so a resized
 * window needs no notice here.
 */
#include "engine/gl/display.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/input.h"
#include "engine/gl/gl.h"
#include "engine/gl/render_target.h"

namespace Pellmar::Engine {
namespace {

constexpr int SmallestWindowWidth = 180;
constexpr int SmallestWindowHeight = 320;

Display* current_display = nullptr;

/// Software GL allocates and frees megabytes in every frame. If the allocator hands them back to the system each time,
/// page faults take two thirds of the frame. Each thread that paints pictures would otherwise get an arena of its own
/// that keeps as much again, so the threads share two.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int Megabyte = 1 << 20;
  mallopt(M_ARENA_MAX, 2);
  // Blocks of 4 MB and more are still mapped on their own and go back to the system when freed.
  // Setting these also stops glibc from adjusting the mapping threshold by itself.
  mallopt(M_TRIM_THRESHOLD, 128 * Megabyte);
  mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
#endif
}

}  // namespace

void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Drops standard error for as long as this lives: each driver that is tried complains there in its own words.
class Hush {
 public:
  // Works on the file descriptor, so it also covers what C libraries write. If the null device
  // can't be opened, errors simply stay visible.
  Hush() : kept_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~Hush() {
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  int kept_;
};

/// SDL's video system, for as long as this lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    // The override priority beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display was found");

    // Left to choose, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Such a driver is accepted only if the hint names it, as it does for an offscreen display.
    if ((driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted)) {
      // The destructor does not run when the constructor throws, so the subsystem is closed by
      // hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("No display was found");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

// At most nine tenths of the usable desktop: 960 on a desktop of 1000 becomes 900, and the
// constructor then narrows a width of 540 to 506.
int WindowHeight(const Display::Options& options) {
  SDL_Rect desktop{};
  if (!options.ShrinkToDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return options.Height;
  return std::min(options.Height, desktop.h * 9 / 10);
}

}  // namespace

// A surface of 1920 by 1080 gives 810 by 1080 at X 555; one of 900 by 2400 gives 900 by 2100 at Y
// 150. The lower bound of 1 keeps `FingerToLogical` from dividing by zero.
PixelRect FitViewport(int width, int height) {
  const int fitted_width = std::max(1, std::min(width, height * 3 / 4));
  const int fitted_height = std::max(1, std::min(height, width * 21 / 9));
  return {(width - fitted_width) / 2, (height - fitted_height) / 2, fitted_width, fitted_height};
}

// The order of the members matters: they are destroyed from the last to the first, so the frame
// goes while the context lives, then the context, the window and the video system.
struct Display::Native {
  explicit Native(bool offscreen) : System(offscreen) {}

  Video System;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
  RenderTarget Frame{RenderTarget::Kind::Plain};
};

Display::Display(const Options& options) {
  const Hush hush;
  // Where EGL reports a missing driver, GLX ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  native_ = std::make_unique<Native>(options.Offscreen);
  KeepFreedMemory();
  // Attributes count only for windows and contexts created after they are set.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const int height = WindowHeight(options);
  native_->Window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.Width * height / options.Height, height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (native_->Window) native_->Context.reset(SDL_GL_CreateContext(native_->Window.get()));
  // Covers a failed window too, since no context is tried without one.
  if (!native_->Context) Fail("OpenGL ES 3 is not available");

  if (!options.Offscreen) {
    SDL_SetWindowMinimumSize(native_->Window.get(), SmallestWindowWidth, SmallestWindowHeight);
    SDL_GL_SetSwapInterval(1);
  }
  // Set last, so a constructor that throws leaves `Current` null.
  current_display = this;
}

// Runs before `native_` is destroyed. A `Geometry` that outlives the display then finds `Current`
// null and makes no GL calls.
Display::~Display() {
  current_display = nullptr;
}

Display* Display::Current() {
  return current_display;
}

PixelRect Display::Surface() const {
  PixelRect surface;
  SDL_GL_GetDrawableSize(native_->Window.get(), &surface.Width, &surface.Height);
  return surface;
}

PixelRect Display::Viewport() const {
  const PixelRect surface = Surface();
  return FitViewport(surface.Width, surface.Height);
}

// Divides by the size in window units, not pixels, as the mouse is reported in those.
Vec2 Display::WindowToLogical(Vec2 position) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(native_->Window.get(), &width, &height);
  return FingerToLogical(position / Vec2(width, height));
}

// Flips Y, then measures from the viewport's corner. On a surface of 1920 by 1080, x = 0.5 is
// pixel 960, 405 into a viewport of 810, so half the logical width. A touch on a bar falls outside
// 0 to `Screen::Size`.
Vec2 Display::FingerToLogical(Vec2 position) const {
  const PixelRect surface = Surface();
  const PixelRect viewport = Viewport();
  const Vec2 pixel = Vec2(position.x, 1 - position.y) * Vec2(surface.Width, surface.Height);
  return (pixel - Vec2(viewport.X, viewport.Y)) / Vec2(viewport.Width, viewport.Height) * Screen::Size();
}

// Resizes on each call, so the target follows the window.
RenderTarget& Display::Frame() {
  const PixelRect viewport = Viewport();
  native_->Frame.Resize(viewport.Width, viewport.Height);
  return native_->Frame;
}

void Display::Present() {
  const RenderTarget& frame = Frame();
  const PixelRect viewport = Viewport();
  // The copy covers only the viewport, and a swap leaves the back buffer undefined, so the bars
  // must be cleared in each frame.
  if (viewport != Surface()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  frame.CopyColorToWindow(viewport);
  SDL_GL_SwapWindow(native_->Window.get());
}

}  // namespace Pellmar::Engine
