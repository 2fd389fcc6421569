#pragma once

#include "economy/coins/economy_system_configs.h"
#include "menus/level/bonus_items.h"
#include "ui/popups/pop_up.h"

namespace CorvaneFramework::Tessiv {
class TessivAlphaNumericText;
class TessivTmpUiText;
}  // namespace CorvaneFramework::Tessiv
namespace CorvaneGames::UI {
class CorvaneButton;
}
namespace Pellmar::Economy {
class EconomyPurchaseButton;
}
namespace Pellmar::Offers {
class BannerOfferView;
class SeasonPassBannerOfferView;
class NeighborHelpButtonView;
struct BannerOfferConfig;
}  // namespace Pellmar::Offers

namespace Pellmar::UI {

/// Every popup between a failure and the loss; its `Type` tells which. Closing one leads to the next:
///
///     out of time or space -> YouWillLose -> [TowerWillFall] -> a life is taken -> LevelFail, or home without lives
///     QuitLevel ---------------------------^
///
/// A template may leave any reference out.
class LevelFailUIController : public PopUp {
  PELLMAR_CLASS(LevelFailUIController, PopUp)

 public:
  using PopUp::Initialize;
  /// Shows the banner, the season pass's own for an offer of the pass; null for none.
  void Initialize(const Offers::BannerOfferConfig* offer);
  virtual void Refresh();

  void OnClickKeepPlaying();
  void FreeKeepPlayingClicked();
  /// Does nothing: keep-playing is not sold for a video.
  void OnClickKeepPlayingRV() {}
  void OnClickTryAgain();
  void OnClickHome();

  void CloseClicked() override;
  void OnSystemBackHandler() override;
  void AppearSound() override;

 protected:
  void OnEnable() override;

 private:
  void OnPurchased(const PurchaseData& purchase);
  void OnNeighborHelpPlay();
  void OnHelpClaimed() { InputLocked(true); }

  void ShowKeepPlayingButtons() const;
  void PlaceTrayMask() const;
  void SetLostItems();
  void AddLostItem(const Asset<Sprite>& icon, int amount);
  void SendPopUpEvent() const;

  void GiveMoreTime() const;
  void GiveMoreSpace() const;
  const Offers::BannerOfferConfig* Offer() const;
  void GiveUp(const Offers::BannerOfferConfig* offer);
  void PassOnTo(PopUpType warning, const Offers::BannerOfferConfig* offer);
  void LoseLevel(const Offers::BannerOfferConfig* offer);

  Ref<TessivAlphaNumericText> LevelNumber;
  Ref<TessivAlphaNumericText> HeartLost;
  Ref<Node> LostItemsContainer;
  Template<BonusItemView> LostItemPrefab;
  /// Takes the place of an empty list.
  Ref<Node> NoLostItems;
  Ref<Economy::EconomyPurchaseButton> EconomyPurchaseButton;
  /// Moved over the tray.
  Ref<Node> CollectionTrayMask;
  /// Takes its place once there are banners.
  Ref<Node> NoTrayMask;
  /// It is its parent that is shown and hidden.
  Ref<CorvaneButton> FreeButton;
  Ref<Offers::NeighborHelpButtonView> NeighborsHelpButton;
  Ref<Offers::BannerOfferView> BannerOfferView;
  Ref<Offers::SeasonPassBannerOfferView> SeasonPassBannerOfferView;

  std::vector<Ref<BonusItemView>> LostItems;
  /// This opening is the player's one free keep-playing, which cannot be declined.
  bool free_offer_ = false;

  PELLMAR_FIELDS(LevelNumber, HeartLost, LostItemsContainer, LostItemPrefab, NoLostItems, EconomyPurchaseButton,
                 CollectionTrayMask, NoTrayMask, FreeButton, NeighborsHelpButton, BannerOfferView,
                 SeasonPassBannerOfferView)
  PELLMAR_OPERATIONS(OnClickKeepPlaying, FreeKeepPlayingClicked, OnClickKeepPlayingRV, OnClickTryAgain, OnClickHome)
};

}  // namespace Pellmar::UI

namespace Pellmar {

/// The last warning before a loss that would topple the Box Tower.
class TowerWillFallPopUp : public Pellmar::UI::LevelFailUIController {
  PELLMAR_CLASS(TowerWillFallPopUp, Pellmar::UI::LevelFailUIController)

 public:
  void Refresh() override;

 private:
  Ref<TessivTmpUiText> BoxesText;

  PELLMAR_FIELDS(BoxesText)
};

}  // namespace Pellmar
