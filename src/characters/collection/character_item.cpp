/*
 * Carries one polaroid through its states, from locked, through gathering stars, to collected.
 * Binding gives it its place in a pack once, and a refresh then copies the state that the
 * collection controller derives. An arriving star either raises the count or, when it was the last
 * one needed, collects the keepsake: the pack's backpack evolves, the description may pop up, and
 * then the pack hears that the polaroid is done. A star counts only if ExpectStar was called
 * before it lands.
 */
#include "characters/collection/character_item.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/character_pop_ups.h"
#include "characters/collection/character_backpack.h"
#include "characters/collection/character_pack.h"
#include "characters/collection/collection_tutorials.h"
#include "config/config_controller.h"
#include "core/extensions/debug_extensions.h"
#include "engine/tween/tween.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "tutorial/ftue_configs.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::CharacterItems {
namespace {

constexpr float DevelopSeconds = 0.4F;

CharacterItemsController& Collection() {
  return *CharacterItemsController::Instance();
}

}  // namespace

PELLMAR_REGISTER(CharacterItem)

void CharacterItem::OnEnable() {
  Listen(ParticlesTriggerController->OnParticlesEnter, &CharacterItem::ForceStarEntered);
  // A star announced before the polaroid was last enabled no longer counts, so ExpectStar has to
  // come after enabling.
  expects_star_ = false;
}

void CharacterItem::Initialize(int item_index, const Ref<CharacterPack>& parent, bool force_update_text) {
  // Binding happens once, as parent_ stays set. Later calls ignore the index and the pack they are
  // given and only refresh.
  if (!Initialized()) Bind(item_index, parent);
  RefreshState(force_update_text);
}

void CharacterItem::Bind(int item_index, const Ref<CharacterPack>& parent) {
  item_index_ = item_index;
  parent_ = parent;
  item_id_ = Collection().ItemID(parent->PackIndex(), item_index);
  // A pack with fewer keepsakes than polaroids leaves some without an id, and those are hidden.
  // The refresh that follows still runs for them and finds them locked.
  if (item_id_.empty()) return SetActive(false);
  CharacterItemIcon->SetItemIcon(parent->PackID(), item_id_);
  Backdrop->Color = parent->CharacterColor();
  if (const auto* texts = Config<CharacterItemsConfigs>().GetItemData(parent->PackID(), item_id_))
    ItemLabel->SetTextByKey(texts->TitleKey);
}

void CharacterItem::RefreshState(bool force_update_text) {
  const CharacterItemState state = Collection().GetState(parent_->PackIndex(), item_index_);
  // Read before SetState overwrites current_state_. It lets a polaroid that has just stopped being
  // locked write its first count without being forced to.
  const bool was_locked = current_state_ == CharacterItemState::Locked;
  SetState(state, true);
  DebugExtensions::Log(this, fmt::format("{}, {}, {}, {}", GetNode().Name(), parent_->PackID(), state,
                                         DebugExtensions::FlagText(force_update_text)));
  if (state == CharacterItemState::Unlocking && (force_update_text || was_locked)) {
    // A star that has yet to land is not counted.
    const int stars = Progression::MetaProgressionSystemController::Instance()->PreviousStars();
    ShowStars(stars, CharacterItemsController::CurrentRequiredStars(), true);
  }
  if (state != CharacterItemState::Unlocked) return;

  // In a closed pack the last star has yet to land.
  const int required = CharacterItemsController::ToCollectRequiredStars();
  // With 5 stars required, a closed pack shows 4/5 and leaves a fifth of the film, while an open
  // one shows 5/5 and a clear picture.
  if (force_update_text) ShowStars(parent_->IsOpen() ? required : required - 1, required, true);
  if (parent_->IsOpen()) Collect();
}

void CharacterItem::SetState(CharacterItemState state, bool instant) {
  current_state_ = state;
  Animator& animator = *Get<Animator>();
  animator.Rebind();
  animator.SetBool("Instant", instant || !GetNode().IsActive());
  // The parameters are set after Rebind and before Update(0), so the update already works with the
  // new state.
  animator.SetInteger("State", static_cast<int>(state));
  if (GetNode().IsActive()) animator.Update(0);
  // These two states fix the film themselves: locked covers the whole picture at once, collected
  // clears it. For the others the film stays as it is until ShowStars sets it.
  if (state == CharacterItemState::Locked) Develop(0, true);
  if (state == CharacterItemState::Collected) Develop(1, instant);
  // Any other state is the one polaroid that is being filled, which may overlap its neighbours.
  if (state != CharacterItemState::Locked && state != CharacterItemState::Collected) GetNode().SetAsLastSibling();
  RefreshInteractable();
}

void CharacterItem::RefreshInteractable() {
  // A polaroid has no pack until it is bound, hence the test of parent_ before asking whether it
  // is open.
  SetInteractable(current_state_ == CharacterItemState::Unlocked ||
                  (current_state_ == CharacterItemState::Collected && parent_ && parent_->IsOpen()));
}

void CharacterItem::SetInteractable(bool interactable) {
  CanvasGroup->TakesInput = interactable;
}

void CharacterItem::SetStarCountTMPs(const std::string& text) {
  for (const Ref<Text>& count : StarCountTextMeshes) count->SetText(text);
}

void CharacterItem::ShowStars(int stars, int required, bool instant) {
  SetStarCountTMPs(fmt::format("{0}/{1}", stars, required));
  // A requirement of 0 counts as nothing developed, which avoids dividing by zero. Stars beyond
  // the requirement are clamped here, though the text still shows them: 7 of 5 reads 7/5 over a
  // clear picture.
  Develop(required > 0 ? Clamp01(static_cast<float>(stars) / static_cast<float>(required)) : 0, instant);
}

void CharacterItem::ShowCurrentStars(bool instant) {
  ShowStars(CharacterItemsController::CurrentStars(), CharacterItemsController::CurrentRequiredStars(), instant);
}

void CharacterItem::Develop(float share, bool instant) {
  // A fill still running from an earlier star would go on writing to the film and undo the value
  // set below.
  Tweens::Kill(Film);
  if (instant) {
    // The film covers what is not developed, so its fill is the complement: a share of 0.25 leaves
    // 0.75 covered.
    Film->FillAmount = 1 - share;
  } else {
    Tweens::Fill(Film, 1 - share, DevelopSeconds);
  }
}

void CharacterItem::ToggleOverrideSorting(bool on) {
  // The canvas is added on first use and stays on the node afterwards; switching off only clears
  // the override.
  Canvas& canvas = *GetNode().GetOrAdd<Canvas>();
  canvas.OverrideSorting = on;
  if (on) canvas.SortingOrder = SortingOrder;
}

void CharacterItem::UnlockedAnimation() {
  AudioManager::PlaySFX(AudioConsts::UI_NEW_POLAROID_REVEALED);
  SetState(CharacterItemState::Unlocking, false);
  ShowCurrentStars(true);
}

void CharacterItem::ForceStarEntered() {
  // Reading the flag also clears it, so the further particles of one burst end here and a star is
  // handled once.
  if (!std::exchange(expects_star_, false)) return;
  AudioManager::PlaySFX(AudioConsts::UI_STAR_HITTING_POLAROID);
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  StarAddedPS->Play();
  CollectionTutorials::TryShowStarProgress(*this);

  // The count covers collected and full keepsakes, so it equals the index of the first one still
  // short of stars. With two collected and none waiting it is 2, which is the third polaroid. Once
  // that one is full the count is 3, and with no current stars left over it is collected.
  const bool being_filled = item_index_ == Collection().NumberOfUnlockedItems(parent_->PackIndex());
  if (CharacterItemsController::CurrentStars() != 0 || being_filled) {
    // Collect makes this same report itself, so either branch reports the star once.
    Progression::MetaProgressionSystemController::Instance()->MetaCollected();
    ShowCurrentStars(false);
    SetState(CharacterItemState::StarAdded, false);
    parent_->OnPolaroidUpdated();
  } else {
    Collect();
  }
  OnStarHit(this);
}

void CharacterItem::Collect() {
  // Reported before the backpack evolves, because the number of collected keepsakes below is
  // worked out from this controller's counters.
  Progression::MetaProgressionSystemController::Instance()->MetaCollected();
  SetState(CharacterItemState::Collected, false);
  if (!parent_->Backpack()) {
    Log::Error("The pack \"{}\" has no backpack to put its keepsake in", parent_->PackID());
    // Without a backpack there is no evolution to wait for, so the last step runs at once and the
    // pack still hears of the keepsake.
    return Collected();
  }
  CharacterBackpack& backpack = *parent_->Backpack();
  backpack.SetEvolution(Collection().NumberOfCollectedItems(parent_->PackIndex()), false);
  backpack.OnEvolved.Subscribe(this, &CharacterItem::Collected, backpack.WhileEnabled());
  HapticsController::PlayVibration(HapticPreset::LightImpact);
}

void CharacterItem::Collected() {
  // The pack's polaroids share one backpack, so without this the next keepsake's evolution would
  // run this polaroid's ending again.
  if (parent_->Backpack()) parent_->Backpack()->OnEvolved.Unsubscribe(this);
  const auto move_on = [this] { parent_->OnPolaroidCollected(item_index_); };
  const bool is_first = parent_->PackIndex() == 0 && item_index_ == 0;
  // The very first keepsake of the first pack can skip its description by configuration. In each
  // case move_on is reached by one route: at once when there is no popup, or when the popup
  // closes.
  if (is_first && !Config<FTUE::FTUEConfigs>().ShowFirstCharacterItemFTUE) return move_on();
  const Ref<PopUp> description = ShowDescription();
  if (!description) return move_on();
  description->OnClosed.Once(this, move_on);
}

Ref<PopUp> CharacterItem::ShowDescription() {
  const auto popup = PopUpsManager::ShowPopUp(PopUpType::CharacterItemDescription).As<CharacterItemDescription>();
  if (!popup) return nullptr;
  popup->SetCharacterItemsDescription(parent_->PackID(), item_id_);
  AudioManager::PlaySFX(AudioConsts::UI_CHARACTER_ITEM_POPUP);
  return popup;
}

void CharacterItem::CollectSound() {
  AudioManager::PlaySFX(AudioConsts::CHARACTER_ITEM_UNLOCK);
}

}  // namespace Pellmar::CharacterItems
