/*
 * Runs the page that shows one neighbour's pack at a time. Initialize picks the pack, builds it
 * and leaves the others to a routine that builds one per frame; a pack needed sooner is built on
 * demand. Swipes move through MoveTo and PackChanged, and taps open or close the current pack, as
 * long as input is enabled. When a pack is full, a chain of one-time subscriptions plays its
 * ending, brings in the next pack, introduces the neighbour and unlocks the backpack, then reports
 * that the animation has finished.
 */
#include "characters/collection/character_items_screen.h"

#include "audio/audio_manager.h"
#include "characters/character_pop_ups.h"
#include "characters/collection/character_pack.h"
#include "config/config_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv_text.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "save/player_save.h"
#include "tutorial/ftue_configs.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::CharacterItems {
namespace {

constexpr float UnlockSoundDelay = 0.5F;

CharacterItemsController& Collection() {
  return *CharacterItemsController::Instance();
}

Progression::MetaProgressionSystemController& Meta() {
  return *Progression::MetaProgressionSystemController::Instance();
}

int CharacterCount() {
  return static_cast<int>(CharacterItemsController::CharacterConfigs().Datas.size());
}

/// Read from the right, the first pack is the rightmost: the next one lies to the left, slides in from there and is
/// brought by a swipe to the right.
bool ReadFromRight() {
  return IsRightToLeft(Tessiv::GetSelectedUserLanguage());
}

TabDirection Onward() {
  return ReadFromRight() ? TabDirection::Left : TabDirection::Right;
}

TabDirection Back() {
  return ReadFromRight() ? TabDirection::Right : TabDirection::Left;
}

}  // namespace

PELLMAR_REGISTER(CharacterItemsScreen)

void CharacterItemsScreen::OnEnable() {
  Listen(CharacterPack::OnPackOpen, &CharacterItemsScreen::PackOpened);
  Listen(ClosedPackInteractionTrigger->OnSwiped, &CharacterItemsScreen::OnSwiped);
  Listen(ClosedPackInteractionTrigger->OnClicked, &CharacterItemsScreen::OnClicked);
  Listen(OpenPackInteractionTrigger->OnClicked, &CharacterItemsScreen::OnClicked);
  // The open pack's touch area carries a back handler, which is registered only while the pack is open.
  Listen(OpenPackInteractionTrigger->Get<SystemBackHandler>()->OnSystemBack, &CharacterItemsScreen::BackPressed);
}

const std::vector<Ref<CharacterPack>>& CharacterItemsScreen::CharacterPacks() {
  // Looked up once and kept. A position in this list is the pack index used throughout the screen.
  if (packs_.empty()) packs_ = GetAllInChildren<CharacterPack>(Search::All);
  return packs_;
}

void CharacterItemsScreen::Initialize(bool /*show*/) {
  // While the last keepsake still waits to be shown, the page opens on the current pack instead of
  // the last view. The clamp also turns the -1 of an empty collection into 0.
  const bool all_done = IsMetaCollectionCompleted() && !JustUnlockedMeta();
  current_pack_ = all_done ? LastView() : std::clamp(Collection().CurrentPack(), 0, LastView());
  waiting_.clear();
  for (int i = 0; i <= LastView(); ++i) {
    CharacterPacks()[i]->SetActive(i == current_pack_);
    waiting_.push_back(i);
  }
  // The nearest first, since a swipe brings them in that order.
  std::ranges::stable_sort(waiting_, {}, [this](int pack) { return std::abs(pack - current_pack_); });
  // With pack 2 current out of five, the waiting order is 2, 1, 3, 0, 4. Building 2 here leaves
  // the rest to the routine.
  InitializePack(current_pack_);
  PackChanged(current_pack_, true);
  initialized_ = true;
  // An earlier routine may still be working through the list that was just refilled; stopping it
  // keeps a single routine on it.
  catching_up_.Stop();
  if (!waiting_.empty()) catching_up_ = StartRoutine(InitializeWaitingPacks());
}

void CharacterItemsScreen::InitializePack(int pack) {
  const auto waiting = std::ranges::find(waiting_, pack);
  // A pack is in waiting_ exactly until it is built, so callers may ask for the same pack
  // repeatedly and it is initialized once per filling of the list.
  if (waiting == waiting_.end()) return;
  waiting_.erase(waiting);
  CharacterPacks()[pack]->Initialize(pack, pack == LastView());
}

// Building a backpack costs a frame some milliseconds: the first time the page shows, building them all at once held
// that frame up for over 16 ms.
Routine CharacterItemsScreen::InitializeWaitingPacks() {
  while (!waiting_.empty()) {
    co_await NextFrame();
    // A swipe during the awaited frame may have built the last waiting pack, and front() on an
    // empty list would be undefined.
    if (!waiting_.empty()) InitializePack(waiting_.front());
  }
}

void CharacterItemsScreen::Show(bool instant, TabDirection direction) {
  // The page waits for every star that has not been seen, also one whose flight was cut short by leaving.
  if (JustUnlockedMeta() || Meta().MetaJustUpdated()) ShootStar = true;
  // Subscribed before ShowPack, so that a show which ends within the call is heard too.
  GetCurrentPack()->OnPackShown.Subscribe(this, &CharacterItemsScreen::PackShown,
                                          GetCurrentPack()->GetNode().WhileActive());
  GetCurrentPack()->ShowPack(instant, direction);
}

void CharacterItemsScreen::PackShown() {
  GetCurrentPack()->OnPackShown.Unsubscribe(this, &CharacterItemsScreen::PackShown);
  OnShown();
  TryShowNewCharacter();
}

void CharacterItemsScreen::Hide(bool instant, TabDirection direction) {
  GetCurrentPack()->OnPackHidden.Subscribe(this, &CharacterItemsScreen::PackHidden);
  GetCurrentPack()->HidePack(instant, direction);
}

void CharacterItemsScreen::PackHidden() {
  // The current pack may have changed since Hide subscribed, so the subscription is removed from
  // all of them.
  for (const Ref<CharacterPack>& pack : CharacterPacks()) pack->OnPackHidden.Unsubscribe(this);
  OnHidden();
}

void CharacterItemsScreen::SetInputEnabled(bool enabled) {
  input_enabled_ = enabled;
  ClosedPackInteractionTrigger->SetInputEnabled(enabled);
  OpenPackInteractionTrigger->SetInputEnabled(enabled);
}

std::string CharacterItemsScreen::CurrentPackID() {
  return GetCurrentPack()->PackID();
}

bool CharacterItemsScreen::IsCurrentPack() const {
  return current_pack_ == Collection().CurrentPack();
}

bool CharacterItemsScreen::JustUnlockedMeta() {
  return Meta().JustUnlocked();
}

bool CharacterItemsScreen::IsMetaCollectionCompleted() {
  return Meta().IsMetaCollectionCompleted();
}

void CharacterItemsScreen::ShowNext(bool hide_current, bool show_next_locked) {
  if (current_pack_ >= LastView()) return;
  const int next = current_pack_ + 1;
  // The view just past the configured characters is refreshed as locked whatever the caller asked
  // for.
  MoveTo(next, Onward(), hide_current, show_next_locked || next == CharacterCount());
  PackChanged(next, !show_next_locked);
  AudioManager::PlaySFX(AudioConsts::UI_SWIPE_BAGPACKS);
}

void CharacterItemsScreen::ShowPrevious(bool hide_current) {
  if (current_pack_ <= 0) return;
  MoveTo(current_pack_ - 1, Back(), hide_current, false);
  // MoveTo has already changed current_pack_, so this announces the pack that was moved to.
  PackChanged(current_pack_, true);
  AudioManager::PlaySFX(AudioConsts::UI_SWIPE_BAGPACKS);
}

void CharacterItemsScreen::ShowCurrent(bool hide_current) {
  const int target = IsMetaCollectionCompleted() ? LastView() : std::clamp(Collection().CurrentPack(), 0, LastView());
  // If the target is already showing, nothing is hidden, but the pack is still shown and refreshed
  // again.
  MoveTo(target, current_pack_ < target ? Onward() : Back(), hide_current, false);
  PackChanged(target, true);
}

void CharacterItemsScreen::MoveTo(int pack, TabDirection direction, bool hide_current, bool locked) {
  // The old pack has to be hidden while current_pack_ still points to it, and the new one built
  // before it is shown.
  if (hide_current && pack != current_pack_) GetCurrentPack()->HidePack(false, direction);
  InitializePack(pack);
  current_pack_ = pack;
  GetCurrentPack()->ShowPack(false, direction);
  GetCurrentPack()->Refresh(locked);
}

// The last view has no room of its own, and stays in the last neighbour's.
void CharacterItemsScreen::PackChanged(int pack, bool try_show_bars) {
  ScrollDots->SetElement(pack);
  // With 6 configured characters, packs 0 to 4 give their own room and anything higher gives 4.
  // With fewer than 2 characters the result is held at 0.
  const int room = std::max(std::min(pack, CharacterCount() - 2), 0);
  // The room can belong to a different pack than the one being shown, possibly one still waiting,
  // and its id is read right after.
  InitializePack(room);
  OnPackChanged(CharacterPacks()[room]->PackID(), try_show_bars);
}

void CharacterItemsScreen::BackPressed() {
  // A tutorial in front keeps the key, unless it waits for the pack to close.
  if (!input_enabled_) return;
  Close(true);
}

void CharacterItemsScreen::OnSwiped(SwipeDirection direction) {
  if (!input_enabled_) return;
  const SwipeDirection onward = ReadFromRight() ? SwipeDirection::Right : SwipeDirection::Left;
  const SwipeDirection back = ReadFromRight() ? SwipeDirection::Left : SwipeDirection::Right;
  // A swipe that is neither of the two directions does nothing.
  if (direction == back) ShowPrevious(true);
  if (direction == onward) ShowNext(true, false);
}

void CharacterItemsScreen::OnClicked() {
  // A press from before the input was switched off still ends in a tap or a swipe.
  if (!input_enabled_) return;
  const double now = Clock::UnscaledTime();
  // The time is stored only when a tap is accepted, so taps refused here do not prolong the wait.
  // Before the first accepted tap there is no time to compare with.
  if (lastClickTime && now - *lastClickTime < cooldownTimeClick) return;
  if (current_pack_ == LastView() && Gameplay::LevelController::Instance()->AllLevelCompleted()) return;
  GetCurrentPack()->ToggleOpen();
  lastClickTime = now;
}

void CharacterItemsScreen::Open() {
  GetCurrentPack()->OpenPack(false);
  GetCurrentPack()->Refresh(false);
}

void CharacterItemsScreen::Close(bool play_sfx) {
  GetCurrentPack()->ClosePack(play_sfx);
}

bool CharacterItemsScreen::IsCracterPackOpen() {
  return std::ranges::any_of(CharacterPacks(), [](const Ref<CharacterPack>& pack) { return pack->IsOpen(); });
}

void CharacterItemsScreen::PackOpened(bool open) {
  open ? ScrollDots->Hide() : ScrollDots->Show();
  // One of the two touch areas is active at any time after this, which also decides whether the
  // back key is listened to.
  ClosedPackInteractionTrigger->SetActive(!open);
  OpenPackInteractionTrigger->SetActive(open);
  OnPackOpen(open);
}

bool CharacterItemsScreen::TryShowNewCharacter() {
  const std::string id = CurrentPackID();
  const CharacterConfigs& characters = CharacterItemsController::CharacterConfigs();
  PlayerSave& save = *PlayerSave::Instance();
  FTUE::StoryFTUEConfig story;
  Config<FTUE::FTUEConfigs>().TryGetStoryFTUEConfig(id, story);
  if (!characters.HasCharacterData(id) || save.GetStoryNewSeen(id) || !story.CharacterPopUpEnabled) return false;

  // Marked as seen before the popup is shown, so a second call for the same neighbour returns
  // false. The result is true only if a popup really opened, which tells the caller whether there
  // is a closing to wait for.
  save.SetStoryNewSeen(id, true);
  const auto popup = PopUpsManager::ShowPopUp(PopUpType::Character_New).As<CharacterNewPopUp>();
  if (popup) popup->SetCharacterData(*characters.GetCharacterData(id));
  return static_cast<bool>(popup);
}

void CharacterItemsScreen::HandlePackCompletion() {
  // A pack counts as completed when its keepsakes have all their stars, even if the last is not
  // collected yet. Otherwise there is nothing to play and the end is reported straight away.
  if (current_pack_ == LastView() || !Collection().IsPackCompleted(current_pack_)) return AnimationFinished();
  // Called directly, without the pack's own event, to hide the dots and swap the touch areas for
  // the ending.
  PackOpened(true);
  GetCurrentPack()->OnPackEnd.Once(this, [this] { PackEnded(); });
  GetCurrentPack()->PackCompleted();
}

void CharacterItemsScreen::PackEnded() {
  // The next pack comes in locked so that its unlocking can be played once it is shown. From here
  // on GetCurrentPack means that new pack.
  ShowNext(false, true);
  GetCurrentPack()->OnPackShown.Once(this, [this] { PackUnlocked(); });
}

void CharacterItemsScreen::PackUnlocked() {
  // Without levels for this pack it stays locked, and the sequence ends here.
  if (!Gameplay::LevelPacksModel::Instance()->HasPack(CurrentPackID())) return OnAnimationFinished(true);
  if (!TryShowNewCharacter()) return UnlockCurrentPack();
  // The unlocking waits until the introduction is closed, so the two do not play over each other.
  CharacterNewPopUp::CharacterNewClosed.Once(this, [this] { UnlockCurrentPack(); });
}

void CharacterItemsScreen::UnlockCurrentPack() {
  CharacterPack& pack = *GetCurrentPack();
  pack.SetPackState(CharacterPackState::Unlocked, false);
  // With no backpack there is no unlocking to wait for, so the end is reported directly.
  if (!pack.Backpack()) return OnAnimationFinished(true);
  // Subscribed before the items change state, so the end of the unlocking cannot be missed.
  pack.OnPackUnlocked.Once(this, [this] { OnAnimationFinished(true); });
  pack.SetBackPackItemsState(true);
  After(UnlockSoundDelay, [] { AudioManager::PlaySFX(AudioConsts::NEW_CHARACTER_BAGPACK_UNLOCKED); });
}

}  // namespace Pellmar::CharacterItems
