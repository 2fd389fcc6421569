#pragma once

#include "core/namespaces.h"
#include "engine/time/time_span.h"

namespace Pellmar {
class CvMultipleTextTessiv;
}

namespace CorvaneGames::UI {

/// Writes a time, asked for in every frame, to the `CvMultipleTextTessiv` of its node.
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
  }

  PELLMAR_FIELDS(Auto, ComponentCount, Elements)

 protected:
  void OnUpdate() override;

 private:
  std::string Format(TimeSpan time) const;

  std::function<TimeSpan()> GetTimeFunc;
  /// What was last written, and where: the whole seconds or milliseconds shown.
  Ref<Pellmar::CvMultipleTextTessiv> written_to_;
  double written_ = 0;
};

}  // namespace CorvaneGames::UI
