#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class Image;
class Text;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

struct CountdownTimerModel;

/// The clock on the board's top bar, with its warning in the last half minute.
class CountdownTimerView : public Component {
  PELLMAR_CLASS(CountdownTimerView, Component)

 public:
  static constexpr const char* TIMER_LOW = "Timer_Low";
  static constexpr const char* TIMER_ADDED = "Timer_Added";
  static constexpr const char* TIMER_FREEZE = "Timer_Freeze";
  static constexpr const char* TIMER_UNFREEZE = "Timer_UnFreeze";

  Ref<Text> CountdownText;
  Ref<Image> TimerIcon;
  Ref<Text> ExtraTimeLabel;

  /// Also turns the warning on or off, and notes that in the model.
  void DisplayTime(CountdownTimerModel& model);
  void FreezeTime();
  void UnfreezeTime();

 private:
  void OnEnable() override;
  void TimeAdded(float time);
  void OnLevelBeginLoad();
  static void StopCue();

  PELLMAR_FIELDS(CountdownText, TimerIcon, ExtraTimeLabel)
};

}  // namespace Pellmar::Gameplay
