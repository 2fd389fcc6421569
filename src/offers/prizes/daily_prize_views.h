#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "engine/time/alarm.h"
#include "menus/overlay/bottom_bar_notification_view.h"
#include "offers/prizes/daily_prize_controller.h"
#include "types/rewarded_ad_type.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Offers {

/// What the random prize pays for this kind.
RewardType RewardTypeOf(PrizeType kind);

/// A prize's three buttons, of which one shows: watch a video, take it free, or wait. The wait counts down at each
/// second, and the buttons change whenever the controllers tell of a change.
class DailyPrizeButtonView : public Component {
  PELLMAR_CLASS(DailyPrizeButtonView, Component)

 public:
  Event<ButtonType> OnClick;

  /// The model must outlive the view's use.
  void Initialize(const DailyPrizeModel& model) { Model = &model; }
  void SetPrize(Pellmar::PrizeType type);
  void OnClickButton();
  /// The placement of the video that this button asked for, once.
  std::optional<RewardedAdType> TakeVideoRequest() { return std::exchange(video_request_, std::nullopt); }
  void ShowPrizeVFX(EffectType type, int amount) const;
  void Show50CoinsVFX() const { ShowPrizeVFX(EffectType::Coins, 50); }

 private:
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }
  void Refresh();

  const DailyPrizeModel* Model = nullptr;
  Pellmar::PrizeType PrizeType = Pellmar::PrizeType::None;
  Ref<TessivTmpUiText> TimerText;
  /// Tells why a claim is refused.
  Ref<TessivTextFeedbackEffect> FeedbackEffect;
  /// In the order of `ButtonType`.
  std::vector<Ref<CorvaneButton>> Buttons;
  ButtonType CurrentButton = ButtonType::Timer;
  std::optional<RewardedAdType> video_request_;
  WallClock::Alarm tick_;

  PELLMAR_FIELDS(PrizeType, TimerText, FeedbackEffect, Buttons)
  PELLMAR_OPERATIONS(OnClickButton, Show50CoinsVFX)
};

/// Marks a prize that is ready, and names it, again whenever the controllers tell of a change.
class DailyPrizeNotificationView : public Component {
  PELLMAR_CLASS(DailyPrizeNotificationView, Component)

 public:
  void Refresh();
  void SetPrize(Pellmar::PrizeType type);
  /// For a kind that two prizes can have; otherwise the kind finds the controller.
  void SetController(Ref<DailyPrizeController> controller) { controller_ = controller; }

 private:
  void OnEnable() override;
  void PrizeClaimed(Pellmar::PrizeType type);

  Pellmar::PrizeType PrizeType = Pellmar::PrizeType::None;
  Ref<Node> Notification;
  Ref<TessivTmpUiText> RewardText;
  std::string RewardTessivKey;
  Ref<DailyPrizeController> controller_;

  PELLMAR_FIELDS(PrizeType, Notification, RewardText, RewardTessivKey)
};

/// Shows which kind the random prize has drawn.
class RandomPrizeView : public Component {
  PELLMAR_CLASS(RandomPrizeView, Component)

 public:
  void Initialize(Ref<Offers::RandomPrizeController> controller);
  void Refresh();
  void ShowEffect(const Reward& reward) const;

 private:
  void OnEnable() override;

  Ref<Offers::DailyPrizeNotificationView> DailyPrizeNotificationView;
  Ref<Offers::DailyPrizeButtonView> DailyPrizeButtonView;
  Ref<TessivTmpUiText> PrizeText;
  Ref<Image> PrizeImage;
  Ref<Rewards::SimpleRewardVFX> SimpleRewardVFX;
  Ref<Offers::RandomPrizeController> RandomPrizeController;

  PELLMAR_FIELDS(DailyPrizeNotificationView, DailyPrizeButtonView, PrizeText, PrizeImage, SimpleRewardVFX)

  RoutineHandle waiting_for_effect_;
};

}  // namespace Pellmar::Offers

namespace Pellmar::Menu {

/// Counts the prizes that are ready, on the Store's button. They are counted when the controllers tell of a change, not
/// each time the count is shown.
class InGameStoreNotificationView : public BottomBarNotificationView {
  PELLMAR_CLASS(InGameStoreNotificationView, BottomBarNotificationView)

 public:
  void Refresh() override;

 private:
  void OnEnable() override;
  void Count();

  std::vector<Ref<Offers::DailyPrizeController>> DailyPrizeControllers;
  int ready_ = 0;
};

}  // namespace Pellmar::Menu
