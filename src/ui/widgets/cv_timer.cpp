#include "ui/widgets/cv_timer.h"

#include <cmath>

#include "core/time/time_extensions.h"
#include "ui/widgets/cv_multiple_text.h"

namespace CorvaneGames::UI {

void CvTimer::OnUpdate() {
  const Ref<CvMultipleTextTessiv> text = Get<CvMultipleTextTessiv>();
  if (GetTimeFunc && text) text->SetTextByValue(Format(GetTimeFunc()));
}

std::string CvTimer::Format(TimeSpan time) const {
  if (Auto) {
    return ComponentCount <= 1 ? TimeExtensions::FromTimeSpanToString(time)
                               : TimeExtensions::FromTimeSpanToString2Components(time);
  }
  const std::array totals = {time.TotalDays(), time.TotalHours(), time.TotalMinutes(), time.TotalSeconds(),
                             time.TotalMilliseconds()};
  const std::array parts = {time.Days(), time.Hours(), time.Minutes(), time.Seconds(), time.Milliseconds()};
  std::string text;
  for (const TimerElement& element : Elements) {
    const auto unit = static_cast<std::size_t>(element.Type);
    const std::int64_t count =
        &element == &Elements.front() ? static_cast<std::int64_t>(std::floor(totals[unit])) : parts[unit];
    text += fmt::format(fmt::runtime(element.Format), count);
  }
  return text;
}

PELLMAR_REGISTER(CvTimer)

}  // namespace CorvaneGames::UI
