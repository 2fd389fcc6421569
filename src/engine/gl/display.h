#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Pellmar::Engine {

class RenderTarget;

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// The largest centred part of a surface whose shape lies between 4:3 and 21:9 upright; the rest shows as bars.
PixelRect FitViewport(int width, int height);

/// Hands back to the system the whole pages that the allocator holds free. The allocator keeps what it frees, as
/// software GL frees and takes megabytes again in every frame; but over many frames those land in ever new places.
void GiveBackFreedMemory();

/// The window, or an invisible surface, with a GL ES 3 context. A process opens at most one in its life.
class Display {
 public:
  struct Options {
    std::string Title;
    int Width = 540;
    int Height = 960;
    bool Offscreen = false;
    /// Keeps the shape, but opens smaller on a desktop that is too low.
    bool ShrinkToDesktop = false;
  };

  /// Throws `std::runtime_error` with one line for the player when there is no display or no GL ES 3.
  explicit Display(const Options& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// The open display, or null.
  static Display* Current();

  /// The whole surface in device pixels, which are finer than window units on a dense display. The host passes its
  /// size to `Screen::FitWindow`.
  PixelRect Surface() const;
  /// The part of the surface that the game covers.
  PixelRect Viewport() const;
  /// Converts a mouse position (window units from the top left) to logical pixels from the bottom left.
  Vec2 WindowToLogical(Vec2 position) const;
  /// The same for a finger, whose position runs from 0 to 1 across the window.
  Vec2 FingerToLogical(Vec2 position) const;

  /// The picture to be shown, as large as the viewport.
  RenderTarget& Frame();
  /// Shows the frame, with its bars.
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace Pellmar::Engine
