/*
 * Drives one carousel page through its animator: the bools Show and Open are the page's own record
 * of being shown or open, and IsOpen and Shown read them back. Initialize binds a neighbour and
 * builds the backpack, then SetStates lays progress, lock state and polaroids over it; Refresh
 * repeats only that second step. Showing and hiding start a slide, and are reported by PackShown
 * and PackHidden at its end. A page without a backpack passes through the same calls, so code that
 * needs one tests backpack_ first.
 */
#include "characters/collection/character_pack.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/character_configs.h"
#include "characters/collection/character_backpack.h"
#include "characters/collection/character_item.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"

namespace Pellmar::CharacterItems {

PELLMAR_REGISTER(CharacterPack)

void CharacterPack::OnEnable() {
  // A landed star ends the routine, so its timed ForceStarEntered no longer comes.
  Listen(CharacterItem::OnStarHit, [this] { star_shot_.Stop(); });
}

void CharacterPack::OnDisable() {
  sliding_ = false;
  // With Show cleared, the next ShowPack slides the page in again instead of taking it as already
  // shown.
  Get<Animator>()->SetBool("Show", false);
  // Coming back open, it would collect a new keepsake before its star had flown.
  Get<Animator>()->SetBool("Open", false);
  if (backpack_) backpack_->Get<Animator>()->SetBool("Open", false);
}

std::span<const Ref<CharacterItem>> CharacterPack::CharacterItemsOnBackPack() const {
  if (!backpack_) return {};
  return backpack_->CharacterItems;
}

Color CharacterPack::CharacterColor() const {
  const CharacterData* character = CharacterItemsController::CharacterConfigs().GetCharacterData(pack_id_);
  return character != nullptr ? character->GetColor() : Color();
}

bool CharacterPack::IsOpen() const {
  return Get<Animator>()->GetBool("Open");
}

bool CharacterPack::Shown() const {
  return Get<Animator>()->GetBool("Show");
}

// A neighbour is bound once: a later call with another index keeps the first. With
// initialize_locked nothing is bound and the index stays -1, so a later call can still bind the
// page.
void CharacterPack::Initialize(int pack_index, bool initialize_locked) {
  if (pack_index_ < 0 && !initialize_locked) Bind(pack_index);
  SetStates(true, initialize_locked);
  initialized_ = true;
}

// The id comes first, since the backpack's template, its rewards and the name card are all looked
// up by it.
void CharacterPack::Bind(int pack_index) {
  pack_index_ = pack_index;
  pack_id_ = CharacterItemsController::Instance()->PackID(pack_index);
  CreateBackpack();
  const CharacterData* character = CharacterItemsController::CharacterConfigs().GetCharacterData(pack_id_);
  if (CharacterNameCard && character != nullptr) CharacterNameCard->Initialize(*character);
}

void CharacterPack::CreateBackpack() {
  const auto source =
      Template<CharacterBackpack>::TryFind("Backpacks/Backpack_" + Gameplay::LevelPacksHelper::Abreviate(pack_id_));
  // Without a template the placeholder remains and backpack_ stays null: the page can still slide,
  // but OpenPack does nothing.
  if (!source) return Log::Error("The pack \"{}\" has no backpack", pack_id_);
  if (const Ref<Node> placeholder = BackpackParent->Child(0)) placeholder->Destroy();
  backpack_ = source.Instantiate(BackpackParent);
  backpack_->BackPackProgressBar->SetBonusGift(PackCompletionRewards());
  backpack_->OnUnlocked.Subscribe(this, [this] { OnPackUnlocked(*this); });
}

void CharacterPack::Refresh(bool locked) {
  if (!initialized_) return Log::Error("Not initialized yet, cant refresh");
  SetStates(true, locked);
}

void CharacterPack::SetStates(bool instant, bool locked) {
  SetBackpackState();
  SetPackState(CharacterItemsController::Instance()->GetPackState(pack_index_, locked), instant);
  // Last, since a polaroid may start an animation of the backpack.
  SetItemsState();
  SetBackPackItemsState(false);
}

// The state is recorded even without a backpack, so that Locked answers for such a page too.
void CharacterPack::SetPackState(CharacterPackState state, bool instant) {
  current_state_ = state;
  Get<Animator>()->SetInteger("State", static_cast<int>(state));
  if (!backpack_) return;
  using Gameplay::LevelPacksModel;
  const LevelPacksModel& packs = *LevelPacksModel::Instance();
  // The endless rounds open with the last neighbour's end, not at a level of their own.
  const bool has_levels = pack_id_ != LevelPacksModel::INFINITE_ID && packs.NumLevels(pack_id_) > 0;
  backpack_->Locked(Locked(), instant, has_levels ? std::optional(packs.GetLevelNumber({pack_id_, 1})) : std::nullopt);
}

void CharacterPack::SetBackpackState() {
  if (!backpack_) return;
  const CharacterItemsController& collection = *CharacterItemsController::Instance();
  const int collected = collection.NumberOfCollectedItems(pack_index_);
  backpack_->SetProgressBarFill(collected, collection.NumberofItems(pack_index_));
  backpack_->SetEvolution(collected, true);
}

void CharacterPack::SetItemsState() {
  if (!backpack_) return;
  for (int i = 0; i < std::ssize(CharacterItems); ++i) CharacterItems[i]->Initialize(i, this, true);
}

// Unless forced, only keepsakes not yet initialized are set up, so a refresh leaves the others as
// they are.
void CharacterPack::SetBackPackItemsState(bool force_update) {
  const auto polaroids = CharacterItemsOnBackPack();
  for (int i = 0; i < std::ssize(polaroids); ++i)
    polaroids[i]->Initialize(i, this, force_update || !polaroids[i]->Initialized());
}

void CharacterPack::OpenPack(bool ftue) {
  if (!backpack_) return;
  SetItemsState();
  PlayerSave& save = *PlayerSave::Instance();
  save.SetOpenedCharacterScreenCount(save.OpenedCharacterScreenCount() + 1);
  AudioManager::PlaySFX(AudioConsts::BACKPACK_OPEN);
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  // The last slide may have left Instant on.
  Get<Animator>()->SetBool("Instant", false);
  if (CharacterNameCard) {
    CharacterNameCard->Show(pack_index_);
    CharacterNameCard->SetActive(!ftue);
  }
  SetOpen(true);
}

void CharacterPack::ClosePack(bool play_sfx) {
  if (play_sfx) {
    AudioManager::PlaySFX(AudioConsts::BACKPACK_CLOSE);
    HapticsController::PlayVibration(HapticPreset::LightImpact);
  }
  SetOpen(false);
  OnPackClose();
}

// The animator's bool is set first, so whoever asks IsOpen during the calls below gets the new
// answer.
void CharacterPack::SetOpen(bool open) {
  Get<Animator>()->SetBool("Open", open);
  if (backpack_) backpack_->Open(open);
  for (const Ref<CharacterItem>& polaroid : CharacterItems) polaroid->RefreshInteractable();
  OnPackOpen(open);
}

void CharacterPack::ToggleOpen() {
  if (Locked()) {
    if (backpack_) backpack_->Knock();
    return;
  }
  IsOpen() ? ClosePack(true) : OpenPack(false);
}

void CharacterPack::ShowPack(bool instant, TabDirection direction) {
  SetActive(true);
  if (!Shown()) return Slide(true, instant, direction);
  // A page already in place has no slide whose end would report it, so the report is made here;
  // one still sliding in reports by itself.
  if (!sliding_) After(0, [this] { PackShown(); });
}

void CharacterPack::HidePack(bool instant, TabDirection direction) {
  // A view that has not begun to slide in has no animation to end.
  const bool on_screen = GetNode().IsActive() && Shown() && Get<Animator>()->CurrentState().starts_with("In");
  // This clears Show, so on_screen has to be worked out before it, and PackHidden, which returns
  // while Show is set, may be called after it.
  Slide(false, instant, direction);
  if (!on_screen) PackHidden();
}

void CharacterPack::Slide(bool show, bool instant, TabDirection direction) {
  sliding_ = true;
  Animator& animator = *Get<Animator>();
  animator.SetBool("Instant", instant);
  animator.SetInteger("Direction", static_cast<int>(direction));
  animator.SetBool("Show", show);
}

void CharacterPack::PackShown() {
  // The end of a slide can arrive when the page has already been told to hide; it must not count
  // as shown then.
  if (!Shown()) return;
  sliding_ = false;
  OnPackShown();
  // A second showing while the first routine still waits for a popup to close would otherwise
  // launch two stars.
  if (!star_shot_) star_shot_ = StartRoutine(TryShootStarToPolaroid());
}

void CharacterPack::PackHidden() {
  if (Shown()) return;
  OnPackHidden();
  SetActive(false);
}

}  // namespace Pellmar::CharacterItems
