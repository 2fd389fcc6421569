#pragma once

#include "core/scene_singleton.h"
#include "engine/time/date_time.h"
#include "save/base_player_save.h"
#include "types/currency.h"
#include "types/ftue_type.h"
#include "types/prize_type.h"
#include "types/rewarded_ad_type.h"
#include "types/starter_pack_state.h"

namespace Pellmar::Save {

// Nearly every feature includes this header, so it names the records without including them.
struct BannerOffersSaveData;
struct BoxTowerSaveData;
struct ChainOffersSave;
struct ChapterSave;
struct CharacterLevelPacksSave;
struct CloudSaveData;
struct ContestsSave;
struct CurrencyData;
struct FakePlayersSave;
struct GarageSaleData;
struct LocalDataBase;
struct LocalSaveData;
struct MetaProgressSaveData;
struct PickYourPackingBundleData;
struct PlayerDataSave;
struct PlayerStatSaveData;
struct PowerUpsSaveData;
struct ProfileStatSaveData;
struct RewardsData;
struct ScheduledNotification;
struct SeasonPassData;
struct SeasonalEventData;
struct ShoppingRunSaveData;
struct TravelingSalesmanData;
struct TravelingSalesmanEventsData;
struct UpgradesSaveData;

/// The one way to the player's stored state. A setter requests the write of its record. Dates are UTC unless they say
/// otherwise; one that was never stored takes, and stores, its "first" value when it is read.
class PlayerSave : public SceneSingleton<PlayerSave, BasePlayerSave> {
  PELLMAR_CLASS(PlayerSave, SceneSingleton<PlayerSave, BasePlayerSave>)

 public:
  static constexpr const char* CloudKey = "Pellmar.FakeCloud.Save";
  static constexpr const char* LocalKey = "Pellmar.Local.Save";

  PlayerSave();

  /// Initialises it with the two entries of the key-value store.
  void InitializeFromStore();
  void SaveToCloud() { SyncCloud(); }

  /// The whole records, for tools and tests. The cloud record is marked as changed in every part, so that its next
  /// write copies the whole of it.
  CloudSaveData& Cloud() const;
  LocalSaveData& Local() const;
  /// The cloud record, to read: reading marks nothing.
  const CloudSaveData& CloudView() const;

  // Counters
  /// The number of launches.
  int Session() const;
  void SetSession(int value);
  /// Whole days since the first launch.
  int Day() const;
  int OpenedCharacterScreenCount() const;
  void SetOpenedCharacterScreenCount(int value);
  int JamesCrateBrokenCount() const;
  void SetJamesCrateBrokenCount(int value);
  int CleanedBoardCount() const;
  void SetCleanedBoardCount(int value);
  int TotalCoinsUsed() const;
  void SetTotalCoinsUsed(int value);
  int BundlesTakenCount() const;
  void SetBundlesTakenCount(int value);
  int DailyPrizeClaimStreak() const;
  void SetDailyPrizeClaimStreak(int value);
  int DailyPackageClaimStreak() const;
  void SetDailyPackageClaimStreak(int value);
  int HalfNotificationScheduledCount() const;
  void SetHalfNotificationScheduledCount(int value);
  bool IsPlayingExpedition() const;
  void SetIsPlayingExpedition(bool value);
  /// The address of the survey that was last shown.
  const std::string& HasSeenSurveyPopUp() const;
  void SetHasSeenSurveyPopUp(const std::string& value);
  const std::string& UaSource() const;
  void SetUaSource(const std::string& value);

  // Live records; their headers are in save/records. Call `SaveToCloud` after changing one. Each getter marks its
  // record as changed, so that the next write copies it: a change made through a reference kept past the frame, or
  // past the next write, would be lost, so fetch it again at each change.
  Save::CharacterLevelPacksSave& CharacterLevelPacksSave();
  Save::MetaProgressSaveData& MetaProgressSaveData();
  Save::UpgradesSaveData& UpgradeSaveData();
  Save::PowerUpsSaveData& PowerUpsSave();
  Save::PlayerStatSaveData& PlayerStatSaveData();
  Save::ProfileStatSaveData& ProfileStatSaveData();
  Save::ChapterSave& ChapterSave();
  Save::ShoppingRunSaveData& ShoppingRunSaveData();
  StableList<Save::CurrencyData>& CurrencyData();

  // Lives
  /// -1 until it is first set.
  int Lives() const;
  void SetLives(int value);
  int ExtraMaxLives() const;
  void SetExtraMaxLives(int value);
  int LostLives() const;
  void SetLostLives(int value);
  /// First: now.
  DateTime LastGainedLifeTime();
  void SetLastGainedLifeTime(DateTime value);
  /// The zero date until it is set.
  DateTime InfiniteLivesStartTime();
  void SetInfiniteLivesStartTime(DateTime value);
  TimeSpan InfiniteLivesTime() const;
  void SetInfiniteLivesTime(TimeSpan value);

  // Daily prizes. Setting a claim time updates `DailyPrizeClaimStreak`.
  /// First: 30 days ago.
  DateTime LastClaimedLifeTime();
  void SetLastClaimedLifeTime(DateTime value);
  /// First: 30 days ago.
  DateTime LastClaimedCoinTime();
  void SetLastClaimedCoinTime(DateTime value);
  /// First: 30 days ago.
  DateTime LastClaimedPrizeTime();
  void SetLastClaimedPrizeTime(DateTime value);
  Pellmar::PrizeType PrizeType() const;
  void SetPrizeType(Pellmar::PrizeType value);
  void UpdateDailyPrizeClaimStreak();

  // Coins, the streak crown and the golden pig
  int GetCurrency(Currency type);
  void SetCurrency(Currency type, int value);
  float Streak() const;
  void SetStreak(float value);
  int CrownLevelStreak() const;
  void SetCrownLevelStreak(int value);
  bool StreakFTUE() const;
  void SetStreakFTUE(bool value);
  int GoldenPigCoins() const;
  void SetGoldenPigCoins(int value);
  int GoldenPigFilledCount() const;
  void SetGoldenPigFilledCount(int value);
  bool GoldenPigFTUE() const;
  void SetGoldenPigFTUE(bool value);
  /// First: the zero date.
  DateTime LastGoldenPigUnlock();
  void SetLastGoldenPigUnlock(DateTime value);

  // Tutorials and stories
  bool GetFTUESeen(FTUEType type);
  void SetFTUESeen(FTUEType type, bool seen);
  bool GetStoryStartSeen(const std::string& character_id);
  void SetStoryStartSeen(const std::string& character_id, bool seen);
  bool GetStoryNewSeen(const std::string& character_id);
  void SetStoryNewSeen(const std::string& character_id, bool seen);

  // Offers and daily rewards
  Pellmar::StarterPackState StarterPackState() const;
  void SetStarterPackState(Pellmar::StarterPackState value);
  /// First: now.
  DateTime StarterPackOfferedTime();
  void SetStarterPackOfferedTime(DateTime value);
  /// A local date; first: yesterday. Setting it updates `DailyPackageClaimStreak`.
  DateTime LastGainedPackageDay();
  void SetLastGainedPackageDay(DateTime value);
  int DailyPackageDay() const;
  void SetDailyPackageDay(int value);
  StableList<RewardsData>& DailyPackageClaimedRewards();
  void SetDailyPackageClaimedRewards(const StableList<RewardsData>& value);
  /// First: one day ago.
  DateTime LastNeighborHelpUsedTime();
  void SetLastNeighborHelpUsedTime(DateTime value);
  int NeighborHelpUsedCount() const;
  /// Adds to the count.
  void SetNeighborHelpUsedCount(int added);
  bool ShoppingRunRoundStarted() const;
  void SetShoppingRunRoundStarted(bool value);

  // Offers, contests and events. These are defined beside their records.
  Save::BannerOffersSaveData& BannerOffersSaveData();
  Save::ChainOffersSave& ChainOffersSave();
  Save::ContestsSave& ContestsSaveData();
  Save::LocalDataBase& LocalDataBase();
  Save::PlayerDataSave& PlayerDataSave();
  Save::FakePlayersSave& FakePlayersSave();
  Save::BoxTowerSaveData& BoxTowerSaveData();
  Save::TravelingSalesmanEventsData& TravelingSalesmanEventsData();
  void SetTravelingSalesmanEventsData(const Save::TravelingSalesmanEventsData& data);
  StableList<Save::SeasonalEventData>& SeasonalEventsData();
  void SetSeasonalEventsData(const StableList<Save::SeasonalEventData>& data);
  StableList<Save::GarageSaleData>& GarageSaleData();
  void SetGarageSaleData(const StableList<Save::GarageSaleData>& data);
  StableList<Save::PickYourPackingBundleData>& PickYourPackingBundleData();
  void SetPickYourPackingBundleData(const StableList<Save::PickYourPackingBundleData>& data);
  StableList<Save::TravelingSalesmanData>& TravelingSalesmanData();
  void SetTravelingSalesmanData(const StableList<Save::TravelingSalesmanData>& data);
  StableList<Save::SeasonPassData>& SeasonPassData();
  void SetSeasonPassData(const StableList<Save::SeasonPassData>& data);
  bool SeasonPassFTUE() const;
  void SetSeasonPassFTUE(bool value);
  bool BoxTowerFTUE() const;
  void SetBoxTowerFTUE(bool value);
  bool BoxTowerSupportFTUE() const;
  void SetBoxTowerSupportFTUE(bool value);

  // Notifications, rating, devices and ads
  int LastShownNotificationPopUp() const;
  void SetLastShownNotificationPopUp(int value);
  bool NotificationPermissionDenied() const;
  void SetNotificationPermissionDenied(bool value);
  bool GetNotificationClicked(int id) const;
  void SetNotificationClicked(int id);
  int GetNotificationClickedCount() const;
  bool RateMessageEnabled() const;
  void SetRateMessageEnabled(bool value);
  int LastRateMessageShown() const;
  void SetLastRateMessageShown(int value);
  void SetDeviceUsed(const std::string& device_id);
  int GetDevicesUsedCount() const;
  int TotalRewardedAdsWatched() const;
  int AdsWatched(RewardedAdType type);
  /// Requests no write.
  void AdWatched(RewardedAdType type);

  // This device
  bool SoundsEnabled() const;
  void SetSoundsEnabled(bool value);
  bool MusicEnabled() const;
  void SetMusicEnabled(bool value);
  bool HapticsEnabled() const;
  void SetHapticsEnabled(bool value);
  bool HintsEnabled() const;
  void SetHintsEnabled(bool value);
  bool SfxEnabled() const;
  void SetSfxEnabled(bool value);
  bool AmbienceEnabled() const;
  void SetAmbienceEnabled(bool value);
  bool AutoAuthenticateSocial() const;
  void SetAutoAuthenticateSocial(bool value);
  bool HintsTutorialShown() const;
  void SetHintsTutorialShown(bool value);
  bool IsLevelUnfinished() const;
  void SetIsLevelUnfinished(bool value);
  bool ExtraTimeBooster() const;
  void SetExtraTimeBooster(bool value);
  bool RemoveItemsBooster() const;
  void SetRemoveItemsBooster(bool value);
  const std::vector<ScheduledNotification>& ScheduledNotifications() const;
  void SetNotificationScheduled(const ScheduledNotification& notification);
  void SetNotificationUnscheduled(const ScheduledNotification& notification);
  /// Only those of type `Normal`; requests no write.
  void ClearAllLocalNotifications();
  bool GetCrossPromoClicked(const std::string& bundle_id) const;
  void SetCrossPromoClicked(const std::string& bundle_id);

 private:
  void OnEnable() override;

  template <class Member>
  struct PartOf;
  template <class Record, class Part>
  struct PartOf<Part Record::*> {
    using Owner = Record;
  };

  /// A part of the cloud record (`&CloudSaveData::LivesSaveData`), marked as changed, so that the next write copies
  /// it. Whatever changes the part must do so before the frame ends, or fetch it anew.
  template <auto Part>
  auto& CloudPart() {
    return static_cast<typename PartOf<decltype(Part)>::Owner&>(CloudRecord()).template Change<Part>();
  }
  /// The same, with the cloud write requested.
  template <auto Part>
  auto& ChangeCloud() {
    SyncCloud();
    return CloudPart<Part>();
  }
  /// Sets one of the cloud record's own fields, which every write copies, and requests the write.
  template <class Record, class Field, class Value>
  void SetCloudField(Field Record::* field, const Value& value) {
    SyncCloud();
    static_cast<Record&>(CloudRecord()).*field = value;
  }
  /// The local record, with its write requested.
  LocalSaveData& ChangeLocal();

  // The stored dates, parsed on first use.
  DateTime CachedLastLifeGainedTimestamp;
  DateTime CachedLastLifeClaimedTimestamp;
  DateTime CachedLastPrizeClaimedTimestamp;
  DateTime CachedStartInfinteLives;
  DateTime CachedLastCoinClaimedTimestamp;
  DateTime CachedLastGoldenPigUnlock;
  DateTime CachedStarterPackOfferedTime;
  DateTime CachedLastDailyPackTimestamp;
  DateTime CachedLastNeighborHelpUsed;
};

}  // namespace Pellmar::Save
