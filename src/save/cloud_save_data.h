#pragma once

#include <array>
#include <bitset>
#include <cstdint>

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

  /// The parts that a snapshot copies only when they changed since it was last taken: each record of
  /// `ForEachRecord`, in its order, then the level packs. The record's own fields are copied by every snapshot.
  static constexpr std::size_t PartCount = 34;
  using Parts = std::bitset<PartCount>;

  CloudSaveData();

  /// Whole days since `FirstDay`; -1 when that is no date.
  int Day() const;

  /// A part of this record, marked as changed, so that the next snapshot taken from it copies it. Every change made
  /// to a part must go through this (or `ChangeAll`), on the same call as the change.
  template <auto Part>
  auto& Change() {
    marks_[PartIndex<Part>()] = NextMark();
    return this->*Part;
  }
  /// Marks every part as changed: after a merge, a read, or a change that cannot name its part.
  void ChangeAll() override;
  bool CopiesChangedPartsOnly() const override { return true; }
  /// The index of a part among `PartCount`, and its stored key.
  template <auto Part>
  static consteval std::size_t PartIndex() {
    std::size_t index = 0;
    std::size_t found = PartCount;
    ForEachPart([&](auto part, const char* /*key*/) {
      if constexpr (std::is_same_v<decltype(part), decltype(Part)>) {
        if (part == Part) found = index;
      }
      ++index;
    });
    if (found == PartCount) throw "not a part of the record";
    return found;
  }
  static std::string_view PartKey(std::size_t index);
  /// The parts that the last snapshot taken into an earlier one copied. Frame thread only.
  static Parts LastCopied() { return last_copied_; }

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
  /// The change mark of each part. Marks are unique in the process: two records whose part bears the same mark hold
  /// the same value in it, since a copy takes the mark with the value and a change a new mark.
  std::array<std::uint64_t, PartCount> marks_ = FreshMarks();
  static inline Parts last_copied_;

  static std::uint64_t NextMark();
  static std::array<std::uint64_t, PartCount> FreshMarks();
  void CopyOwnFields(CloudSaveData& copy) const;

  /// The parts in the order of their indices, each with its stored key.
  template <class Visit>
  static constexpr void ForEachPart(Visit visit) {
    ForEachRecord([&](auto record, const char* key, const char* /*label*/ = nullptr) { visit(record, key); });
    visit(&Self::CharacterLevelPacksSave, "CharacterLevelPacksSave");
  }

  /// Visits the features' records in the order of the merge, each with its stored key and, where that differs, its
  /// label in the log. A record has `Merge(other)` or `Merge(other, cloud_newer)`, and may have `FixDateTimes()`,
  /// `ClampStoredValues()` and `MoveWindowsBack(span)`.
  template <class Visit>
  static constexpr void ForEachRecord(Visit visit) {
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
    ListOwnFields(list);
    list.Add("CharacterLevelPacksSave", CharacterLevelPacksSave);
    ForEachRecord([&](auto record, const char* key, const char* /*label*/ = nullptr) { list.Add(key, this->*record); });
  }

  /// The fields that are no part, stored before the parts.
  template <class List>
  void ListOwnFields(List& list) {
#define PELLMAR_ADD_FIELDS(...) list.Add(#__VA_ARGS__, __VA_ARGS__)
    PELLMAR_ADD_FIELDS(HalfNotificationScheduledCount, UaSource, IsPlayingExpedition, HasSeenSurveyPopUp, FirstDay,
                       SessionCount, OpenedCharacterScreenCount, JamesCrateBrokenCount, TotalCoinsUsed,
                       CleanedBoardCount, BundlesTakenCount, DailyPrizeClaimStreak, DailyPackageClaimStreak);
#undef PELLMAR_ADD_FIELDS
  }

  void MergeFirstDay(const std::string& other);
  void MergeCounters(const CloudSaveData& other, bool cloud_newer);
  void FixDateTimes();
  static void LogMerge(bool merge, std::string_view log);
};

}  // namespace Pellmar::Save
