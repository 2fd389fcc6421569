#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "types/reward.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Rewards {

/// The counter that a claim flies to on a screen that has none of the kind gained: it shows the kind and how many the
/// player had, takes the flight (particle group `Gain`) and counts up as it lands. The coins and lives bar counts
/// those two itself, unless the counter hides it (`TakesCurrencies`).
class GainCounter : public Component {
  PELLMAR_CLASS(GainCounter, Component)

 public:
  static constexpr std::string_view Group = "Gain";

  /// The one that a claim of this kind, made at `from`, flies to now: on the same popup or page, so that a popup's
  /// claim does not fly to a page under it, and not taken by another claim in this frame (the rest of a gift's
  /// rewards go where their templates say). Empty when there is none for it.
  static Ref<GainCounter> For(RewardType type, const Node& from);
  /// Comes in showing the count before the gain, which has already been granted.
  void Receive(const Reward& reward);

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Called by the animation as the flight lands.
  void CountUp();

  bool TakenThisFrame() const;

  Ref<Image> Icon;
  Ref<CvMultipleText> Count;
  bool TakesCurrencies = false;
  std::string counted_;
  std::int64_t received_frame_ = -1;

  PELLMAR_FIELDS(Icon, Count, TakesCurrencies)
  PELLMAR_OPERATIONS(CountUp)
};

}  // namespace Pellmar::Rewards
