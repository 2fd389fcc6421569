/*
 * Runs one kind of recurring event on the records that its derived class supplies: it works out
 * each event's state from its dates, opens its popup, and records whether it was introduced or
 * dismissed. Initialize builds the records, requests a save and, on the first run, starts a chain
 * of callbacks that downloads the kind's looks, loads them and raises OnEventsReady. The lists of
 * ready and live events stay empty until Initialize has run and the player has reached the unlock
 * level.
 */
#include "events/recurring/scheduler/i_events_controller.h"

#include "config/config_controller.h"
#include "core/editor_utility.h"
#include "engine/time/wall_clock.h"
#include "events/recurring/scheduler/event_views.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv.h"
#include "save/player_save.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {
namespace {

using Platform::ContentService;

TimeSpan TimeUntil(std::optional<DateTime> date) {
  // HasStarted and HasEnded test for less than zero, so the zero given for a missing date means
  // that a start or end that cannot be read does not count as past.
  return date ? *date - WallClock::UtcNow() : TimeSpan::Zero();
}

}  // namespace

PELLMAR_REGISTER(IEventsController)

void IEventsController::OnEnable() {
  Listen(ConfigController::Instance()->OnRemoteConfigApplied, [this](const Ref<AbstractConfig>& config) {
    if (IsOwnConfig(*config)) Initialize();
  });
}

void IEventsController::OnQuit() {
  if (!initialized_) return;
  for (const EventData* record : AllRecords()) {
    const EventState state = GetEventsState(record->EventID);
    const bool is_over = state == EventState::Completed || state == EventState::Finished;
    // A record already dismissed is skipped, so its dismissal is not announced and saved again.
    // One that still owes a payout is kept, because a dismissed event is no longer ready and drops
    // out of the popup steps.
    if (is_over && !record->Dismissed && !OwesEndPayout(record->EventID)) DismissEvent(record->EventID);
  }
}

void IEventsController::Initialize() {
  BuildRecords();
  Log::Info("<{0}>: Initialized - {1}", ClassName(), AllRecords().size());
  if (UseAddressables()) InitAddressables();
  SaveData();
  // Set last, because InitAddressables reads it to tell the first run from a re-applied config.
  // Set any earlier, it would keep the looks from being requested at all.
  initialized_ = true;
}

void IEventsController::SaveData() {
  PlayerSave::Instance()->SaveToCloud();
}

// Gives no warning, unlike RecordOf, because HasEvent is also asked of kinds that do not hold the
// id.
EventData* IEventsController::FindRecord(const std::string& id) const {
  const std::vector<EventData*> records = AllRecords();
  const auto found = std::ranges::find(records, id, &EventData::EventID);
  return found != records.end() ? *found : nullptr;
}

EventData* IEventsController::RecordOf(const std::string& id) const {
  EventData* record = FindRecord(id);
  if (record == nullptr) Log::Warning("NO EVENT DATA WITH NAME {}", id);
  return record;
}

bool IEventsController::EventsUnlocked() const {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= UnlockLevel();
}

std::vector<std::string> IEventsController::UnlockedEventsWhere(bool (IEventsController::*test)(const std::string&)
                                                                    const) const {
  std::vector<std::string> ids;
  if (!initialized_ || !EventsUnlocked()) return ids;
  for (const EventData* record : AllRecords()) {
    // The call through the pointer is virtual, so a kind's override of IsReady decides here too.
    if ((this->*test)(record->EventID)) ids.push_back(record->EventID);
  }
  return ids;
}

std::vector<std::string> IEventsController::ReadyEvents() const {
  return UnlockedEventsWhere(&IEventsController::IsReady);
}

std::vector<std::string> IEventsController::LiveEvents() const {
  return UnlockedEventsWhere(&IEventsController::IsEventLive);
}

std::string IEventsController::LatestEvent() const {
  const std::vector<std::string> live = LiveEvents();
  return live.empty() ? "" : live.back();
}

EventState IEventsController::GetEventsState(const std::string& id) const {
  if (RecordOf(id) == nullptr) return EventState::None;
  // The order decides: an event both completed and past its end is Completed, and the end is
  // tested before the start because an ended event has normally started as well.
  if (IsCompleted(id)) return EventState::Completed;
  if (HasEnded(id)) return EventState::Finished;
  return HasStarted(id) ? EventState::Live : EventState::None;
}

bool IEventsController::IsReady(const std::string& id) const {
  return !IsDismissed(id) && HasStarted(id) && (!UseAddressables() || IsAddressableReady(id));
}

bool IEventsController::IsDismissed(const std::string& id) const {
  const EventData* record = RecordOf(id);
  return record != nullptr && record->Dismissed;
}

void IEventsController::DismissEvent(const std::string& id) {
  // The flag is set before the listeners run, so one that asks for ReadyEvents no longer finds
  // this event.
  if (EventData* record = RecordOf(id)) record->Dismissed = true;
  OnEventDismissed(id);
  SaveData();
}

bool IEventsController::GetEventFTUE(const std::string& id) const {
  const EventData* record = RecordOf(id);
  return record != nullptr && record->Ftue;
}

void IEventsController::SetEventFTUESeen(const std::string& id) {
  if (EventData* record = RecordOf(id)) record->Ftue = true;
  SaveData();
}

std::optional<DateTime> IEventsController::TryStart(const std::string& id) const {
  const EventData* record = RecordOf(id);
  return record != nullptr ? TimeExtensions::TryParseDateTime(record->StartDate) : std::nullopt;
}

std::optional<DateTime> IEventsController::TryEnd(const std::string& id) const {
  const EventData* record = RecordOf(id);
  const auto end = record != nullptr ? TimeExtensions::TryParseDateTime(record->EndDate) : std::nullopt;
  const EventConfig* config = FindConfig(id);
  // The extension is added on each read and the stored date stays as it is. An end on the 10th
  // with an extension of two days gives the 12th; without a config the stored end stands.
  return end && config != nullptr ? *end + config->EventExtension.TimeSpan() : end;
}

TimeSpan IEventsController::TimeUntilEventStart(const std::string& id) const {
  return TimeUntil(TryStart(id));
}

TimeSpan IEventsController::TimeUntilEventEnd(const std::string& id) const {
  const auto start = TryStart(id);
  const auto end = TryEnd(id);
  return start && end ? WallClock::TimeLeft(*end, *end - *start) : TimeUntil(end);
}

int IEventsController::GetEventDay(const std::string& id) const {
  const auto start = TryStart(id);
  // Rounds down, not toward zero: 36 hours after the start is 1.5 days and gives day 1, while 6
  // hours before it is -0.25 and gives -1. The cast alone would make the latter 0, the first day.
  return start ? static_cast<int>(std::floor((WallClock::UtcNow() - *start).TotalDays())) : -1;
}

std::optional<int> IEventsController::TryGetEventDay(const std::string& id) const {
  const int day = GetEventDay(id);
  return day >= 0 ? std::optional(day) : std::nullopt;
}

EventAddressable* IEventsController::FindLook(const std::string& id) const {
  return IsAddressableReady(id) ? EventAddressables.At(id).get() : nullptr;
}

Asset<TessivAddressable> IEventsController::GetTessivAddressable(const std::string& id) const {
  return IsAddressableReady(id) ? FindLook(id)->TessivData : nullptr;
}

std::string IEventsController::GetTitle(const std::string& id) const {
  return Tessiv::GetLocal("TITLE", GetTessivAddressable(id));
}

Color IEventsController::GetEventColor(const std::string& id) const {
  return IsAddressableReady(id) ? FindLook(id)->EventColor : Color::Black();
}

Ref<EventPopUpView> IEventsController::OpenPopUp(const std::string& id, bool ftue) {
  // A pooled popup keeps the prices and rows of the event that it was built for.
  const auto fits = [&id](const EventPopUpView& pooled) { return pooled.EventID.empty() || pooled.EventID == id; };
  const Ref<EventPopUpView> popup = PopUpsManager::ShowPopUp(GetPopUp(), fits);
  if (popup) popup->Initialize(id, ftue);
  return popup;
}

bool IEventsController::CheckShowStart(const std::string& id) {
  // An event already introduced opens again only for a deep link. A new one is marked as seen only
  // after its popup has opened, so a refused popup leaves the introduction due for a later call.
  if (GetEventFTUE(id)) return CheckDeepLinks() && OpenPopUp(id, false);
  if (!OpenPopUp(id, true)) return false;
  SetEventFTUESeen(id);
  return true;
}

void IEventsController::InitAddressables() {
  if (initialized_) return;
  ContentService::Get().SetRuntimeProperty("DevLoad", std::string(Editor::DevFolderPrefix));
  ContentService::Get().DownloadDependencies(AddressableLabel(), this,
                                             std::bind_front(&IEventsController::LooksDownloaded, this));
}

void IEventsController::LooksDownloaded(const ContentService::Result& download) {
  Log::Info("[SeasonalEvent]: Download Completed with Result = {0}", download.Status());
  // An error ends the chain here: nothing is loaded and OnEventsReady is not raised.
  if (!download.Error.empty()) return Log::Error(download.Error);
  ContentService::Get().LoadAssets(AddressableLabel(), EventAddressable::Extension, this,
                                   std::bind_front(&IEventsController::LooksLoaded, this));
}

void IEventsController::LooksLoaded(const ContentService::Result& load) {
  std::vector<std::shared_ptr<EventAddressable>> looks;
  for (const Asset<EventAddressable> look : load.Paths) {
    Log::Info("[SeasonalEvent]: Loaded {}", look.Get() != nullptr ? look.Name() : "Null");
    if (look.Get() != nullptr) looks.push_back(look.Shared());
  }
  Log::Info("[SeasonalEvent]: AssetLoad Complete = {0}", load.Status());
  // An error drops the whole batch, including the looks that did load.
  if (!load.Error.empty()) return Log::Error(load.Error);

  Log::Info("[SeasonalEvent]: Count = {0}", looks.size());
  for (const auto& look : looks) {
    Log::Info("[SeasonalEvent]: Added = {}", look->EventID);
    look->Init();
    // The first look for an id stays, so a pointer that FindLook gave out is not invalidated by a
    // duplicate.
    if (!IsAddressableReady(look->EventID)) EventAddressables[look->EventID] = look;
  }
  // Raised once the whole batch is in the map, so a listener that asks for ReadyEvents finds all
  // the new looks in place.
  OnEventsReady();
}

}  // namespace Pellmar::RecurringEvents
