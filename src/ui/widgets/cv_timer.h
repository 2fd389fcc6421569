#pragma once

#include "core/namespaces.h"
#include "engine/time/alarm.h"
#include "engine/time/time_span.h"

namespace Pellmar {
class CvMultipleTextTessiv;
}

namespace CorvaneGames::UI {

/// Writes a countdown of the calendar clock to the `CvMultipleTextTessiv` of its node: as it shows, and again at each
/// second that the countdown passes. One that shows milliseconds, or has run out, asks in every frame, for what it
/// counts may start again at any moment.
class CvTimer : public Component {
  PELLMAR_CLASS(CvTimer, Component)

 public:
  PELLMAR_NESTED_ENUM(TimerElementType, Days, Hours, Minutes, Seconds, Milliseconds)

  struct TimerElement {
    TimerElementType Type = TimerElementType::Seconds;
    /// With the number as its one argument, as in "{0:02}:".
    std::string Format = "{0}";

    PELLMAR_FIELDS(Type, Format)
  };

  /// Shows the `ComponentCount` largest units, one or two, instead of `Elements`.
  bool Auto = true;
  int ComponentCount = 2;
  /// The first counts all larger units in.
  std::vector<TimerElement> Elements;

  void Initialize(std::function<TimeSpan()> get_time) {
    GetTimeFunc = std::move(get_time);
    written_to_ = nullptr;
    Refresh();
  }
  /// Asks for the time at once: for a countdown that has just moved by more than the clock, as when it starts again.
  void Refresh();

  PELLMAR_FIELDS(Auto, ComponentCount, Elements)

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { tick_.Cancel(); }
  void OnUpdate() override;

 private:
  std::string Format(TimeSpan time) const;
  bool ShowsMilliseconds() const;

  std::function<TimeSpan()> GetTimeFunc;
  /// What was last written, and where: the whole seconds or milliseconds shown.
  Ref<Pellmar::CvMultipleTextTessiv> written_to_;
  double written_ = 0;
  bool every_frame_ = false;
  Pellmar::Engine::WallClock::Alarm tick_;
};

}  // namespace CorvaneGames::UI
