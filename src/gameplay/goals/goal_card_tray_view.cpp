/*
 * Builds the goal cards, reveals them side by side in the middle, then flies them to a row and
 * closes gaps as cards leave. Initialize creates hidden cards, PlayRevealAnimation shows them, and
 * after ViewDuration MoveGoalsToTop sends them to the places that RowX gives. The delayed calls
 * are tied to this component, so ClearTray can cancel them, while the cards' tweens belong to
 * their nodes.
 */
#include "gameplay/goals/goal_card_tray_view.h"

#include "audio/audio_manager.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(GoalCardTrayView)

namespace {

constexpr float HiddenScale = 0.01F;
constexpr float RevealStagger = 0.2F;
constexpr float RiseHeight = 50;
constexpr float RiseSeconds = 0.5F;
constexpr int CrowdedCount = 5;
constexpr float CrowdedScale = 0.95F;
constexpr float DriftDistance = 10;
constexpr float DriftSeconds = 3;
/// Cards nearer to the middle than this, in the world, do not drift.
constexpr float DriftFromX = 0.2F;
constexpr float MoveToRowSeconds = 0.7F;
constexpr float MoveStagger = 1.0F / 30;
constexpr float FinishDelay = 0.175F;

/// 1 for a row that reads from the left, -1 for one that a mirror lays out from the right. The card's pivot goes to its
/// edge on the side where the row starts.
float ReadAlong(Node& card, Node& row) {
  const bool mirrored = row.Box().MirroredX();
  card.Box().SetPivot({mirrored ? 1.0F : 0.0F, card.Box().Pivot().y});
  return mirrored ? -1 : 1;
}

}  // namespace

void GoalCardTrayView::Initialize(GoalCardTrayModel& model) {
  IsRevealAnimationFinished = false;
  ClearTray();
  for (const ItemsData::Item& objective : model.Objectives) {
    const Ref<GoalCardController> card = CardTemplate.Instantiate(GoalCardParent);
    card->Initialize(objective);
    model.GoalCardControllers.push_back(card);
    // Starts in step with the model's list, but a finished objective leaves the model before its
    // view leaves here, so an index into one may not fit the other.
    GoalCardViews.push_back(card->View);
    card->SetActive(false);
  }
}

void GoalCardTrayView::ClearTray() {
  // A level can be left in the middle of its reveal.
  Tweens::Kill(this);
  // Walks the nodes instead of GoalCardViews, as an exploding card has left that list while its
  // node lives on.
  for (const Ref<GoalCardController>& card : GetAllInChildren<GoalCardController>(Search::All))
    card->GetNode().Destroy();
  GoalCardViews.clear();
}

float GoalCardTrayView::RowX(int index) const {
  const float along = ReadAlong(GoalCardViews[index]->GetNode(), *GoalCardParent);
  // With the default spacing and scale, cards 200 wide stand 225 + 200 * 1.1 = 445 apart, so index
  // 2 lands at 890, or at -890 when mirrored. Only this card's width is used, so the row relies on
  // equal widths.
  return along * (Spacing + GoalCardViews[index]->Box().Size().x * CardFinalScale) * static_cast<float>(index);
}

void GoalCardTrayView::PlayRevealAnimation() {
  Tweens::Kill(GoalCardParent);
  GoalCardParent->SetPosition(RevealEndTarget->Position());
  for (int i = 0; i < std::ssize(GoalCardViews); ++i) RevealCard(i);
  Tweens::DelayedCall(this, ViewDuration, [this] { MoveGoalsToTop(); });
}

void GoalCardTrayView::RevealCard(int index) {
  const Ref<Node> card = GoalCardViews[index]->GetNode();
  const int count = static_cast<int>(GoalCardViews.size());
  const float step = card->Box().Size().x * CardCenterScale + Spacing;
  const float width = step * static_cast<float>(count) - Spacing;
  card->SetActive(true);
  card->SetParent(Center);
  const float along = ReadAlong(*card, *Center);
  // Centres the whole row. Three cards 200 wide at the default scale and spacing give a step of
  // 485 and a width of 3 * 485 - 225 = 1230, so their left edges are at -615, -130 and 355, and
  // the last card ends at 355 + 260 = 615.
  const float x = along * (step * static_cast<float>(index) - width / 2);
  Center->SetLocalScale(std::min(MaxCenterZoom, Center->Box().Size().x / width));
  card->SetLocalPosition({x, 0, 0});
  card->SetLocalScale(HiddenScale);

  const Tween reveal =
      Tweens::Sequence(card)
          .Call([index] { AudioManager::PlaySFX(AudioConsts::GetGoalSettingAnimationSound(index + 1)); })
          .Append(Tweens::MoveLocalY(card, RiseHeight, RiseSeconds))
          .Join(Tweens::Scale(card, CardCenterScale * (count < CrowdedCount ? 1 : CrowdedScale), RiseSeconds)
                    .Eased(Ease::OutBack))
          .Append(Tweens::MoveLocalY(card, 0, RiseSeconds).Eased(Ease::InOutSine))
          .Delayed(RevealStagger * static_cast<float>(index))
          .Eased(GoalRevealScaleEase);
  // A card alone drifts towards where the row starts.
  const float world_x = count == 1 ? -along : card->Position().x;
  if (std::abs(world_x) >= DriftFromX)
    reveal.Append(Tweens::MoveLocalX(card, x + std::copysign(DriftDistance, world_x), DriftSeconds));
}

void GoalCardTrayView::MoveGoalsToTop() {
  for (int i = 0; i < std::ssize(GoalCardViews); ++i) {
    const Ref<Node> card = GoalCardViews[i]->GetNode();
    Tweens::Kill(card);
    card->SetParent(GoalCardParent);
    // Two cards leave in list order, the second 1/30 s after the first. Otherwise the delay grows
    // with a card's distance from x = 0.
    const float turn = GoalCardViews.size() == 2 ? static_cast<float>(i) : std::abs(card->Position().x);
    Tweens::Sequence(card)
        .Call([] { AudioManager::PlaySFX(AudioConsts::GOAL_SETTING_MOVE_TO_CORNER); })
        .Append(Tweens::Scale(card, CardFinalScale, MoveToRowSeconds).Eased(CardPositionEase))
        .Join(Tweens::MoveLocal(card, {RowX(i), 0, 0}, MoveToRowSeconds).Eased(CardPositionEase))
        .Delayed(turn * MoveStagger);
  }
  // The flag rises 0.175 s after the move is set up, while the cards are still flying. ClearTray
  // can cancel this call, so it does not mark a newer level's reveal as finished.
  Tweens::DelayedCall(this, FinishDelay, [] { IsRevealAnimationFinished = true; });
}

void GoalCardTrayView::TrayOut() {
  Tweens::Move(GoalCardParent, TrayOutTarget->Position(), TrayEntryDuration).Eased(TrayEase);
}

void GoalCardTrayView::SetFTUE(int index) const {
  if (index >= 0 && index < std::ssize(GoalCardViews)) GoalCardViews[index]->SetupForFTUE();
}

Ref<GoalCardView> GoalCardTrayView::GetGoalCardView(const std::string& item_id) const {
  const auto found = std::ranges::find(GoalCardViews, item_id, &GoalCardView::ItemID);
  return found != GoalCardViews.end() ? *found : nullptr;
}

void GoalCardTrayView::GoalCardOut(const Ref<GoalCardView>& card) {
  // The card must leave the list first, so that those behind it get lower indices and slide into
  // the gap: with a step of 445, the card at 890 goes to 445.
  std::erase(GoalCardViews, card);
  card->Explode();
  RefreshCardPosition();
}

void GoalCardTrayView::RefreshCardPosition() {
  for (int i = 0; i < std::ssize(GoalCardViews); ++i) {
    Tweens::MoveLocalX(GoalCardViews[i]->GetNode(), RowX(i), GoalCardOutDuration)
        .Eased(CardPositionEase)
        .Delayed(CardOutScaleDuration);
  }
}

}  // namespace Pellmar::Gameplay
