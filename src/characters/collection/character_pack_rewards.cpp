/*
 * Carries a star from its flight to the farewell of a full pack. PackShown starts the flight; a
 * collected polaroid then leads through ShowProgress and UnlockNext to the screen's
 * HandlePackCompletion. PackCompleted starts an animation whose end calls OnPackCompleted, and
 * from there gift, farewell and exit animation follow, each begun when the one before is over,
 * until PackEnd. A popup that does not open is passed over, since its closing is what would
 * continue the chain.
 */
#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/chapters/chapter_controller.h"
#include "characters/character_pop_ups.h"
#include "characters/collection/character_backpack.h"
#include "characters/collection/character_item.h"
#include "characters/collection/character_items_screen.h"
#include "characters/collection/character_pack.h"
#include "characters/collection/collection_tutorials.h"
#include "config/config_controller.h"
#include "menus/popups/gift_pop_up.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "services/analytics/analytics_manager.h"
#include "tutorial/ftue_configs.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::CharacterItems {
namespace {

constexpr float AutoHitSeconds = 5;
constexpr float NextPolaroidDelay = 1;

CharacterItemsController& Collection() {
  return *CharacterItemsController::Instance();
}

}  // namespace

// True only between filling this pack and unlocking anything in the next. With pack 2 complete and
// no stars held, it holds while pack 3 has 0 unlocked items and ends when that becomes 1.
bool CharacterPack::JustCompletedPack() const {
  return Collection().IsPackCompleted(pack_index_) && CharacterItemsController::CurrentStars() == 0 &&
         Collection().NumberOfUnlockedItems(pack_index_ + 1) == 0;
}

const std::vector<Reward>& CharacterPack::PackCompletionRewards() const {
  return Progression::MetaProgressionSystemController::Instance()->PackCompletionRewards(pack_id_);
}

bool CharacterPack::CanShootStar() {
  return !PopUpsManager::IsOpen(PopUpType::Character_New) && !ChapterController::Instance()->NeedsUpdate();
}

// Null means that no star should fly here: the screen is two or more views further on, the pack
// was completed earlier, or the backpack has no such place.
Ref<CharacterItem> CharacterPack::StarTarget() const {
  if (CharacterItemsScreen::Instance()->CurrentPack() > pack_index_ + 1) return nullptr;
  if (Collection().IsPackCompleted(pack_index_) && !JustCompletedPack()) return nullptr;
  const int unlocked = Collection().NumberOfUnlockedItems(pack_index_);
  // With 3 items unlocked the target is index 2, the last unlocked, when no stars are left, and
  // index 3, the one after it, when some are.
  const int target = CharacterItemsController::CurrentStars() == 0 ? unlocked - 1 : unlocked;
  const auto polaroids = CharacterItemsOnBackPack();
  return target >= 0 && target < std::ssize(polaroids) ? polaroids[target] : nullptr;
}

Routine CharacterPack::TryShootStarToPolaroid() {
  CharacterItemsScreen& screen = *CharacterItemsScreen::Instance();
  if (!screen.ShootStar) co_return;
  star_target_ = StarTarget();
  // Listeners waiting for the animation are released at once, as no star will come to do it.
  if (!star_target_) co_return screen.AnimationFinished();

  co_await Until([] { return CanShootStar(); });
  AudioManager::PlaySFX(AudioConsts::UI_STAR_FLYING);
  star_target_->ExpectStar();
  StarParticlesController->SetParticleForceField(star_target_->ParticlesTriggerController);
  StarParticlesController->SetParticlesTriggers(star_target_->ParticlesTriggerController->Collider());
  StarParticlesController->Play();
  // Cleared only after the launch, so a routine stopped during the wait above leaves the request
  // standing for the next showing.
  screen.ShootStar = false;

  // Reached only if no hit has stopped this routine in the meantime; the landing is then forced,
  // so that what follows it still happens.
  co_await Seconds(AutoHitSeconds);
  ForceStarEntered();
}

void CharacterPack::ForceStarEntered() {
  if (star_target_) star_target_->ForceStarEntered();
}

void CharacterPack::OnPolaroidUpdated() const {
  CharacterItemsScreen::Instance()->AnimationFinished();
}

Ref<CharacterItem> CharacterPack::BackpackItem(int index) const {
  const auto keepsakes = CharacterItemsOnBackPack();
  return index >= 0 && index < std::ssize(keepsakes) ? keepsakes[index] : nullptr;
}

void CharacterPack::OnPolaroidCollected(int index) {
  StartRoutine(ShowProgress(index));
}

// The particles need a keepsake to start from, but the rest runs without one, so progress does not
// stall on a missing keepsake.
Routine CharacterPack::ShowProgress(int index) {
  if (const Ref<CharacterItem> keepsake = BackpackItem(index)) {
    ProgressParticlesController->GetNode().SetPosition(keepsake->GetNode().Position());
    ProgressParticlesController->SetParticlesTriggers(backpack_->BackPackProgressBar->TriggerController);
    ProgressParticlesController->Play();
    AudioManager::PlaySFX(AudioConsts::GENERIC_PARTICLE_SPAWN);
    backpack_->ProgressBarParticleAnimation(Collection().NumberOfCollectedItems(pack_index_),
                                            Collection().NumberofItems(pack_index_));
  }
  co_await Seconds(NextPolaroidDelay);
  UnlockNext(index);
  CollectionTutorials::TryShowBackPackInteraction(*this);
}

void CharacterPack::UnlockNext(int just_collected) {
  const int next = just_collected + 1;
  // Both limits count, as the page may have more polaroid slots than the pack has items. In a pack
  // of 5, collecting index 1 unlocks index 2; collecting index 4 unlocks nothing and goes straight
  // on to the completion check.
  if (next < std::ssize(CharacterItems) && next < Collection().NumberofItems(pack_index_)) {
    CharacterItems[next]->UnlockedAnimation();
    if (const Ref<CharacterItem> keepsake = BackpackItem(next)) keepsake->UnlockedAnimation();
  }
  CharacterItemsScreen::Instance()->HandlePackCompletion();
}

void CharacterPack::PackOpened() {
  CollectionTutorials::TryShowCharacterItems(*this);
}

void CharacterPack::TestPackCompleted() {
  TestingPackComplete = true;
  PackCompleted();
}

void CharacterPack::PackCompleted() {
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
  Get<Animator>()->SetTrigger(PACK_COMPLETE);
  AudioManager::PlaySFX(AudioConsts::BACKPACK_COMPLETE);
  Analytics::AnalyticsManager::LogBackpackComplete(pack_id_);
}

void CharacterPack::OnPackCompleted() {
  const auto gift = PopUpsManager::ShowPopUp(PopUpType::Gift).As<PopUps::GiftPopUp>();
  if (!gift) return SayGoodbye();
  gift->Init(PackCompletionRewards(), "PackCompleted")->Color(CharacterColor());
  // Subscribed for one closing only, so a later gift does not bring the goodbye back.
  gift->OnClosed.Once(this, [this] { SayGoodbye(); });
}

// The farewell needs a character record, a story that enables it and a popup that opens. Lacking
// one of them, the pack leaves at once.
void CharacterPack::SayGoodbye() {
  const CharacterData* character = CharacterItemsController::CharacterConfigs().GetCharacterData(pack_id_);
  FTUE::StoryFTUEConfig story;
  Config<FTUE::FTUEConfigs>().TryGetStoryFTUEConfig(pack_id_, story);
  if (character == nullptr || !story.StoryEndPopUpEnabled) return PackCompleteOut();
  const auto farewell = PopUpsManager::ShowPopUp(PopUpType::Character_End).As<CharacterEndPopUp>();
  if (!farewell) return PackCompleteOut();
  farewell->SetCharacterData(*character);
  CharacterEndPopUp::CharacterEndClosed.Once(this, [this] { PackCompleteOut(); });
}

void CharacterPack::PackCompleteOut() {
  Get<Animator>()->SetTrigger(PACK_END);
}

void CharacterPack::PackEnd() {
  // Raised before the flag is cleared, so listeners can still tell a test run from a real
  // completion.
  OnPackEnd();
  TestingPackComplete = false;
}

}  // namespace Pellmar::CharacterItems
