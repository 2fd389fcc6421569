#include "save/player_save.h"

#include "save/cloud_save_data.h"
#include "save/local_save_data.h"
#include "save/records/record.h"
#include "save/save_service.h"

namespace Pellmar::Save {

PELLMAR_REGISTER(PlayerSave)

PlayerSave::PlayerSave() : Base(std::make_shared<CloudSaveData>(), std::make_shared<LocalSaveData>()) {}

void PlayerSave::InitializeFromStore() {
  Initialize(std::make_shared<PrefsSaveService>(CloudKey), std::make_shared<PrefsSaveService>(LocalKey));
}

void PlayerSave::OnEnable() {
  Listen(OnNewerSave, [] { Log::Info("OnNewerSaveCallback"); });
}

CloudSaveData& PlayerSave::Cloud() const {
  return static_cast<CloudSaveData&>(CloudRecord());
}

LocalSaveData& PlayerSave::Local() const {
  return static_cast<LocalSaveData&>(LocalRecord());
}

CloudSaveData& PlayerSave::ChangeCloud() {
  SyncCloud();
  return Cloud();
}

LocalSaveData& PlayerSave::ChangeLocal() {
  SyncLocal();
  return Local();
}

int PlayerSave::Session() const {
  return Cloud().SessionCount;
}

void PlayerSave::SetSession(int value) {
  ChangeCloud().SessionCount = value;
}

int PlayerSave::Day() const {
  return Cloud().Day();
}

int PlayerSave::OpenedCharacterScreenCount() const {
  return Cloud().OpenedCharacterScreenCount;
}

void PlayerSave::SetOpenedCharacterScreenCount(int value) {
  ChangeCloud().OpenedCharacterScreenCount = value;
}

int PlayerSave::JamesCrateBrokenCount() const {
  return Cloud().JamesCrateBrokenCount;
}

void PlayerSave::SetJamesCrateBrokenCount(int value) {
  ChangeCloud().JamesCrateBrokenCount = value;
}

int PlayerSave::CleanedBoardCount() const {
  return Cloud().CleanedBoardCount;
}

void PlayerSave::SetCleanedBoardCount(int value) {
  ChangeCloud().CleanedBoardCount = value;
}

int PlayerSave::TotalCoinsUsed() const {
  return Cloud().TotalCoinsUsed;
}

void PlayerSave::SetTotalCoinsUsed(int value) {
  ChangeCloud().TotalCoinsUsed = value;
}

int PlayerSave::BundlesTakenCount() const {
  return Cloud().BundlesTakenCount;
}

void PlayerSave::SetBundlesTakenCount(int value) {
  ChangeCloud().BundlesTakenCount = value;
}

int PlayerSave::DailyPrizeClaimStreak() const {
  return Cloud().DailyPrizeClaimStreak;
}

void PlayerSave::SetDailyPrizeClaimStreak(int value) {
  ChangeCloud().DailyPrizeClaimStreak = value;
}

int PlayerSave::DailyPackageClaimStreak() const {
  return Cloud().DailyPackageClaimStreak;
}

void PlayerSave::SetDailyPackageClaimStreak(int value) {
  ChangeCloud().DailyPackageClaimStreak = value;
}

int PlayerSave::HalfNotificationScheduledCount() const {
  return Cloud().HalfNotificationScheduledCount;
}

void PlayerSave::SetHalfNotificationScheduledCount(int value) {
  ChangeCloud().HalfNotificationScheduledCount = value;
}

bool PlayerSave::IsPlayingExpedition() const {
  return Cloud().IsPlayingExpedition;
}

void PlayerSave::SetIsPlayingExpedition(bool value) {
  ChangeCloud().IsPlayingExpedition = value;
}

const std::string& PlayerSave::HasSeenSurveyPopUp() const {
  return Cloud().HasSeenSurveyPopUp;
}

void PlayerSave::SetHasSeenSurveyPopUp(const std::string& value) {
  ChangeCloud().HasSeenSurveyPopUp = value;
}

const std::string& PlayerSave::UaSource() const {
  return Cloud().UaSource;
}

void PlayerSave::SetUaSource(const std::string& value) {
  ChangeCloud().UaSource = value;
}

Save::CharacterLevelPacksSave& PlayerSave::CharacterLevelPacksSave() {
  return Cloud().CharacterLevelPacksSave;
}

Save::MetaProgressSaveData& PlayerSave::MetaProgressSaveData() {
  return Cloud().MetaProgressSaveData;
}

Save::UpgradesSaveData& PlayerSave::UpgradeSaveData() {
  return Cloud().UpgradeSaveData;
}

Save::PowerUpsSaveData& PlayerSave::PowerUpsSave() {
  return Cloud().PowerUpsSaveData;
}

Save::PlayerStatSaveData& PlayerSave::PlayerStatSaveData() {
  return Cloud().PlayerStatSaveData;
}

Save::ProfileStatSaveData& PlayerSave::ProfileStatSaveData() {
  return Cloud().ProfileStatSaveData;
}

Save::ChapterSave& PlayerSave::ChapterSave() {
  return Cloud().ChapterSave;
}

Save::ShoppingRunSaveData& PlayerSave::ShoppingRunSaveData() {
  return Cloud().ShoppingRunSaveData;
}

StableList<Save::CurrencyData>& PlayerSave::CurrencyData() {
  return Cloud().EconomySaveData.Currencies;
}

int PlayerSave::Lives() const {
  return Cloud().LivesSaveData.Lives;
}

void PlayerSave::SetLives(int value) {
  ChangeCloud().LivesSaveData.Lives = value;
}

int PlayerSave::ExtraMaxLives() const {
  return Cloud().LivesSaveData.ExtraMaxLives;
}

void PlayerSave::SetExtraMaxLives(int value) {
  ChangeCloud().LivesSaveData.ExtraMaxLives = value;
}

int PlayerSave::LostLives() const {
  return Cloud().LivesSaveData.LostLives;
}

void PlayerSave::SetLostLives(int value) {
  ChangeCloud().LivesSaveData.LostLives = value;
}

TimeSpan PlayerSave::InfiniteLivesTime() const {
  return StoredSpan(Cloud().LivesSaveData.InfiniteLivesTime, TimeSpan::FromSeconds(1));
}

void PlayerSave::SetInfiniteLivesTime(TimeSpan value) {
  ChangeCloud().LivesSaveData.InfiniteLivesTime = static_cast<float>(value.TotalSeconds());
}

Pellmar::PrizeType PlayerSave::PrizeType() const {
  return Cloud().PrizeSaveData.PrizeType;
}

void PlayerSave::SetPrizeType(Pellmar::PrizeType value) {
  ChangeCloud().PrizeSaveData.PrizeType = value;
}

int PlayerSave::GetCurrency(Currency type) {
  return Cloud().EconomySaveData.GetCurrency(type);
}

void PlayerSave::SetCurrency(Currency type, int value) {
  ChangeCloud().EconomySaveData.SetCurrency(type, value);
}

float PlayerSave::Streak() const {
  return Cloud().StreakSaveData.Streak;
}

void PlayerSave::SetStreak(float value) {
  ChangeCloud().StreakSaveData.Streak = value;
}

int PlayerSave::CrownLevelStreak() const {
  return Cloud().StreakSaveData.LevelStreak;
}

void PlayerSave::SetCrownLevelStreak(int value) {
  ChangeCloud().StreakSaveData.LevelStreak = value;
}

bool PlayerSave::StreakFTUE() const {
  return Cloud().StreakSaveData.StreakCrownFTUE;
}

void PlayerSave::SetStreakFTUE(bool value) {
  ChangeCloud().StreakSaveData.StreakCrownFTUE = value;
}

int PlayerSave::GoldenPigCoins() const {
  return Cloud().ComboPigSaveData.GoldenPigCoins;
}

void PlayerSave::SetGoldenPigCoins(int value) {
  ChangeCloud().ComboPigSaveData.GoldenPigCoins = value;
}

int PlayerSave::GoldenPigFilledCount() const {
  return Cloud().ComboPigSaveData.GoldenPigFilledCount;
}

void PlayerSave::SetGoldenPigFilledCount(int value) {
  ChangeCloud().ComboPigSaveData.GoldenPigFilledCount = value;
}

bool PlayerSave::GoldenPigFTUE() const {
  return Cloud().ComboPigSaveData.GoldenPigFTUE;
}

void PlayerSave::SetGoldenPigFTUE(bool value) {
  ChangeCloud().ComboPigSaveData.GoldenPigFTUE = value;
}

bool PlayerSave::GetFTUESeen(FTUEType type) {
  return Cloud().FTUESaveData.GetFTUEData(type).Seen;
}

void PlayerSave::SetFTUESeen(FTUEType type, bool seen) {
  ChangeCloud().FTUESaveData.GetFTUEData(type).Seen = seen;
}

bool PlayerSave::GetStoryStartSeen(const std::string& character_id) {
  return Cloud().StorySaveData.GetStoryData(character_id).SeenStart;
}

void PlayerSave::SetStoryStartSeen(const std::string& character_id, bool seen) {
  ChangeCloud().StorySaveData.GetStoryData(character_id).SeenStart = seen;
}

bool PlayerSave::GetStoryNewSeen(const std::string& character_id) {
  return Cloud().StorySaveData.GetStoryData(character_id).SeenNew;
}

void PlayerSave::SetStoryNewSeen(const std::string& character_id, bool seen) {
  ChangeCloud().StorySaveData.GetStoryData(character_id).SeenNew = seen;
}

Pellmar::StarterPackState PlayerSave::StarterPackState() const {
  return Cloud().StarterPackData.StarterPackState;
}

void PlayerSave::SetStarterPackState(Pellmar::StarterPackState value) {
  ChangeCloud().StarterPackData.StarterPackState = value;
}

int PlayerSave::DailyPackageDay() const {
  return Cloud().DailyPackagesSaveData.Day;
}

void PlayerSave::SetDailyPackageDay(int value) {
  ChangeCloud().DailyPackagesSaveData.Day = value;
}

StableList<RewardsData>& PlayerSave::DailyPackageClaimedRewards() {
  return Cloud().DailyPackagesSaveData.ClaimedRewards;
}

void PlayerSave::SetDailyPackageClaimedRewards(const StableList<RewardsData>& value) {
  ChangeCloud().DailyPackagesSaveData.ClaimedRewards = value;
}

int PlayerSave::NeighborHelpUsedCount() const {
  return Cloud().NeighborHelpData.UsedCount;
}

void PlayerSave::SetNeighborHelpUsedCount(int added) {
  ChangeCloud().NeighborHelpData.UsedCount += added;
}

bool PlayerSave::ShoppingRunRoundStarted() const {
  return Cloud().ShoppingRunSaveData.RoundStarted;
}

void PlayerSave::SetShoppingRunRoundStarted(bool value) {
  ChangeCloud().ShoppingRunSaveData.RoundStarted = value;
}

int PlayerSave::LastShownNotificationPopUp() const {
  return Cloud().NotificationsSaveData.LastShownLevelNotification;
}

void PlayerSave::SetLastShownNotificationPopUp(int value) {
  ChangeCloud().NotificationsSaveData.LastShownLevelNotification = value;
}

bool PlayerSave::NotificationPermissionDenied() const {
  return Cloud().NotificationsSaveData.NotificationPermissionDenied;
}

void PlayerSave::SetNotificationPermissionDenied(bool value) {
  ChangeCloud().NotificationsSaveData.NotificationPermissionDenied = value;
}

bool PlayerSave::GetNotificationClicked(int id) const {
  return Cloud().NotificationsSaveData.GetNotificationClicked(id);
}

void PlayerSave::SetNotificationClicked(int id) {
  ChangeCloud().NotificationsSaveData.SetNotificationClicked(id);
}

int PlayerSave::GetNotificationClickedCount() const {
  return static_cast<int>(Cloud().NotificationsSaveData.NotificationsClicked.size());
}

bool PlayerSave::RateMessageEnabled() const {
  return Cloud().RateSaveData.Enabled;
}

void PlayerSave::SetRateMessageEnabled(bool value) {
  ChangeCloud().RateSaveData.Enabled = value;
}

int PlayerSave::LastRateMessageShown() const {
  return Cloud().RateSaveData.LastRateMessageShown;
}

void PlayerSave::SetLastRateMessageShown(int value) {
  ChangeCloud().RateSaveData.LastRateMessageShown = value;
}

void PlayerSave::SetDeviceUsed(const std::string& device_id) {
  ChangeCloud().DeviceInfoSaveData.SetDeviceUsed(device_id);
}

int PlayerSave::GetDevicesUsedCount() const {
  return static_cast<int>(Cloud().DeviceInfoSaveData.DevicesUsed.size());
}

int PlayerSave::TotalRewardedAdsWatched() const {
  return Cloud().AdsSaveData.AdsWatched();
}

int PlayerSave::AdsWatched(RewardedAdType type) {
  return Cloud().AdsSaveData.GetAdData(type).Value;
}

void PlayerSave::AdWatched(RewardedAdType type) {
  ++Cloud().AdsSaveData.GetAdData(type).Value;
}

bool PlayerSave::SoundsEnabled() const {
  return Local().Sounds;
}

void PlayerSave::SetSoundsEnabled(bool value) {
  ChangeLocal().Sounds = value;
}

bool PlayerSave::MusicEnabled() const {
  return Local().Music;
}

void PlayerSave::SetMusicEnabled(bool value) {
  ChangeLocal().Music = value;
}

bool PlayerSave::HapticsEnabled() const {
  return Local().Haptics;
}

void PlayerSave::SetHapticsEnabled(bool value) {
  ChangeLocal().Haptics = value;
}

bool PlayerSave::HintsEnabled() const {
  return Local().Hints;
}

void PlayerSave::SetHintsEnabled(bool value) {
  ChangeLocal().Hints = value;
}

bool PlayerSave::SfxEnabled() const {
  return Local().Sfx;
}

void PlayerSave::SetSfxEnabled(bool value) {
  ChangeLocal().Sfx = value;
}

bool PlayerSave::AmbienceEnabled() const {
  return Local().Ambience;
}

void PlayerSave::SetAmbienceEnabled(bool value) {
  ChangeLocal().Ambience = value;
}

bool PlayerSave::AutoAuthenticateSocial() const {
  return Local().AutoAuthenticateSocial;
}

void PlayerSave::SetAutoAuthenticateSocial(bool value) {
  ChangeLocal().AutoAuthenticateSocial = value;
}

bool PlayerSave::HintsTutorialShown() const {
  return Local().HintsTutorialShown;
}

void PlayerSave::SetHintsTutorialShown(bool value) {
  ChangeLocal().HintsTutorialShown = value;
}

bool PlayerSave::IsLevelUnfinished() const {
  return Local().IsLevelUnfinished;
}

void PlayerSave::SetIsLevelUnfinished(bool value) {
  ChangeLocal().IsLevelUnfinished = value;
}

bool PlayerSave::ExtraTimeBooster() const {
  return Local().BoosterSaveData.ExtraTimeBooster;
}

void PlayerSave::SetExtraTimeBooster(bool value) {
  ChangeLocal().BoosterSaveData.ExtraTimeBooster = value;
}

bool PlayerSave::RemoveItemsBooster() const {
  return Local().BoosterSaveData.RemoveItemsBooster;
}

void PlayerSave::SetRemoveItemsBooster(bool value) {
  ChangeLocal().BoosterSaveData.RemoveItemsBooster = value;
}

const std::vector<ScheduledNotification>& PlayerSave::ScheduledNotifications() const {
  return Local().ScheduledNotificationSaveData.ScheduledNotifications;
}

void PlayerSave::SetNotificationScheduled(const ScheduledNotification& notification) {
  ChangeLocal().ScheduledNotificationSaveData.SetNotificationScheduled(notification);
}

void PlayerSave::SetNotificationUnscheduled(const ScheduledNotification& notification) {
  ChangeLocal().ScheduledNotificationSaveData.SetNotificationUnscheduled(notification);
}

void PlayerSave::ClearAllLocalNotifications() {
  Local().ScheduledNotificationSaveData.ClearAllLocalNotifications();
}

bool PlayerSave::GetCrossPromoClicked(const std::string& bundle_id) const {
  return Local().GetCrossPromoClicked(bundle_id);
}

void PlayerSave::SetCrossPromoClicked(const std::string& bundle_id) {
  ChangeLocal().SetCrossPromoClicked(bundle_id);
}

}  // namespace Pellmar::Save
