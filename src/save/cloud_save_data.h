#pragma once

// This header brings in every record and changes with each new one. Features include player_save.h and the header of
// the record they use instead.
#include "save/base_save_data.h"
#include "save/records/box_tower_save_data.h"
#include "save/records/character_level_packs_save.h"
#include "save/records/contest_records.h"
#include "save/records/daily_reward_records.h"
#include "save/records/offer_records.h"
#include "save/records/pick_your_packing_bundle_data.h"
#include "save/records/power_ups_save_data.h"
#include "save/records/progression_records.h"
#include "save/records/resource_records.h"
#include "save/records/season_pass_save.h"
#include "save/records/seasonal_event_data.h"
#include "save/records/service_records.h"
#include "save/records/shopping_run_save_data.h"
#include "save/records/stat_records.h"
#include "save/records/traveling_salesman_data.h"
#include "save/records/tutorial_records.h"

namespace Pellmar::Save {

/// The synchronised record: the player's progress in every feature.
struct CloudSaveData : BaseSaveData {
  PELLMAR_CLASS(CloudSaveData, BaseSaveData)

  static constexpr int SAVE_VERSION = 1;

  int HalfNotificationScheduledCount = 0;
  std::string UaSource;
  bool IsPlayingExpedition = false;
  /// The address of the survey that was last shown.
  std::string HasSeenSurveyPopUp;
  /// The UTC midnight of the first launch.
  std::string FirstDay;
  int SessionCount = 0;
  int OpenedCharacterScreenCount = 0;
  int JamesCrateBrokenCount = 0;
  int TotalCoinsUsed = 0;
  int CleanedBoardCount = 0;
  int BundlesTakenCount = 0;
  int DailyPrizeClaimStreak = 0;
  int DailyPackageClaimStreak = 0;

  Save::CharacterLevelPacksSave CharacterLevelPacksSave;

  // Each of these is also listed in `ForEachRecord`, which has it stored and merged.
  Save::RateSaveData RateSaveData;
  Save::NotificationsSaveData NotificationsSaveData;
  Save::DeviceInfoSaveData DeviceInfoSaveData;
  Save::MetaProgressSaveData MetaProgressSaveData;
  Save::UpgradesSaveData UpgradeSaveData;
  Save::PowerUpsSaveData PowerUpsSaveData;
  Save::LivesSaveData LivesSaveData;
  Save::PrizeSaveData PrizeSaveData;
  Save::StreakSaveData StreakSaveData;
  Save::EconomySaveData EconomySaveData;
  Save::ComboPigSaveData ComboPigSaveData;
  Save::FTUESaveData FTUESaveData;
  Save::StorySaveData StorySaveData;
  Save::StarterPackData StarterPackData;
  Save::DailyPackagesSaveData DailyPackagesSaveData;
  Save::ProfileStatSaveData ProfileStatSaveData;
  Save::PlayerStatSaveData PlayerStatSaveData;
  Save::NeighborHelpData NeighborHelpData;
  Save::ChapterSave ChapterSave;
  Save::ShoppingRunSaveData ShoppingRunSaveData;
  Save::BoxTowerSaveData BoxTowerSaveData;
  Save::EventsSaveData<Save::SeasonalEventData> SeasonalEventsSaveData;
  Save::PickYourPackingBundleSaveData PickYourPackingBundleSaveData;
  Save::EventsSaveData<Save::GarageSaleData> GarageSaleData;
  Save::TravelingSalesmanEventsData TravelingSalesmanData;
  Save::SeasonPassSave SeasonPassData;
  Save::ContestsSave ContestSave;
  Save::LocalDataBase LocalDataBase;
  Save::PlayerDataSave PlayerDataSave;
  Save::FakePlayersSave FakePlayersSave;
  Save::BannerOffersSaveData BannerOffersSaveData;
  Save::AdsSaveData AdsSaveData;
  Save::ChainOffersSave ChainOffersSave;

  /// Whole days since `FirstDay`; -1 when that is no date.
  int Day() const;

  bool Merge(BaseSaveData& data) override;
  bool FixSaveVersion(BaseSaveData& data) override;
  Data Stored() const override;
  std::unique_ptr<BaseSaveData> Snapshot() const override;
  void SnapshotInto(std::unique_ptr<BaseSaveData>& former) const override;
  bool ClampStoredValues() override;
  void MoveWindowsBack(TimeSpan span) override;

 private:
  /// The day of a snapshot, taken where the clock is read.
  std::optional<int> snapshot_day_;

  /// Visits the features' records in the order of the merge, each with its stored key and, where that differs, its
  /// label in the log. A record has `Merge(other)` or `Merge(other, cloud_newer)`, and may have `FixDateTimes()`,
  /// `ClampStoredValues()` and `MoveWindowsBack(span)`.
  template <class Visit>
  static void ForEachRecord(Visit visit) {
    visit(&Self::RateSaveData, "RateSaveData");
    visit(&Self::NotificationsSaveData, "NotificationsSaveData", "NotificationSaveData");
    visit(&Self::DeviceInfoSaveData, "DeviceInfoSaveData");
    visit(&Self::MetaProgressSaveData, "MetaProgressSaveData");
    visit(&Self::UpgradeSaveData, "UpgradeSaveData");
    visit(&Self::PowerUpsSaveData, "PowerUpsSaveData");
    visit(&Self::LivesSaveData, "LivesSaveData");
    visit(&Self::PrizeSaveData, "PrizeSaveData");
    visit(&Self::StreakSaveData, "StreakSaveData");
    visit(&Self::EconomySaveData, "EconomySaveData", "EconomySavedData");
    visit(&Self::ComboPigSaveData, "ComboPigSaveData");
    visit(&Self::FTUESaveData, "FTUESaveData");
    visit(&Self::StorySaveData, "StorySaveData");
    visit(&Self::StarterPackData, "StarterPackData");
    visit(&Self::DailyPackagesSaveData, "DailyPackagesSaveData");
    visit(&Self::ProfileStatSaveData, "ProfileStatSaveData");
    visit(&Self::PlayerStatSaveData, "PlayerStatSaveData");
    visit(&Self::NeighborHelpData, "NeighborHelpData");
    visit(&Self::ChapterSave, "ChapterSave");
    visit(&Self::ShoppingRunSaveData, "ShoppingRunSaveData");
    visit(&Self::BoxTowerSaveData, "BoxTowerSaveData");
    visit(&Self::SeasonalEventsSaveData, "SeasonalEventsSaveData");
    visit(&Self::PickYourPackingBundleSaveData, "PickYourPackingBundleSaveData");
    visit(&Self::GarageSaleData, "GarageSaleData");
    visit(&Self::TravelingSalesmanData, "TravelingSalesmanData");
    visit(&Self::SeasonPassData, "SeasonPassData");
    visit(&Self::ContestSave, "ContestSave");
    visit(&Self::LocalDataBase, "LocalDataBase");
    visit(&Self::PlayerDataSave, "PlayerDataSave");
    visit(&Self::FakePlayersSave, "FakePlayersSave");
    visit(&Self::BannerOffersSaveData, "BannerOffersSaveData", "BannerOffersSave");
    visit(&Self::AdsSaveData, "AdsSaveData");
    visit(&Self::ChainOffersSave, "ChainOffersSave");
  }

  template <class List>
  void ListFields(List& list) {
#define PELLMAR_ADD_FIELDS(...) list.Add(#__VA_ARGS__, __VA_ARGS__)
    PELLMAR_ADD_FIELDS(HalfNotificationScheduledCount, UaSource, IsPlayingExpedition, HasSeenSurveyPopUp, FirstDay,
                       SessionCount, OpenedCharacterScreenCount, JamesCrateBrokenCount, TotalCoinsUsed,
                       CleanedBoardCount, BundlesTakenCount, DailyPrizeClaimStreak, DailyPackageClaimStreak,
                       CharacterLevelPacksSave);
#undef PELLMAR_ADD_FIELDS
    ForEachRecord([&](auto record, const char* key, const char* /*label*/ = nullptr) { list.Add(key, this->*record); });
  }

  void MergeFirstDay(const std::string& other);
  void MergeCounters(const CloudSaveData& other, bool cloud_newer);
  void FixDateTimes();
  static void LogMerge(bool merge, std::string_view log);
};

}  // namespace Pellmar::Save
