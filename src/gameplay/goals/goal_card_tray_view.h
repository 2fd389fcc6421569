#pragma once

#include "engine/tween/tween.h"
#include "gameplay/goals/goal_card_tray_model.h"

namespace Pellmar::Gameplay {

/// The row of goal cards, which pivot on their left edge. They are revealed in the middle and then fly to the row.
class GoalCardTrayView : public Component {
  PELLMAR_CLASS(GoalCardTrayView, Component)

 public:
  /// False from `Initialize` until the cards are on their way to the row.
  static inline bool IsRevealAnimationFinished = false;

  /// Makes a hidden card for each objective, and lists it in the model.
  void Initialize(GoalCardTrayModel& model);
  void ClearTray();
  void PlayRevealAnimation();
  void TrayOut();
  void SetFTUE(int index) const;

  /// Empty when the row has no such card.
  Ref<GoalCardView> GetGoalCardView(const std::string& item_id) const;
  /// Bursts a card and closes the gap.
  void GoalCardOut(const Ref<GoalCardView>& card);
  void RefreshCardPosition();

 private:
  /// Along the row as it reads: towards the left while a mirror lays the row out from the right.
  float RowX(int index) const;
  void RevealCard(int index);
  void MoveGoalsToTop();

  Template<GoalCardController> CardTemplate;
  Ref<Node> GoalCardParent;
  float TrayEntryDuration = 0;
  Curve TrayEase;
  Ref<Node> TrayOutTarget;
  Ref<Node> RevealEndTarget;
  /// The cards' parent during the reveal. It is scaled so that they fit its width, by at most `MaxCenterZoom`.
  Ref<Node> Center;
  float MaxCenterZoom = 1;
  /// How long the cards stay in the middle.
  float ViewDuration = 0;
  float CardCenterScale = 1.3F;
  float CardFinalScale = 1.1F;
  float Spacing = 225;
  Curve CardPositionEase;
  Curve GoalRevealScaleEase;
  /// The slide after a card has left, and the wait before it.
  float GoalCardOutDuration = 1;
  float CardOutScaleDuration = 0;

  std::vector<Ref<GoalCardView>> GoalCardViews;

  PELLMAR_FIELDS(CardTemplate, GoalCardParent, TrayEntryDuration, TrayEase, TrayOutTarget, RevealEndTarget, Center,
                 MaxCenterZoom, ViewDuration, CardCenterScale, CardFinalScale, Spacing, CardPositionEase,
                 GoalRevealScaleEase, GoalCardOutDuration, CardOutScaleDuration)
};

}  // namespace Pellmar::Gameplay
