/*
 * Rewrites the countdown text only when the number it shows has changed. `Refresh` asks the time
 * function, then either arms an alarm for the next whole second or sets the flag that makes
 * `OnUpdate` call it again in each frame. `Format` is reached only past the comparison with what
 * was last written.
 */
#include "ui/widgets/cv_timer.h"

#include <algorithm>
#include <cmath>

#include "core/time/time_extensions.h"
#include "engine/time/wall_clock.h"
#include "ui/widgets/cv_multiple_text.h"

namespace CorvaneGames::UI {

void CvTimer::Refresh() {
  tick_.Cancel();
  const Ref<CvMultipleTextTessiv> text = Get<CvMultipleTextTessiv>();
  if (!GetTimeFunc || !text || !IsActiveAndEnabled()) return;
  const TimeSpan time = GetTimeFunc();
  const bool fine = ShowsMilliseconds();
  every_frame_ = fine || time <= TimeSpan::Zero();
  if (!every_frame_) tick_.Set(WallClock::NextSecondOf(time), [this] { Refresh(); });
  const double shown = std::floor(fine ? time.TotalMilliseconds() : time.TotalSeconds());
  // With 61.9 seconds left the number kept is 61, so further calls within that second stop here. A
  // different text component is written even when the number is the same.
  if (text == written_to_ && shown == written_) return;
  written_to_ = text;
  written_ = shown;
  text->SetTextByValue(Format(time));
}

void CvTimer::OnUpdate() {
  if (every_frame_) Refresh();
}

bool CvTimer::ShowsMilliseconds() const {
  return !Auto && std::ranges::any_of(Elements, [](const TimerElement& element) {
    return element.Type == TimerElementType::Milliseconds;
  });
}

std::string CvTimer::Format(TimeSpan time) const {
  if (Auto) {
    return ComponentCount <= 1 ? TimeExtensions::FromTimeSpanToString(time)
                               : TimeExtensions::FromTimeSpanToString2Components(time);
  }
  // Both arrays are indexed by `TimerElementType`, so their order must match the enum's.
  const std::array totals = {time.TotalDays(), time.TotalHours(), time.TotalMinutes(), time.TotalSeconds(),
                             time.TotalMilliseconds()};
  const std::array parts = {time.Days(), time.Hours(), time.Minutes(), time.Seconds(), time.Milliseconds()};
  std::string text;
  for (const TimerElement& element : Elements) {
    const auto unit = static_cast<std::size_t>(element.Type);
    // For 26 hours, a leading Hours element gives 26, while one after Days gives 2.
    const std::int64_t count =
        &element == &Elements.front() ? static_cast<std::int64_t>(std::floor(totals[unit])) : parts[unit];
    text += fmt::format(fmt::runtime(element.Format), count);
  }
  return text;
}

PELLMAR_REGISTER(CvTimer)

}  // namespace CorvaneGames::UI
