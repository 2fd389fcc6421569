/*
 * Declares the two faces of the starter pack, a floating button that opens the offer and a pop-up
 * that lists its rewards with a countdown, both of which take their state from the pack's
 * controller.
 */
#pragma once

#include "offers/offer_floating_button.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::Offers {

/// The starter pack's floating button.
class StarterPackView : public OfferFloatingButton {
  PELLMAR_CLASS(StarterPackView, OfferFloatingButton)

 public:
  // Opens the pop-up without checking the offer; OnButtonClick makes that check first.
  static void Clicked();
  void HideOffer() { Hide(false); }
  void OnButtonClick() override;

 private:
  bool HasOffer() const override;
  void ShownOrHidden(bool shown) override;
  void OnEnable() override;
};

class StarterPackPopUp : public PopUp {
  PELLMAR_CLASS(StarterPackPopUp, PopUp)

 public:
  static constexpr const char* STARTER_PACK_ID = "starter_pack";

  void Initialize() override;

 private:
  void OnEnable() override;
  void RefreshTimer() const;
  void OnBundleGranted();

  Ref<Text> Coins;
  Ref<Text> Magnet;
  Ref<Text> Undo;
  Ref<Text> RemoveItems;
  std::vector<Ref<TessivTmpUiText>> TimerTextMeshes;

  PELLMAR_FIELDS(Coins, Magnet, Undo, RemoveItems, TimerTextMeshes)
};

}  // namespace Pellmar::Offers
