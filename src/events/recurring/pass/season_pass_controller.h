#pragma once

#include "events/recurring/pass/season_pass_configs.h"
#include "events/recurring/scheduler/events_controller.h"
#include "save/records/season_pass_save.h"

namespace Pellmar::RecurringEvents {

PELLMAR_ENUM(SeasonPassOfferState, Locked, Unlocked, Claimed)
PELLMAR_ENUM(SeasonPassTierState, Locked, Current, Unlocked)

/// Won levels bring keys, which climb a ladder of tiers with a free and a premium reward each, and then fill a bank
/// that pays premium players at the season's end. Queries that take `keys` answer for that count, so that a view can
/// show an earlier state; a tier outside the ladder means its nearest end.
class SeasonPassController
    : public EventsController<SeasonPassController, Save::SeasonPassData, SeasonPassConfigs, SeasonPassAddressables> {
  PELLMAR_CLASS(SeasonPassController, EventsController)

 public:
  Event<std::string> OnRewardClaimed;
  Event<std::string> OnPremiumPassActivated;
  Event<std::string> OnTestKeys;

  void Initialize() override;
  bool IsCompleted(const std::string& /*id*/) const override { return false; }
  Template<EventFloatingButtonView> GetFloatingButton() const override;
  Template<EventPopUpView> GetPopUp() const override;
  bool CheckShowStart(const std::string& id) override;
  bool ShouldShowEnd(const std::string& id) override { return OwesEndPayout(id); }
  /// Pays out what is left, and dismisses the season.
  bool CheckShowEnded(const std::string& id) override;
  bool OwesEndPayout(const std::string& id) const override;

  /// -1 without a record.
  int Keys(const std::string& id) const;
  void AddKeys(const std::string& id, int keys);
  void ResetKeys(const std::string& id);
  /// A new draw with every call.
  static int LevelKeys(LevelDifficulty difficulty);
  /// Gives every live season its keys for a won level.
  void AddLevelKeys(LevelDifficulty difficulty);
  /// Those of the last win, until they have flown to the button.
  int LevelCollectedKeys() const { return level_collected_keys_; }
  void ResetLevelCollectedKeys() { level_collected_keys_ = 0; }
  void TestAddKeys();

  static const std::vector<SeasonPassTier>& SeasonPassTiers(const std::string& id);
  static int TierCount(const std::string& id) { return static_cast<int>(SeasonPassTiers(id).size()); }
  /// Up to and including the tier.
  static int TierTotalKeys(const std::string& id, int tier);
  static int TierRequiredKeys(const std::string& id, int tier);
  static int TierKeys(const std::string& id, int tier, int keys);
  static float TierProgress(const std::string& id, int tier, int keys);
  /// The first that is not complete; past the ladder, the tier count.
  static int CurrentTier(const std::string& id, int keys);
  SeasonPassTierState TierState(const std::string& id, int index, int keys) const;
  /// Whether the pass is active plays no part in these two.
  SeasonPassOfferState OfferState(const std::string& id, bool free, int index, int keys) const;
  bool CanCollectOffer(const std::string& id, bool free, int index) const;
  bool HasAvailableOffers(const std::string& id) const;
  /// The tier's `GetMultipleIndex`, if that reward has several items.
  std::optional<int> IsMultiple(const std::string& id, int tier, bool free) const;
  /// The running number, from 0, of the tiers that have a reward of several items.
  static int GetMultipleIndex(const std::string& id, int tier);

  static bool IsBankTier(const std::string& id, int tier) { return tier >= TierCount(id); }
  static bool BankReached(const std::string& id, int keys) { return IsBankTier(id, CurrentTier(id, keys)); }
  bool BankUnlocked(const std::string& id, int keys) const { return Active(id) && BankReached(id, keys); }
  static int TotalPassRequiredKeys(const std::string& id) { return TierTotalKeys(id, TierCount(id) - 1); }
  static int BankTierRequiredKeys() { return Configs().SeasonPassBankConfig.Keys; }
  static int BankMaxCoins() { return Configs().SeasonPassBankConfig.MaxCoins; }
  /// These five are 0 until the stored keys have reached the bank.
  int ExtraKeys(const std::string& id, int keys) const;
  int BankTier(const std::string& id, int keys) const;
  int BankRemainingTierKeys(const std::string& id, int keys) const;
  float BankProgress(const std::string& id, int keys) const;
  int BankCoins(const std::string& id, int tier) const;

  /// These grant, and give what they granted. For a premium reward the caller tests `Active`.
  std::optional<std::vector<Reward>> TryClaimOffer(const std::string& id, bool free, int index);
  std::vector<Reward> TryClaimRemainingOffers(const std::string& id);
  /// Nothing records this payment: dismiss the season right after.
  int TryClaimBankCoins(const std::string& id) const;

  bool Active(const std::string& id) const;
  bool TryActivatePass(const std::string& id);
  bool DeactivatePass(const std::string& id);
  /// The first tier's premium reward, the badge and the extra lives, has been claimed.
  bool HasSeasonPassPremium(const std::string& id) const;
  static void ClaimSeasonPassPremium(const std::string& id);
  static int LivesBonus() { return Configs().SeasonPassLivesBonus; }
  static bool SeasonPassFTUE();
  static void SetSeasonPassFTUE(bool value);

  /// Black, or nothing, until the look is loaded.
  Color GetDarkColor(const std::string& id) const { return LookOf(id).ColorDark; }
  Asset<Sprite> GetSeasonKeyMain(const std::string& id) const { return LookOf(id).SeasonKeyMain; }
  Asset<Sprite> GetSeasonKeyUI(const std::string& id) const { return LookOf(id).SeasonKeyUI; }
  Asset<Sprite> GetSplashImage(const std::string& id) const { return LookOf(id).SplashImage; }
  Asset<Sprite> GetPatternImage(const std::string& id) const { return LookOf(id).PatternImage; }
  Asset<Sprite> GetFreeChest(const std::string& id) const { return LookOf(id).FreeChestImage; }
  const std::vector<Asset<Sprite>>& GetPremiumChests(const std::string& id) const {
    return LookOf(id).PremiumChestImages;
  }
  Asset<Sprite> GetPremiumChest(const std::string& id, int tier) const;

 protected:
  StableList<Save::SeasonPassData>& GetData() const override;
  std::string AddressableLabel() const override { return "SeasonPass"; }

 private:
  void RestorePremium();
  bool StoredKeysReachBank(const std::string& id) const { return HasEvent(id) && BankReached(id, Keys(id)); }
  int StoredBankCoins(const std::string& id) const { return BankCoins(id, BankTier(id, Keys(id))); }
  const SeasonPassAddressables& LookOf(const std::string& id) const;

  SeasonPassAddressables no_look_;
  int level_collected_keys_ = 0;
};

}  // namespace Pellmar::RecurringEvents
