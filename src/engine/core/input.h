#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Pellmar::Engine {

/// The logical screen: always `Width` wide, and from 4:3 to 21:9 high.
namespace Screen {
inline constexpr float Width = 1080;
inline constexpr float MinHeight = Width * 4 / 3;
inline constexpr float MaxHeight = Width * 21 / 9;

float Height();
/// Window pixels to one logical pixel.
float Density();
inline Vec2 Size() {
  return {Width, Height()};
}
/// What notches and rounded corners leave free.
Rect SafeArea();
/// Wider than 3:5.
bool IsTablet();
Event<>& OnResized();

/// For the host: follows the shape of a window of this many pixels.
void FitWindow(int width, int height);
void SetSafeInsets(float top, float bottom);
}  // namespace Screen

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Backspace, Delete, Enter, Left, Right };

struct Touch {
  int Id = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0};
  /// Since the last frame.
  Vec2 Delta{0};

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The frame's input. A touch begins and ends on different frames however short it was, so none is lost.
namespace Input {
/// Oldest first. The mouse is touch 0.
std::span<const Touch> Touches();
/// Where the pointer was last seen, pressed or not.
Vec2 PointerPosition();
Vec2 ScrollDelta();
bool WasPressed(Key key);
/// Hides a key press from whoever asks later in this frame.
void Consume(Key key);
/// UTF-8 typed during this frame.
const std::string& TypedText();

/// For the host: these take effect on the next frame.
void Press(int id, Vec2 position);
void Move(int id, Vec2 position);
void Release(int id, Vec2 position);
void CancelTouches();
void Scroll(Vec2 delta);
void PressKey(Key key);
void Type(std::string_view text);
}  // namespace Input

}  // namespace Pellmar::Engine
