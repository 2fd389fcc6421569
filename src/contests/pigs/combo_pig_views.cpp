/*
 * Shows the combo pig's coins during a level and on its end screen. The top bar view keeps a count
 * of its own, raised as coin particles land and corrected from the controller when coins are set
 * or a level begins to load. The end screen view is driven from outside: its caller sets the
 * amounts, and tweens move the bar and the number from what is shown now to the new values. Both
 * read the capacity from the controller, where it is unlimited while the golden pig is on.
 */
#include "contests/pigs/combo_pig_views.h"

#include "audio/audio_manager.h"
#include "contests/pigs/combo_pig_controller.h"
#include "engine/tween/tween.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"

namespace Pellmar {
namespace {

ComboPigController& Pig() {
  return *ComboPigController::Instance();
}

float FillOf(int count, int max) {
  // 50 of 200 gives 0.25 and 300 of 200 gives 1; a maximum of zero gives an empty bar instead of a
  // division by zero.
  return max > 0 ? Clamp01(static_cast<float>(count) / static_cast<float>(max)) : 0;
}

}  // namespace

PELLMAR_REGISTER(ComboPigTopBarView)
PELLMAR_REGISTER(ComboPigEndLevelView)

void ComboPigTopBarView::OnCreate() {
  // Subscribed at creation, apart from the others, because this handler also has to run while
  // Show(false) keeps the view inactive: it is what brings the view back.
  Gameplay::LevelController::OnLevelBeginLoad.Subscribe(this, &Self::OnLevelBeginLoad);
}

void ComboPigTopBarView::OnEnable() {
  Listen(ComboPigController::OnCoinsRemoved, &Self::OnCoinsRemoved);
  Listen(ComboPigController::OnCoinsSet, &Self::UpdateCounter);
  Listen(ComboPigController::OnGoldenPigOn, &Self::OnGoldenPigActivated);
  Listen(ColliderController->OnParticlesEntered, &Self::OnParticlesHit);
  Listen(ColliderController->OnLastParticle, &Self::OnLastCoin);
  Init();
}

void ComboPigTopBarView::OnLevelBeginLoad(const LevelKey& level) {
  PlayedPiggyBankMaxSFX = false;
  Show(Gameplay::LevelPacksModel::Instance()->GetLevelNumber(level) > 1);
  Init();
}

void ComboPigTopBarView::Init() {
  // Until the controller is initialized its capacity is still zero, so just the number is set.
  if (!Pig().Initialized()) return CounterText->SetNumber(0);
  UpdateCounter(Pig().Coins());
  SetGold(Pig().GoldenPigOn());
}

void ComboPigTopBarView::UpdateCounter(int coins) {
  // With a capacity of 100, a count of 120 shows as 100. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow.
  Coins = std::clamp(coins, 0, std::max(Pig().PigCapacity(), 0));
  CounterText->SetNumber(Coins);
  SetFull(Pig().Full());
}

void ComboPigTopBarView::SetFull(bool full) {
  Max = full;
  SetFlag("Max", full);
  if (!full) return;
  // Replaces the number that UpdateCounter has just set, so it must come after it.
  CounterText->SetText(Tessiv::GetLocal("MAX"));
  // The exchange sets the flag and returns its old value, so the sound plays once until the next
  // level load clears it.
  if (!std::exchange(PlayedPiggyBankMaxSFX, true)) AudioManager::PlaySFX(AudioConsts::COMBO_PIG_MAXED);
}

void ComboPigTopBarView::SetGold(bool gold) {
  Gold = gold;
  SetFlag("Gold", gold);
}

void ComboPigTopBarView::SetFlag(std::string_view name, bool value) const {
  if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool(name, value);
}

void ComboPigTopBarView::OnParticlesHit(int count, const Ref<Node>& /*particles*/) {
  AudioManager::PlaySFX(AudioConsts::COMBO_PIG_COIN_ADDED);
  OnCoinsAdded(count);
}

void ComboPigTopBarView::OnCoinsAdded(int coins) {
  UpdateCounter(Coins + coins);
  SetGold(Pig().GoldenPigOn());
}

void ComboPigTopBarView::OnLastCoin() {
  const char* below_max = Gold ? COIN_ADDED_GOLD : COIN_ADDED;
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play(Max ? COIN_ADDED_MAX : below_max);
}

void ComboPigEndLevelView::ResetView() {
  // A tween left running would write its own values over the zeros below.
  Tweens::Kill(this);
  SetFill(0);
  ShowCount(0);
}

void ComboPigEndLevelView::SetCollectedCoins(int collected_coins) {
  CollectedCoinsCount = collected_coins;
  CoinsConfetti->SetValue(collected_coins);
}

void ComboPigEndLevelView::SetExtraCoins(int extra_coins) {
  // The surplus is negative below the capacity, and a burst needs a count of at least zero.
  ExtraCoins->SetBurst(std::max(extra_coins, 0), 0);
  ComboExtraCoinsButton->SetExtraCoinsAmmount(extra_coins);
}

void ComboPigEndLevelView::SetCount(int count, int max, float time) {
  // 130 of 100 fills the bar and counts up to 100; the surplus is left to AddExtraCoins.
  Tweens::Value(this, ProgressBar->FillAmount, FillOf(count, max), time, [this](float fill) { SetFill(fill); });
  CountTo(std::min(count, max), time);
}

void ComboPigEndLevelView::AddExtraCoins(int coins, float time) {
  SetCollectedCoins(CollectedCoinsCount + coins);
  // Brings a running count to its end first, so that CountTo starts from the final number and not
  // from one halfway.
  Tweens::Complete(this);
  CountTo(CollectedCoinsCount, time);
}

void ComboPigEndLevelView::ForceUpdate() {
  Tweens::Kill(this);
  SetFill(FillOf(CollectedCoinsCount, Pig().PigCapacity()));
  ShowCount(CollectedCoinsCount);
}

void ComboPigEndLevelView::SetFill(float fill) {
  ProgressBar->FillAmount = ProgressBarHighlight->FillAmount = fill;
}

void ComboPigEndLevelView::ShowCount(int count) {
  // Remembered as the starting point of the next CountTo.
  shown_count_ = count;
  CoinsCountText->SetText(std::to_string(count));
}

void ComboPigEndLevelView::CountTo(int count, float time) {
  Tweens::Number(this, shown_count_, count, time, [this](int number) { ShowCount(number); });
}

}  // namespace Pellmar
