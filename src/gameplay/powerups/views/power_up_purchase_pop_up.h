#pragma once

#include <string>

#include "ui/popups/pop_up.h"

namespace Pellmar::Engine {
class Text;
}  // namespace Pellmar::Engine

namespace Pellmar::Offers {
class BannerOfferView;
}  // namespace Pellmar::Offers

namespace Pellmar {

struct PurchaseData;

/// Offers a pack of one power-up for coins, and holds the level meanwhile. The button of its template does the buying;
/// what it bought flies to the power-up's button.
class PowerUpPurchasePopUp : public PopUp {
  PELLMAR_CLASS(PowerUpPurchasePopUp, PopUp)

 public:
  /// As in "Magnet".
  std::string PowerUpType() const;
  bool IsBoosterPopUp() const;
  static bool IsPowerUp(const PurchaseData& purchase);

 private:
  void OnEnable() override;
  void Closed() override;
  void OnPurchased(const PurchaseData& data);

  Ref<Text> CountText;
  Ref<Offers::BannerOfferView> BannerOfferView;
  /// The pack's picture, from which the power-up bought flies to its button.
  Ref<Node> Icon;

  PELLMAR_FIELDS(CountText, BannerOfferView, Icon)
};

}  // namespace Pellmar
