/*
 * A granted bundle travels through these popups in turn. The coin offer gives way to the success
 * popup, which reads the last bundle from `IAPController` and lays out its tiles; claiming then
 * hands the same data to the chest popup if the bundle has a chest. There `Initialize` matches the
 * lines to particle bursts and fills `gains_`, which `ShowGains` later pays out to the counters,
 * so it has to run first.
 */
#include "menus/popups/store_pop_ups.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "config/config_controller.h"
#include "economy/coins/economy_system_vfx.h"
#include "economy/coins/economy_system_view.h"
#include "engine/canvas/layout.h"
#include "engine/particles/particle_target.h"
#include "gameplay/powerups/power_up_configs.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::PopUps {
namespace {

using Offers::IAPController;
using Offers::IAPReward;
using Offers::IapRewardType;

constexpr const char* CoinsOffer = "CoinsOffer";
constexpr int LargestBurst = 10;

// Gives the first line whose kind is accepted, or null; a second line of that kind is passed over.
// The pointer leads into `data.Rewards`, so it must not outlive the data.
const IAPReward* FindLine(const Offers::IAPData& data, const std::function<bool(IapRewardType)>& accepts) {
  const auto line = std::ranges::find_if(data.Rewards, accepts, &IAPReward::Reward);
  return line != data.Rewards.end() ? &*line : nullptr;
}

void ShowBurst(ParticlesController& burst, const IAPReward* line) {
  burst.SetActive(line != nullptr);
  // The burst is capped, not the reward: a line of 3 throws 3 particles, a line of 25 throws 10.
  if (line != nullptr) burst.SetBurst(std::min(line->Count, LargestBurst));
}

}  // namespace

PELLMAR_REGISTER(ExtraCoinsPopUp)
PELLMAR_REGISTER(StoreSuccessPopUp)
PELLMAR_REGISTER(StoreChestPopUp)

void ExtraCoinsPopUp::OnEnable() {
  Base::OnEnable();
  Listen(IAPController::Instance()->OnBundleGranted, [this] { OnBundleGranted(); });
}

void ExtraCoinsPopUp::Initialize() {
  const auto* offer = Config<Offers::IapOffersConfig>().GetIapOffer(CoinsOffer);
  // A missing offer and an offer without rewards both end as an empty list, so the two calls below
  // hide the button and the text in either case before the error is logged.
  const std::vector<IAPReward> lines =
      offer != nullptr ? IAPController::GetRewards(offer->IapID) : std::vector<IAPReward>();
  TakeButton->SetActive(!lines.empty());
  CoinsText->SetActive(!lines.empty());
  if (offer == nullptr || lines.empty())
    return Log::Error("<{0}>: {1}", ClassName(), fmt::format("{} has no bundle", CoinsOffer));
  TakeButton->BundleID = offer->IapID;
  // The text takes its number from the first line of the bundle alone.
  CoinsText->SetText(std::to_string(lines.front().Count));
}

void ExtraCoinsPopUp::OnBundleGranted() {
  // The success popup is asked for before this one closes.
  PopUpsManager::ShowPopUp(PopUpType::StoreSuccess);
  Close();
}

void StoreSuccessPopUp::OnEnable() {
  Base::OnEnable();
  if (!Contents) return;
  // Tiles of an earlier showing would otherwise stay beside the new ones.
  Contents->DestroyChildren();
  int shown = 0;
  if (const auto& bundle = IAPController::Instance()->LastIAPData(); bundle && RewardTile) {
    for (const IAPReward& line : bundle->Rewards) {
      const auto reward = Offers::IAPControllerHelper::ToReward(line);
      // A line that has no `Reward` form gets no tile and is not counted, so a bundle made up of
      // such lines shows `Box` instead.
      if (!reward) continue;
      RewardTile.Instantiate(Contents)->Initialize(*reward);
      ++shown;
    }
  }
  Contents->SetActive(shown > 0);
  if (Box) Box->SetActive(shown == 0);
  // Comes last, when the tiles exist and the container's visibility is settled.
  Layout::Rebuild(*Contents);
}

void StoreSuccessPopUp::ClaimPressed() {
  const IAPController& bundles = *IAPController::Instance();
  if (bundles.IsChest()) {
    const auto chest = PopUpsManager::ShowPopUp(PopUpType::StoreChest).As<StoreChestPopUp>();
    if (chest) chest->Initialize(*bundles.LastIAPData());
  }
  Close();
}

// Back acts as a claim, and only while input is enabled.
void StoreSuccessPopUp::OnSystemBackHandler() {
  // Without the chest the coins would never reach their counter.
  if (InputEnabled) ClaimPressed();
}

void StoreChestPopUp::Initialize(const Offers::IAPData& data) {
  // `OnDisable` undoes this by returning the bar to its previous state.
  MenuOverlayController::Instance()->BringTopBarUp(true);
  gains_.clear();
  // The index doubles as the `PowerUpType` value, so the order of `PowerUpsVFX` has to follow that
  // enum. A reward kind is matched to its power-up through its enum name.
  for (std::size_t i = 0; i < PowerUpsVFX.size(); ++i) {
    const IAPReward* line = FindLine(data, [i](IapRewardType kind) {
      return Gameplay::PowerUpsHelper::ToPowerUp(EnumName(kind)) == static_cast<PowerUpType>(i);
    });
    ShowBurst(*PowerUpsVFX[i], line);
    if (line != nullptr) AimAtCounter(*PowerUpsVFX[i], *line);
  }
  // The loop above has taken one counter for each entry in `gains_`. With 2 entries and 5
  // counters, those at 2, 3 and 4 are hidden.
  for (std::size_t i = gains_.size(); i < PowerUpCounters.size(); ++i) PowerUpCounters[i]->SetActive(false);
  ShowCoins(FindLine(data, [](IapRewardType kind) { return kind == IapRewardType::Coins; }));
  // One burst serves both kinds of lives, and the first such line sets its size.
  ShowBurst(*LivesVFX, FindLine(data, [](IapRewardType kind) {
    return kind == IapRewardType::Lives || kind == IapRewardType::Lives_Infinite;
  }));
}

void StoreChestPopUp::AimAtCounter(ParticlesController& burst, const IAPReward& line) {
  std::string& seek = burst.ParticleSystem().Seek;
  // The target of an earlier showing is wiped first, so a burst that gets no counter below also
  // has no group to seek.
  seek.clear();
  const std::optional<Reward> reward = Offers::IAPControllerHelper::ToReward(line);
  if (!reward || gains_.size() >= PowerUpCounters.size()) return;
  // The size of `gains_` is the index of the next free counter: the first power-up line takes
  // counter 0, and adding its entry at the end moves the next line on to counter 1.
  const Ref<Rewards::GainCounter> counter = PowerUpCounters[gains_.size()];
  counter->SetActive(true);
  if (const Ref<ParticleTarget> target = counter->GetNode().GetInChildren<ParticleTarget>()) seek = target->Group;
  gains_.emplace_back(counter, *reward);
}

void StoreChestPopUp::ShowGains() const {
  for (const auto& [counter, reward] : gains_) counter->Receive(reward);
}

void StoreChestPopUp::ShowCoins(const IAPReward* line) const {
  CoinsVFX->SetActive(line != nullptr);
  CoinsCountText->SetActive(line != nullptr);
  if (line == nullptr) return;
  CoinsVFX->SetValue(line->Count);
  CoinsCountText->SetText(fmt::format("+{0}", line->Count));
}

// Also runs at shutdown, when the bar is left alone but the base class still gets its call.
void StoreChestPopUp::OnDisable() {
  // Not simply down: the popup of a failed level may lie beneath, with the bar above it.
  if (!App::IsQuitting()) MenuOverlayController::Instance()->BringTopBarBackToPreviousState();
  Base::OnDisable();
}

void StoreChestPopUp::Close() {
  Economy::EconomySystemView::CatchUp(Currency::Coins);
}

void StoreChestPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::GIFT_APPEAR);
}

void StoreChestPopUp::OnChestShown() {
  AudioManager::PlaySFX(AudioConsts::STORE_BUY_CHEST);
}

void StoreChestPopUp::OnKeyHitChest() {
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
}

void StoreChestPopUp::OpenSound() {
  AudioManager::PlaySFX(AudioConsts::GIFT_OPEN);
}

void StoreChestPopUp::RewardCollectedSound() {
  AudioManager::PlaySFX(AudioConsts::GIFT_REWARD_CLAIM);
}

}  // namespace Pellmar::PopUps
