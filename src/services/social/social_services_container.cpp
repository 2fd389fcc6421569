/*
 * Keeps a table of achievement progress, in percent by name, in step with a stored record and the
 * game services. `Initialize` has to come first, since checks pass over names that the table
 * lacks. A check updates its entry, saves on completion and reports the result. `TrySync` loads
 * the service's own list, and `Reconcile` merges it entry by entry.
 */
#include "services/social/social_services_container.h"

#include "audio/audio_manager.h"
#include "core/coroutine_manager.h"
#include "core/dispatcher_helper.h"
#include "platform/stored_record.h"
#include "save/player_save.h"
#include "services/social/social_service.h"

namespace Pellmar::Social {
namespace {

constexpr float Complete = 100;
constexpr float FirstCheckSeconds = 10;
constexpr float CheckAfterSyncSeconds = 5;

void Report(const AchievmentsData& entry) {
  CorvaneGames::Social::SocialService::Instance()->ReportProgress(
      entry.name, entry.isCompleted ? Complete : entry.percentCompleted);
}

/// Tells whether the entry has changed.
bool TakeOrReport(AchievmentsData& entry, const GameServices::AchievementState& remote) {
  if (remote.Completed && !entry.isCompleted) {
    entry = {entry.name, Complete, true};
    return true;
  }
  // Local 40 against remote 25 reports 40 and leaves the entry alone; local 25 against remote 40
  // falls through and takes the 40.
  if ((entry.isCompleted && !remote.Completed) || entry.percentCompleted > remote.Percent) {
    Report(entry);
    return false;
  }
  // `exchange` returns the old percentage, so equal values count as no change and cause no save.
  return std::exchange(entry.percentCompleted, remote.Percent) != remote.Percent;
}

}  // namespace

PELLMAR_REGISTER(SocialServicesContainer)

void SocialServicesContainer::Initialize() {
  LocalAchievementData.clear();
  std::vector<AchievmentsData> entries = ReadStoredRecord<AchievmentsDataBucket>(ACHIEVEMENT_DATA).data;
  // Fresh entries go behind the stored ones because the loop below keeps the first of each name:
  // with 40 stored, the new entry at 0 is skipped.
  for (const GameServicesItem& achievement : GameServicesSettings::Get().Achievements)
    entries.push_back({achievement.Name});
  for (const AchievmentsData& entry : entries) {
    if (!LocalAchievementData.Contains(entry.name)) LocalAchievementData[entry.name] = entry;
  }
  WaitForCheck = DelayedCallsManager::WaitForSeconds([this] { CheckAchLb(); }, FirstCheckSeconds, this);
  PlayerSave::OnCloudDataSync.Subscribe(this, &Self::OnCloudDataSync);
}

void SocialServicesContainer::OnCloudDataSync() {
  if (!WaitForCheck) DelayedCallsManager::WaitForSeconds([this] { CheckAchLb(); }, CheckAfterSyncSeconds, this);
}

void SocialServicesContainer::CheckAchievement(const std::string& name, int progress) {
  if (const GameServicesItem* achievement = GameServicesSettings::Get().AchievementNamed(name))
    CheckAchievement(name, progress, achievement->Target);
}

void SocialServicesContainer::CheckAchievement(const std::string& name, int progress, int target) {
  AchievmentsData* entry = LocalAchievementData.Find(name);
  if (entry == nullptr) return;
  // Progress 5 of 20 stores 25 percent, in the table only; the record is not written until
  // something completes or a merge changes an entry. Progress 20 goes to the branch below.
  if (!entry->isCompleted && progress < target) {
    entry->percentCompleted = static_cast<float>(progress) / static_cast<float>(target) * Complete;
  } else if (!entry->isCompleted) {
    *entry = {name, Complete, true};
    // A completed entry does not come here again, so the sound and the event are not repeated for
    // it. A completion taken over in `Reconcile` skips them altogether.
    HasJustUnlocked = true;
    SaveAchievementsData();
    AudioManager::PlaySFX(AudioConsts::UI_ACHIEVEMENT);
    OnAchievementUnlocked();
  }
  // Also runs for entries completed earlier. Reports made while signed out are dropped, so this
  // repetition lets a later check deliver them.
  Report(*entry);
}

void SocialServicesContainer::SaveAchievementsData() const {
  // Before `Initialize` the table is empty, and must not replace the stored one.
  if (LocalAchievementData.empty()) return;
  AchievmentsDataBucket bucket;
  for (const auto& [name, entry] : LocalAchievementData) bucket.data.push_back(entry);
  SaveStoredRecord(ACHIEVEMENT_DATA, bucket);
}

void SocialServicesContainer::TrySync() {
  GameServices::Get().LoadAchievements(
      this, [this](const GameServices::Achievements& remote) { DispatcherHelper::Invoke([&] { Reconcile(remote); }); });
}

void SocialServicesContainer::Reconcile(const GameServices::Achievements& remote) {
  bool changed = false;
  for (auto& [name, entry] : LocalAchievementData) {
    const GameServicesItem* achievement = GameServicesSettings::Get().AchievementNamed(name);
    // Without an id there is nothing to match against the service's list, so the entry is left as
    // it is.
    if (achievement == nullptr || achievement->Id.empty()) continue;
    const auto known = std::ranges::find(remote, achievement->Id, &GameServices::AchievementState::Id);
    changed |= TakeOrReport(entry, known != remote.end() ? *known : GameServices::AchievementState{});
  }
  // One save covers every entry taken over; reporting alone changes nothing in the table.
  if (changed) SaveAchievementsData();
}

}  // namespace Pellmar::Social
