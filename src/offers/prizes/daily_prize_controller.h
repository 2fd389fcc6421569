#pragma once

#include "engine/time/alarm.h"
#include "offers/prizes/daily_prize_model.h"

namespace Pellmar::Ads {
struct RewardedAdInfo;
}  // namespace Pellmar::Ads

namespace Pellmar::Offers {

class DailyPrizeButtonView;
class RandomPrizeView;

/// A prize of the Store page that refills on a timer. Its node must be active at start-up, unlike that of its view.
class DailyPrizeController : public Component {
  PELLMAR_CLASS(DailyPrizeController, Component)

 public:
  /// Whenever what a prize shows may have changed: it was set up or claimed, its wait ended, the clock was set, or
  /// what its claim needs (a loaded video, room for lives) may have come or gone.
  static inline Event<> OnTimerUpdate;
  static inline Event<Pellmar::PrizeType> OnPrizeClaimed;
  /// The random prize has drawn its next kind.
  static inline Event<Pellmar::PrizeType> OnPrizeChanged;

  virtual void Initialize() = 0;
  virtual int GetAmount() const = 0;
  /// What a claim needs besides being due.
  virtual bool ClaimCondition() const { return true; }
  /// `rewarded`: after a video.
  virtual void ClaimPrize(bool rewarded);

  Pellmar::PrizeType PrizeType() const { return Model.PrizeType; }
  bool CanClaimPrize() const { return Initialized && Model.CanClaimPrize(); }
  bool IsReady() const { return CanClaimPrize() && ClaimCondition(); }
  TimeSpan GetTimeUntilPrizeClaim() const { return Model.TimeUntilPrizeClaim(); }
  void OnClick(ButtonType button);

 protected:
  void OnEnable() override;
  void OnDisable() override { due_.Cancel(); }
  /// Tells the views, and waits for the end of the wait again.
  void Changed();
  /// Stores the time of the last claim, and nothing else.
  virtual void SaveData() = 0;
  void SetUp(DateTime last_claim, Pellmar::PrizeType type, PrizeRewardType reward_type, int interval_seconds);
  void GrantCoins() const;

  DailyPrizeModel Model;
  Ref<DailyPrizeButtonView> View;
  bool Initialized = false;

  PELLMAR_FIELDS(View)

 private:
  void OnRewardedAdClosed(const Ads::RewardedAdInfo& info);

  WallClock::Alarm due_;
};

class CoinPrizeController : public DailyPrizeController {
  PELLMAR_CLASS(CoinPrizeController, DailyPrizeController)

 public:
  void Initialize() override;
  int GetAmount() const override;
  bool ClaimCondition() const override;
  void ClaimPrize(bool rewarded) override;

 private:
  void SaveData() override;
};

class LifePrizeController : public DailyPrizeController {
  PELLMAR_CLASS(LifePrizeController, DailyPrizeController)

 public:
  void Initialize() override;
  int GetAmount() const override;
  bool ClaimCondition() const override;
  void ClaimPrize(bool rewarded) override;

 private:
  void SaveData() override;
};

/// Coins or one kind of power-up; a stock that has run out comes first.
class RandomPrizeController : public DailyPrizeController {
  PELLMAR_CLASS(RandomPrizeController, DailyPrizeController)

 public:
  void Initialize() override;
  int GetAmount() const override;
  bool ClaimCondition() const override;
  void ClaimPrize(bool rewarded) override;
  /// Draws and stores the next kind.
  static void GetPrize();

 private:
  void SaveData() override;
  /// Gives the new stock.
  int GrantPowerUps() const;

  Ref<Offers::RandomPrizeView> RandomPrizeView;

  PELLMAR_FIELDS(RandomPrizeView)
};

}  // namespace Pellmar::Offers
