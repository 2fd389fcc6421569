/*
 * Turns what the host reports between frames into input that holds still for a whole frame, and
 * fits the logical screen to the window. Touch changes wait in a queue that the Input phase
 * applies in order; keys, text and scrolling gather in `Next`, which becomes `Current` at the same
 * moment. The Reset phase puts both input and screen back to their defaults.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/frame.h"

namespace Pellmar::Engine {
namespace {

constexpr float DefaultHeight = 1920;
constexpr float TabletAspect = 0.6F;

struct ScreenState {
  float Height = DefaultHeight;
  float Density = 1;
  float TopInset = 0;
  float BottomInset = 0;
} screen;

struct FrameInput {
  std::vector<Key> Keys;
  std::string Text;
  Vec2 Scroll{0};
};

struct InputState {
  std::deque<Touch> Queued;
  std::vector<Touch> Touches;
  Vec2 Pointer{0};
  FrameInput Next;
  FrameInput Current;
} input;

/// False when the change has to wait for the next frame.
bool Apply(const Touch& change) {
  const auto touch = std::ranges::find(input.Touches, change.Id, &Touch::Id);
  if (touch == input.Touches.end()) {
    // A move or release of an unknown touch adds none, but still moves the pointer below, as a
    // mouse does with no button down.
    if (change.Phase == TouchPhase::Began) input.Touches.push_back(change);
  } else {
    // A beginning or an end must stay visible for a whole frame. With press, move and release
    // queued together, the first frame shows Began; the next applies the other two and shows
    // Ended, with the whole movement in `Delta`.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
    // A cancellation is queued without a position, so the touch stays where it was.
    const Vec2 position = change.Phase == TouchPhase::Canceled ? touch->Position : change.Position;
    touch->Delta += position - touch->Position;
    touch->Position = position;
    touch->Phase = change.Phase == TouchPhase::Began ? TouchPhase::Moved : change.Phase;
  }
  if (change.Phase != TouchPhase::Canceled) input.Pointer = change.Position;
  return true;
}

void BeginFrame() {
  input.Current = std::exchange(input.Next, {});
  std::erase_if(input.Touches, [](const Touch& touch) { return touch.IsOver(); });
  // Leaves out `Delta`, which returns to zero. This also lifts Began, so changes held back last
  // frame can now apply; the loop below stops at the first that cannot, which keeps the queue in
  // order.
  for (Touch& touch : input.Touches) touch = {touch.Id, TouchPhase::Stationary, touch.Position};
  while (!input.Queued.empty() && Apply(input.Queued.front())) input.Queued.pop_front();
}

const FrameHook InputHook(Phase::Input, &BeginFrame);
const FrameHook ResetHook(Phase::Reset, [] {
  input = {};
  screen = {};
});

}  // namespace

float Screen::Height() {
  return screen.Height;
}

Rect Screen::SafeArea() {
  return {0, screen.BottomInset, Width, screen.Height - screen.TopInset - screen.BottomInset};
}

bool Screen::IsTablet() {
  // True for heights below 1800.
  return Width / Height() > TabletAspect;
}

Event<>& Screen::OnResized() {
  static Event<> event;
  return event;
}

float Screen::Density() {
  return screen.Density;
}

void Screen::FitWindow(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // A 1000 by 1000 window would give a height of 1080, which is raised to 1440. Density is then
  // the smaller of 1000/1080 and 1000/1440, about 0.69, so the whole logical screen fits.
  const float fitted = std::clamp(Width * static_cast<float>(height) / static_cast<float>(width), MinHeight, MaxHeight);
  screen.Density = std::min(static_cast<float>(width) / Width, static_cast<float>(height) / fitted);
  // Raised after both values are set, and only for a new height: a change of density alone is
  // silent.
  if (std::exchange(screen.Height, fitted) != fitted) OnResized().Raise();
}

void Screen::SetSafeInsets(float top, float bottom) {
  screen.TopInset = top;
  screen.BottomInset = bottom;
  OnResized().Raise();
}

std::span<const Touch> Input::Touches() {
  // A view of the live list, good only until the next Input phase changes it.
  return input.Touches;
}
Vec2 Input::PointerPosition() {
  return input.Pointer;
}
Vec2 Input::ScrollDelta() {
  return input.Current.Scroll;
}
bool Input::WasPressed(Key key) {
  return std::ranges::count(input.Current.Keys, key) > 0;
}
void Input::Consume(Key key) {
  std::erase(input.Current.Keys, key);
}
const std::string& Input::TypedText() {
  return input.Current.Text;
}

void Input::Press(int id, Vec2 position) {
  input.Queued.push_back({id, TouchPhase::Began, position});
}
void Input::Move(int id, Vec2 position) {
  input.Queued.push_back({id, TouchPhase::Moved, position});
}
void Input::Release(int id, Vec2 position) {
  input.Queued.push_back({id, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
  // Waiting changes are dropped first, so a press that no frame has shown yet never appears.
  input.Queued.clear();
  for (const Touch& touch : input.Touches) input.Queued.push_back({touch.Id, TouchPhase::Canceled});
}

void Input::Scroll(Vec2 delta) {
  input.Next.Scroll += delta;
}
void Input::PressKey(Key key) {
  input.Next.Keys.push_back(key);
}
void Input::Type(std::string_view text) {
  input.Next.Text += text;
}

}  // namespace Pellmar::Engine
