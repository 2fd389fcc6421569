#pragma once

#include "core/scene_singleton.h"
#include "types/level_fail_reason.h"
#include "ui/popups/pop_up_type_fwd.h"

namespace Pellmar::Offers {
struct BannerOfferConfig;
}  // namespace Pellmar::Offers

namespace Pellmar::UI {

class LevelFailUIController;

/// Turns the end of a level into screens: first the tray's animation, then the popup of the win or the failure.
class InGameUIController : public SceneSingleton<InGameUIController> {
  PELLMAR_CLASS(InGameUIController, SceneSingleton<InGameUIController>)

 public:
  /// The paid keep-playing offers made in this attempt, by which their price is multiplied.
  int RetryCount() const { return retry_count_; }
  void SetRetryCount(int count) { retry_count_ = count; }

  /// Empty when no popup opened, or one of another class.
  Ref<LevelFailUIController> ShowPopUp(PopUpType type, const Offers::BannerOfferConfig* offer = nullptr) const;
  void Log(std::string_view message) const;

 private:
  void OnEnable() override;
  void Reset();
  void LevelCompleted();
  void LevelFailed(LevelFailReason reason);
  Routine ShowLevelComplete();
  Routine ShowLevelFail(LevelFailReason reason);

  /// Seconds, all counted from the end of the level.
  float LevelCompleteTrayDelay = 0.75F;
  float LevelCompletePopUpDelay = 1;
  float LevelFailTrayDelay = 0.75F;
  float LevelFailPopUpDelay = 0.75F;

  int retry_count_ = 0;

  PELLMAR_FIELDS(LevelCompleteTrayDelay, LevelCompletePopUpDelay, LevelFailTrayDelay, LevelFailPopUpDelay)
};

}  // namespace Pellmar::UI
