/*
 * Gives features named access to two records, the synchronised one and the one of this device.
 * Reads of the cloud record go through a const view that marks nothing, while a setter requests
 * the write and, for a part, marks it so that the next snapshot copies it. The cloud record's own
 * fields need no mark, and the local record has none. A getter that returns a live part marks it
 * but requests no write, so a caller that changes the part must request one afterwards.
 */
#include "save/player_save.h"

#include "save/cloud_save_data.h"
#include "save/local_save_data.h"
#include "save/records/record.h"
#include "save/save_service.h"

namespace Pellmar::Save {

PELLMAR_REGISTER(PlayerSave)

PlayerSave::PlayerSave() : Base(std::make_shared<CloudSaveData>(), std::make_shared<LocalSaveData>()) {}

// The services come in the order of the constructor's records, cloud first and then local. Both
// arguments have the same type, so the compiler would accept them swapped.
void PlayerSave::InitializeFromStore() {
  Initialize(std::make_shared<PrefsSaveService>(CloudKey), std::make_shared<PrefsSaveService>(LocalKey));
}

// The listener captures nothing and only logs, so a newer save changes no state here.
void PlayerSave::OnEnable() {
  Listen(OnNewerSave, [] { Log::Info("OnNewerSaveCallback"); });
}

// Although const, this changes the record's marks: the caller gets a mutable reference and could
// change any part, so all are marked before it is handed out. A change made after a later snapshot
// needs a fresh call. To read, use `CloudView`, or the next snapshot copies every part for
// nothing.
CloudSaveData& PlayerSave::Cloud() const {
  auto& record = static_cast<CloudSaveData&>(CloudRecord());
  record.ChangeAll();
  return record;
}

// The cast is unchecked and relies on the record being a `CloudSaveData`, as the constructor makes
// it.
const CloudSaveData& PlayerSave::CloudView() const {
  return static_cast<const CloudSaveData&>(CloudRecord());
}

// Hands out a mutable reference without requesting a write. No mark is needed either, since a
// snapshot of the local record copies all of it.
LocalSaveData& PlayerSave::Local() const {
  return static_cast<LocalSaveData&>(LocalRecord());
}

// The write is requested before the caller has changed anything, so the change must be made at
// once through the returned reference, in the same statement as the setters below do.
LocalSaveData& PlayerSave::ChangeLocal() {
  SyncLocal();
  return Local();
}

int PlayerSave::Session() const {
  return CloudView().SessionCount;
}

// The field belongs to the record itself and to no part, so there is nothing to mark. The value
// replaces the old one: to count a launch after 4, pass 5.
void PlayerSave::SetSession(int value) {
  SetCloudField(&CloudSaveData::SessionCount, value);
}

// Worked out from the stored first day at each call. It is -1 when that day is no date, so a
// caller must not use the result as an index unchecked.
int PlayerSave::Day() const {
  return CloudView().Day();
}

int PlayerSave::OpenedCharacterScreenCount() const {
  return CloudView().OpenedCharacterScreenCount;
}

void PlayerSave::SetOpenedCharacterScreenCount(int value) {
  SetCloudField(&CloudSaveData::OpenedCharacterScreenCount, value);
}

int PlayerSave::JamesCrateBrokenCount() const {
  return CloudView().JamesCrateBrokenCount;
}

void PlayerSave::SetJamesCrateBrokenCount(int value) {
  SetCloudField(&CloudSaveData::JamesCrateBrokenCount, value);
}

int PlayerSave::CleanedBoardCount() const {
  return CloudView().CleanedBoardCount;
}

void PlayerSave::SetCleanedBoardCount(int value) {
  SetCloudField(&CloudSaveData::CleanedBoardCount, value);
}

int PlayerSave::TotalCoinsUsed() const {
  return CloudView().TotalCoinsUsed;
}

// Takes the new total and not the amount just spent: with 120 stored, spending 30 means passing
// 150.
void PlayerSave::SetTotalCoinsUsed(int value) {
  SetCloudField(&CloudSaveData::TotalCoinsUsed, value);
}

int PlayerSave::BundlesTakenCount() const {
  return CloudView().BundlesTakenCount;
}

void PlayerSave::SetBundlesTakenCount(int value) {
  SetCloudField(&CloudSaveData::BundlesTakenCount, value);
}

int PlayerSave::DailyPrizeClaimStreak() const {
  return CloudView().DailyPrizeClaimStreak;
}

void PlayerSave::SetDailyPrizeClaimStreak(int value) {
  SetCloudField(&CloudSaveData::DailyPrizeClaimStreak, value);
}

int PlayerSave::DailyPackageClaimStreak() const {
  return CloudView().DailyPackageClaimStreak;
}

void PlayerSave::SetDailyPackageClaimStreak(int value) {
  SetCloudField(&CloudSaveData::DailyPackageClaimStreak, value);
}

int PlayerSave::HalfNotificationScheduledCount() const {
  return CloudView().HalfNotificationScheduledCount;
}

void PlayerSave::SetHalfNotificationScheduledCount(int value) {
  SetCloudField(&CloudSaveData::HalfNotificationScheduledCount, value);
}

bool PlayerSave::IsPlayingExpedition() const {
  return CloudView().IsPlayingExpedition;
}

void PlayerSave::SetIsPlayingExpedition(bool value) {
  SetCloudField(&CloudSaveData::IsPlayingExpedition, value);
}

// Refers to the string inside the live record, so a later set changes what the caller sees. Copy
// it to keep the old value.
const std::string& PlayerSave::HasSeenSurveyPopUp() const {
  return CloudView().HasSeenSurveyPopUp;
}

void PlayerSave::SetHasSeenSurveyPopUp(const std::string& value) {
  SetCloudField(&CloudSaveData::HasSeenSurveyPopUp, value);
}

const std::string& PlayerSave::UaSource() const {
  return CloudView().UaSource;
}

void PlayerSave::SetUaSource(const std::string& value) {
  SetCloudField(&CloudSaveData::UaSource, value);
}

// The mark is set when the part is fetched, even if the caller only reads it, and costs the next
// snapshot one copy. This part is not in `ForEachRecord`; it comes after the 33 records there, at
// index 33.
Save::CharacterLevelPacksSave& PlayerSave::CharacterLevelPacksSave() {
  return CloudPart<&CloudSaveData::CharacterLevelPacksSave>();
}

Save::MetaProgressSaveData& PlayerSave::MetaProgressSaveData() {
  return CloudPart<&CloudSaveData::MetaProgressSaveData>();
}

Save::UpgradesSaveData& PlayerSave::UpgradeSaveData() {
  return CloudPart<&CloudSaveData::UpgradeSaveData>();
}

Save::PowerUpsSaveData& PlayerSave::PowerUpsSave() {
  return CloudPart<&CloudSaveData::PowerUpsSaveData>();
}

Save::PlayerStatSaveData& PlayerSave::PlayerStatSaveData() {
  return CloudPart<&CloudSaveData::PlayerStatSaveData>();
}

Save::ProfileStatSaveData& PlayerSave::ProfileStatSaveData() {
  return CloudPart<&CloudSaveData::ProfileStatSaveData>();
}

Save::ChapterSave& PlayerSave::ChapterSave() {
  return CloudPart<&CloudSaveData::ChapterSave>();
}

Save::ShoppingRunSaveData& PlayerSave::ShoppingRunSaveData() {
  return CloudPart<&CloudSaveData::ShoppingRunSaveData>();
}

// Marks exist for whole parts only, so a change to one currency has the entire economy record
// copied.
StableList<Save::CurrencyData>& PlayerSave::CurrencyData() {
  return CloudPart<&CloudSaveData::EconomySaveData>().Currencies;
}

int PlayerSave::Lives() const {
  return CloudView().LivesSaveData.Lives;
}

// The lives, extra lives, lost lives and infinite time share one part, so setting any of them
// marks them all.
void PlayerSave::SetLives(int value) {
  ChangeCloud<&CloudSaveData::LivesSaveData>().Lives = value;
}

int PlayerSave::ExtraMaxLives() const {
  return CloudView().LivesSaveData.ExtraMaxLives;
}

void PlayerSave::SetExtraMaxLives(int value) {
  ChangeCloud<&CloudSaveData::LivesSaveData>().ExtraMaxLives = value;
}

int PlayerSave::LostLives() const {
  return CloudView().LivesSaveData.LostLives;
}

void PlayerSave::SetLostLives(int value) {
  ChangeCloud<&CloudSaveData::LivesSaveData>().LostLives = value;
}

// The stored number counts seconds, so the unit given here must match what `SetInfiniteLivesTime`
// writes.
TimeSpan PlayerSave::InfiniteLivesTime() const {
  return StoredSpan(CloudView().LivesSaveData.InfiniteLivesTime, TimeSpan::FromSeconds(1));
}

// A float holds whole seconds exactly up to 16,777,216, about 194 days. Thirty minutes are stored
// as 1800.
void PlayerSave::SetInfiniteLivesTime(TimeSpan value) {
  ChangeCloud<&CloudSaveData::LivesSaveData>().InfiniteLivesTime = static_cast<float>(value.TotalSeconds());
}

Pellmar::PrizeType PlayerSave::PrizeType() const {
  return CloudView().PrizeSaveData.PrizeType;
}

void PlayerSave::SetPrizeType(Pellmar::PrizeType value) {
  ChangeCloud<&CloudSaveData::PrizeSaveData>().PrizeType = value;
}

// The getters below add the entry they read when it is missing, and only then change their part.

int PlayerSave::GetCurrency(Currency type) {
  // Searching the const view first keeps an ordinary read from marking the part, which would have
  // it copied by the next snapshot although nothing changed.
  const auto* found = FindEntry(CloudView().EconomySaveData.Currencies, &Save::CurrencyData::Type, type);
  // The pointer decides and not the value, so a stored 0 is returned as it is. On a miss the part
  // is marked because an entry is added, but no write is requested: the entry is stored with the
  // next cloud write.
  return found != nullptr ? found->Value : CloudPart<&CloudSaveData::EconomySaveData>().GetCurrency(type);
}

void PlayerSave::SetCurrency(Currency type, int value) {
  ChangeCloud<&CloudSaveData::EconomySaveData>().SetCurrency(type, value);
}

float PlayerSave::Streak() const {
  return CloudView().StreakSaveData.Streak;
}

void PlayerSave::SetStreak(float value) {
  ChangeCloud<&CloudSaveData::StreakSaveData>().Streak = value;
}

// `Streak` and `LevelStreak` are separate fields of one part; setting one leaves the other as it
// was.
int PlayerSave::CrownLevelStreak() const {
  return CloudView().StreakSaveData.LevelStreak;
}

void PlayerSave::SetCrownLevelStreak(int value) {
  ChangeCloud<&CloudSaveData::StreakSaveData>().LevelStreak = value;
}

bool PlayerSave::StreakFTUE() const {
  return CloudView().StreakSaveData.StreakCrownFTUE;
}

void PlayerSave::SetStreakFTUE(bool value) {
  ChangeCloud<&CloudSaveData::StreakSaveData>().StreakCrownFTUE = value;
}

int PlayerSave::GoldenPigCoins() const {
  return CloudView().ComboPigSaveData.GoldenPigCoins;
}

// Replaces the amount, so a caller that adds coins must read the old amount first. The filled
// count is not touched.
void PlayerSave::SetGoldenPigCoins(int value) {
  ChangeCloud<&CloudSaveData::ComboPigSaveData>().GoldenPigCoins = value;
}

int PlayerSave::GoldenPigFilledCount() const {
  return CloudView().ComboPigSaveData.GoldenPigFilledCount;
}

void PlayerSave::SetGoldenPigFilledCount(int value) {
  ChangeCloud<&CloudSaveData::ComboPigSaveData>().GoldenPigFilledCount = value;
}

bool PlayerSave::GoldenPigFTUE() const {
  return CloudView().ComboPigSaveData.GoldenPigFTUE;
}

void PlayerSave::SetGoldenPigFTUE(bool value) {
  ChangeCloud<&CloudSaveData::ComboPigSaveData>().GoldenPigFTUE = value;
}

// False can mean either that an entry says so or that a new one was just added; the caller cannot
// tell which.
bool PlayerSave::GetFTUESeen(FTUEType type) {
  const auto* found = FindEntry(CloudView().FTUESaveData.FTUEDatas, &FTUEData::Type, type);
  return found != nullptr ? found->Seen : CloudPart<&CloudSaveData::FTUESaveData>().GetFTUEData(type).Seen;
}

// `GetFTUEData` supplies the entry even for a type that was never read, so no earlier call is
// needed. Passing false keeps the entry and clears its flag.
void PlayerSave::SetFTUESeen(FTUEType type, bool seen) {
  ChangeCloud<&CloudSaveData::FTUESaveData>().GetFTUEData(type).Seen = seen;
}

// Asking about an unknown id adds an entry for it, so a misspelt id ends up in the stored record.
bool PlayerSave::GetStoryStartSeen(const std::string& character_id) {
  const auto* found = FindEntry(CloudView().StorySaveData.StoryDatas, &StoryData::CharacterID, character_id);
  return found != nullptr ? found->SeenStart
                          : CloudPart<&CloudSaveData::StorySaveData>().GetStoryData(character_id).SeenStart;
}

void PlayerSave::SetStoryStartSeen(const std::string& character_id, bool seen) {
  ChangeCloud<&CloudSaveData::StorySaveData>().GetStoryData(character_id).SeenStart = seen;
}

// Both story flags of a character live in one entry, so a miss in either getter creates the entry
// that serves both.
bool PlayerSave::GetStoryNewSeen(const std::string& character_id) {
  const auto* found = FindEntry(CloudView().StorySaveData.StoryDatas, &StoryData::CharacterID, character_id);
  return found != nullptr ? found->SeenNew
                          : CloudPart<&CloudSaveData::StorySaveData>().GetStoryData(character_id).SeenNew;
}

void PlayerSave::SetStoryNewSeen(const std::string& character_id, bool seen) {
  ChangeCloud<&CloudSaveData::StorySaveData>().GetStoryData(character_id).SeenNew = seen;
}

Pellmar::StarterPackState PlayerSave::StarterPackState() const {
  return CloudView().StarterPackData.StarterPackState;
}

void PlayerSave::SetStarterPackState(Pellmar::StarterPackState value) {
  ChangeCloud<&CloudSaveData::StarterPackData>().StarterPackState = value;
}

int PlayerSave::DailyPackageDay() const {
  return CloudView().DailyPackagesSaveData.Day;
}

void PlayerSave::SetDailyPackageDay(int value) {
  ChangeCloud<&CloudSaveData::DailyPackagesSaveData>().Day = value;
}

// A live list: adding to it here requests no write, unlike replacing it with the setter below.
StableList<RewardsData>& PlayerSave::DailyPackageClaimedRewards() {
  return CloudPart<&CloudSaveData::DailyPackagesSaveData>().ClaimedRewards;
}

void PlayerSave::SetDailyPackageClaimedRewards(const StableList<RewardsData>& value) {
  ChangeCloud<&CloudSaveData::DailyPackagesSaveData>().ClaimedRewards = value;
}

int PlayerSave::NeighborHelpUsedCount() const {
  return CloudView().NeighborHelpData.UsedCount;
}

// With 2 stored, passing 1 gives 3, while passing the new total 3 would give 5. Passing 0 keeps
// the count but still marks the part and requests a write.
void PlayerSave::SetNeighborHelpUsedCount(int added) {
  ChangeCloud<&CloudSaveData::NeighborHelpData>().UsedCount += added;
}

bool PlayerSave::ShoppingRunRoundStarted() const {
  return CloudView().ShoppingRunSaveData.RoundStarted;
}

// Changes only this flag; the rest of the same part is reached through `ShoppingRunSaveData`.
void PlayerSave::SetShoppingRunRoundStarted(bool value) {
  ChangeCloud<&CloudSaveData::ShoppingRunSaveData>().RoundStarted = value;
}

int PlayerSave::LastShownNotificationPopUp() const {
  return CloudView().NotificationsSaveData.LastShownLevelNotification;
}

void PlayerSave::SetLastShownNotificationPopUp(int value) {
  ChangeCloud<&CloudSaveData::NotificationsSaveData>().LastShownLevelNotification = value;
}

bool PlayerSave::NotificationPermissionDenied() const {
  return CloudView().NotificationsSaveData.NotificationPermissionDenied;
}

void PlayerSave::SetNotificationPermissionDenied(bool value) {
  ChangeCloud<&CloudSaveData::NotificationsSaveData>().NotificationPermissionDenied = value;
}

bool PlayerSave::GetNotificationClicked(int id) const {
  return CloudView().NotificationsSaveData.GetNotificationClicked(id);
}

void PlayerSave::SetNotificationClicked(int id) {
  ChangeCloud<&CloudSaveData::NotificationsSaveData>().SetNotificationClicked(id);
}

// Counts the stored entries, so it equals the number of clicked ids only while the record keeps
// each id once.
int PlayerSave::GetNotificationClickedCount() const {
  return static_cast<int>(CloudView().NotificationsSaveData.NotificationsClicked.size());
}

bool PlayerSave::RateMessageEnabled() const {
  return CloudView().RateSaveData.Enabled;
}

void PlayerSave::SetRateMessageEnabled(bool value) {
  ChangeCloud<&CloudSaveData::RateSaveData>().Enabled = value;
}

int PlayerSave::LastRateMessageShown() const {
  return CloudView().RateSaveData.LastRateMessageShown;
}

void PlayerSave::SetLastRateMessageShown(int value) {
  ChangeCloud<&CloudSaveData::RateSaveData>().LastRateMessageShown = value;
}

// Marks the part and requests a write at each call, even for a device that is already known.
void PlayerSave::SetDeviceUsed(const std::string& device_id) {
  ChangeCloud<&CloudSaveData::DeviceInfoSaveData>().SetDeviceUsed(device_id);
}

int PlayerSave::GetDevicesUsedCount() const {
  return static_cast<int>(CloudView().DeviceInfoSaveData.DevicesUsed.size());
}

int PlayerSave::TotalRewardedAdsWatched() const {
  return CloudView().AdsSaveData.AdsWatched();
}

// Like the currency getter, it changes the part only when this type has no entry yet.
int PlayerSave::AdsWatched(RewardedAdType type) {
  const auto* found = FindEntry(CloudView().AdsSaveData.AdsData, &AdsSaveData::AdData::Reward, type);
  return found != nullptr ? found->Value : CloudPart<&CloudSaveData::AdsSaveData>().GetAdData(type).Value;
}

// The mark is still needed, since without it the next cloud write would leave the new count out.
// Until such a write the count is only in memory; a caller that must keep it calls `SaveToCloud`.
void PlayerSave::AdWatched(RewardedAdType type) {
  ++CloudPart<&CloudSaveData::AdsSaveData>().GetAdData(type).Value;
}

bool PlayerSave::SoundsEnabled() const {
  return Local().Sounds;
}

// Requests a write even when the value is unchanged. This flag is independent of those for music,
// effects and ambience: turning it off leaves them as they are.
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

// Passing false clears the flag here, but a merge with a record that has it set brings it back.
void PlayerSave::SetHintsTutorialShown(bool value) {
  ChangeLocal().HintsTutorialShown = value;
}

bool PlayerSave::IsLevelUnfinished() const {
  return Local().IsLevelUnfinished;
}

// Unlike the tutorial flag, this one is overwritten by a merge, in either direction.
void PlayerSave::SetIsLevelUnfinished(bool value) {
  ChangeLocal().IsLevelUnfinished = value;
}

bool PlayerSave::ExtraTimeBooster() const {
  return Local().BoosterSaveData.ExtraTimeBooster;
}

// The two boosters are set separately. A merge unites them, so one cleared here returns if the
// other record still has it.
void PlayerSave::SetExtraTimeBooster(bool value) {
  ChangeLocal().BoosterSaveData.ExtraTimeBooster = value;
}

bool PlayerSave::RemoveItemsBooster() const {
  return Local().BoosterSaveData.RemoveItemsBooster;
}

void PlayerSave::SetRemoveItemsBooster(bool value) {
  ChangeLocal().BoosterSaveData.RemoveItemsBooster = value;
}

// This is the live list. Scheduling or unscheduling while looping over it can invalidate the
// iterators, so loop over a copy in that case.
const std::vector<ScheduledNotification>& PlayerSave::ScheduledNotifications() const {
  return Local().ScheduledNotificationSaveData.ScheduledNotifications;
}

void PlayerSave::SetNotificationScheduled(const ScheduledNotification& notification) {
  ChangeLocal().ScheduledNotificationSaveData.SetNotificationScheduled(notification);
}

void PlayerSave::SetNotificationUnscheduled(const ScheduledNotification& notification) {
  ChangeLocal().ScheduledNotificationSaveData.SetNotificationUnscheduled(notification);
}

// Goes through `Local` and not `ChangeLocal`, so the cleared list is stored only with a later
// local write, such as the one that `SetNotificationScheduled` requests.
void PlayerSave::ClearAllLocalNotifications() {
  Local().ScheduledNotificationSaveData.ClearAllLocalNotifications();
}

bool PlayerSave::GetCrossPromoClicked(const std::string& bundle_id) const {
  return Local().GetCrossPromoClicked(bundle_id);
}

// A second click on the same id adds no entry, yet requests a write again.
void PlayerSave::SetCrossPromoClicked(const std::string& bundle_id) {
  ChangeLocal().SetCrossPromoClicked(bundle_id);
}

}  // namespace Pellmar::Save
