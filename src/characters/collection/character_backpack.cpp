/*
 * Drives the backpack's animator, its progress bar and the card that introduces its owner.
 * Progress can be shown at once, animated directly, or stored by `WaitForParticleToFill` until
 * particles reach the bar. `CharacterNameCard` fills its fixed parts in `Initialize` and its
 * changing counts in `Show`. The evolution, open and locked states are animator parameters, and
 * `Instant` is set along with them to choose whether a change is animated.
 */
#include "characters/collection/character_backpack.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/chapters/chapter_progress_view.h"
#include "characters/character_configs.h"
#include "characters/collection/character_item.h"
#include "engine/animation/animator.h"
#include "localization/tessiv_keys.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::CharacterItems {

PELLMAR_REGISTER(BackPackProgressBar)
PELLMAR_REGISTER(CharacterBackpack)
PELLMAR_REGISTER(CharacterNameCard)
PELLMAR_REGISTER(CharacterBackpackEvolution)
PELLMAR_REGISTER(MainMenuCharacterBackpack)

void BackPackProgressBar::OnEnable() {
  Listen(TriggerController->OnParticlesEnter, &BackPackProgressBar::OnParticlesEnter);
  HideBonusGiftRewardPanel();
}

void BackPackProgressBar::AnimateProgressBarFill(int current, int total, float time) {
  TotalProgress = total;
  RefillTo(current, total, time);
}

// Only stores the target; the bar does not move until `OnParticlesEnter`. It must therefore be
// called before the particles arrive, or they fill the bar to the previous values.
void BackPackProgressBar::WaitForParticleToFill(int current, int total) {
  CurrentProgress = current;
  TotalProgress = total;
}

void BackPackProgressBar::OnParticlesEnter() {
  AnimateProgressBarFill(CurrentProgress, TotalProgress, DefaultTime);
  AddAnimation();
  AudioManager::PlaySFX(AudioConsts::GENERIC_PARTICLE_HIT);
  HapticsController::PlayVibration(HapticPreset::LightImpact);
}

void BackPackProgressBar::SetProgressText(int current, int total) {
  TextProgress->SetText(fmt::format("{0}/{1}", current, total));
}

void BackPackProgressBar::SetBonusGift(const std::vector<Reward>& rewards) {
  if (!BonusGiftRewardPanel) return;
  const auto views = BonusGiftRewardPanel->GetAllInChildren<ChapterRewardView>(Search::All);
  // With 2 rewards and 3 views, the first two views are filled and the third is hidden. Rewards
  // beyond the number of views are not shown.
  for (size_t i = 0; i < views.size(); ++i)
    i < rewards.size() ? views[i]->SetReward(rewards[i]) : views[i]->SetActive(false);
}

void BackPackProgressBar::ToggleBonusGiftRewardPanel() {
  if (BonusGiftRewardPanel) BonusGiftRewardPanel->SetActive(!BonusGiftRewardPanel->IsActiveSelf());
}

void BackPackProgressBar::HideBonusGiftRewardPanel() {
  if (BonusGiftRewardPanel) BonusGiftRewardPanel->SetActive(false);
}

// The step is remembered on instant changes too. Asking for step 2 twice without `instant` replays
// the current state, while going from 2 to 3 leaves the transition to the animator's parameters.
void CharacterBackpack::SetEvolution(int evolution, bool instant) {
  Animator& animator = *Get<Animator>();
  animator.SetBool("Instant", instant);
  animator.SetInteger("Evolution", evolution);
  // Whoever asks for the animation waits for its end, also when the step is the same.
  if (std::exchange(current_evolution_, evolution) == evolution && !instant) animator.Play(animator.CurrentState());
}

void CharacterBackpack::Open(bool open) {
  BackPackProgressBar->HideBonusGiftRewardPanel();
  Animator& animator = *Get<Animator>();
  // A repeated request stops here, so it neither clears `Instant` nor advances the animator. The
  // gift panel has been hidden by then in either case.
  if (animator.GetBool("Open") == open) return;
  animator.SetBool("Instant", false);
  animator.SetBool("Open", open);
  // Begun now, since a refresh in the same frame would make it instant.
  if (GetNode().IsActive()) animator.Update(0);
}

void CharacterBackpack::Locked(bool locked, bool instant, std::optional<int> opens_at) {
  Get<Animator>()->SetBool("Instant", instant);
  Get<Animator>()->SetBool("Locked", locked);
  if (!OpensAt) return;
  // The label's parent is switched, so whatever else sits under it appears and disappears too. It
  // shows only when the backpack is locked and a level is given; locked without a level, it stays
  // hidden.
  OpensAt->GetNode().Parent()->SetActive(locked && opens_at.has_value());
  if (opens_at) OpensAt->SetTextByKeyInt(TessivKeys::UNLOCK_LEVEL_X, *opens_at);
}

void CharacterBackpack::Knock() {
  AudioManager::PlaySFX(AudioConsts::UI_CHAIN_OFFERS_LOCKER_SHAKING);
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  Get<Animator>()->SetTrigger("Knock");
}

void CharacterNameCard::Initialize(const CharacterData& data) {
  Avatar->Sprite = data.Avatar;
  Text->SetTextByKey(data.CharacterDialogueKey);
  // The age text brings its own localized comma, giving for instance "Name: 67, Taurus".
  TitleText->SetTextByValue(fmt::format("{0}: {1}", data.Name(), data.AgeAndSign()));
  // The neighbour's id serves as the pack id here.
  BackPackProgressBar->SetBonusGift(
      Progression::MetaProgressionSystemController::Instance()->PackCompletionRewards(data.CharacterID));
}

void CharacterNameCard::Show(int pack_index) {
  const CharacterItemsController& collection = *CharacterItemsController::Instance();
  BackPackProgressBar->HideBonusGiftRewardPanel();
  // Sets the bar without animating it, from the counts at this moment; later pickups need another
  // call.
  BackPackProgressBar->SetProgressBarFill(collection.NumberOfCollectedItems(pack_index),
                                          collection.NumberofItems(pack_index));
}

void CharacterBackpackEvolution::OnEnable() {
  // Without a collider among the children nothing is subscribed. The lambda captures no `this`,
  // since `OnParticleHit` does not belong to one instance.
  if (const auto collider = GetInChildren<ParticlesColliderController>())
    Listen(collider->OnParticlesEntered, [] { OnParticleHit(); });
}

void MainMenuCharacterBackpack::Initialize() {
  const int current = CharacterItemsController::Instance()->CurrentPack();
  const auto backpacks = GetAllInChildren<CharacterBackpack>(Search::All);
  // Backpacks are matched to packs by their order among the children, so reordering them changes
  // which one appears. If the current pack has no counterpart, all are hidden. The choice is made
  // once per call and does not follow later changes of pack.
  for (int i = 0; i < std::ssize(backpacks); ++i) backpacks[i]->SetActive(i == current);
}

}  // namespace Pellmar::CharacterItems
