/*
 * Declares the popup that shows a season's ladder of tiers together with its bank. It is also the
 * data source of a recyclable scroller, which asks for a count and has cells filled by index, so
 * rows can be reused while the data of the tiers stays in `TierDatas`. Progress is described by
 * `Standing` values, and the routines that play it take a pair of them, from and to.
 */
#pragma once

#include "events/recurring/pass/season_pass_widgets.h"
#include "events/recurring/scheduler/event_views.h"
#include "ui/scrolling/cv_ui_recyclable_scroller.h"

namespace Pellmar::RecurringEvents {

/// A season's ladder and bank. When it is shown again it starts from the keys that it last showed, and plays the way
/// from there.
class SeasonPassPopUp : public EventPopUpView, public ICvRecyclableScrollRectDataSource {
  PELLMAR_CLASS(SeasonPassPopUp, EventPopUpView)

 public:
  using EventPopUpView::Initialize;
  /// With `ftue` the info overlay opens over it.
  void Initialize(const std::string& event_id, bool ftue) override;
  void AppearSound() override;
  // An empty `TierDatas` gives a list without rows.
  int GetItemCount() override { return static_cast<int>(TierDatas.size()); }
  void SetCell(ICvCell& cell, int index) override;

  void TryPurchasePass();
  void OpenInfo();

  void TestGainKeys();
  void TestRemoveKeys();
  void TestResetKeys();
  void TestDeactivate();

 private:
  /// Where a number of keys stands.
  struct Standing {
    int Keys = 0;
    int Tier = 0;
    /// Along the ladder, in tiers.
    float Progress = 0;
    bool BankReached = false;
    int BankTier = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Dereferences the instance unchecked, so the controller must exist by the time this is called.
  SeasonPassController& EventsController() const override { return *SeasonPassController::Instance(); }
  /// `Dress` does it, with two colours.
  void SetupColor(Color /*color*/) override {}

  void Dress();
  Standing StandingAt(int keys) const;
  void ShowAtOnce(const Standing& standing);
  void InitTierData(int keys);
  void SetTiersProgress(float progress) const;
  Routine SetUpList(bool ftue);

  // The standings are passed by value because a routine outlives the call that starts it;
  // references could dangle after its first suspension.
  Routine PlayProgress(Standing from, Standing to);
  Routine FillMainBar(Standing from, Standing to);
  Routine ClimbRows(Standing from, Standing to);
  Routine FillBank(Standing from, Standing to);
  Routine MainBarSettled();

  void SetPremiumActive(bool active, bool instant) const;
  void OnPremiumActivated(const std::string& event_id);
  void UnlockPremiumRewards() const;
  // Has the parameters of the static `SeasonPassRewardView::OnTooltipOpened`, an event shared by
  // all reward views.
  void OnTooltipOpened(const Ref<SeasonPassRewardView>& view, SeasonPassTooltipType type) const;
  void HideInfoBubbles() const;

  Ref<SeasonPassMainProgressView> MainProgressView;
  Ref<Engine::Animator> PremiumActiveAnimator;
  Ref<SeasonPassBankView> BankView;
  Ref<Image> KeyUI;
  Ref<Image> Key;
  Ref<Image> SplashImage;
  Ref<Image> PatternImage;
  Ref<SeasonPassInfoBubbleView> FreeInfoBubble;
  Ref<SeasonPassInfoBubbleView> PremiumLockedInfoBubble;
  Ref<SeasonPassInfoBubbleView> PremiumKeysInfoBubble;
  Ref<CvMultipleText> PremiumSectionTitle;
  Ref<CvUIRecyclableScroller> Scroller;

  float Interval = 0.5F;
  float StarDelay = 1;
  /// Tiers per second.
  float ScrollSpeed = 1;
  float AddProgressTime = 0.5F;
  Ease AddProgressEase = Ease::Linear;
  float PremiumUnlockDelay = 1;

  // A row keeps the pointer it was given, so a change inside an entry is seen when the row next
  // reads it, while a replaced entry is not seen until the row is initialized again.
  std::vector<std::shared_ptr<SeasonPassTierData>> TierDatas;
  std::vector<Ref<SeasonPassTierView>> TierViews;
  float YSplashPosition = 0;
  // Starts at zero keys and tier 0, with the bank not reached.
  Standing current_;
  RoutineHandle progress_;

  PELLMAR_FIELDS(MainProgressView, PremiumActiveAnimator, BankView, KeyUI, Key, SplashImage, PatternImage,
                 FreeInfoBubble, PremiumLockedInfoBubble, PremiumKeysInfoBubble, PremiumSectionTitle, Scroller,
                 Interval, StarDelay, ScrollSpeed, AddProgressTime, AddProgressEase, PremiumUnlockDelay)
  PELLMAR_OPERATIONS(TryPurchasePass, OpenInfo, TestGainKeys, TestRemoveKeys, TestResetKeys, TestDeactivate)
};

}  // namespace Pellmar::RecurringEvents
