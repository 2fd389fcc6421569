/*
 * Shows the goal cards' tip over a running level and compares screen rectangles: the halo must
 * take in the cards, and the tip's other pictures must keep clear of the items. DrawnImages picks
 * out what can be seen, and Under exempts the bubble.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "gameplay/goals/goal_card.h"
#include "support/main_scene_test.h"
#include "tutorial/ftue_view.h"

namespace Pellmar::FTUE {
namespace {

using BoardTipsTest = Testing::MainSceneTest;

/// The pictures of a tip that are drawn now, and how strongly.
std::vector<std::pair<Ref<Image>, float>> DrawnImages(const FTUEView& view) {
  std::vector<std::pair<Ref<Image>, float>> drawn;
  for (const Ref<Image>& image : view.GetNode().GetAllInChildren<Image>()) {
    const CanvasState state = CanvasState::Of(image->GetNode());
    // The canvas and the picture both fade: 0.5 by 0.5 gives 0.25, which counts as drawn, while
    // 0.01 or less counts as unseen.
    const float alpha = state.Alpha * image->Color.A;
    if (state.Drawn && image->IsEnabled() && alpha > 0.01F) drawn.emplace_back(image, alpha);
  }
  return drawn;
}

bool Under(const Node& node, std::string_view name) {
  for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
    if (above->Name() == name) return true;
  }
  return false;
}

// The goal cards' tip comes while the player goes on tapping the heap: it lights the cards, and nothing of it but its
// bubble lies over an item.
TEST_F(BoardTipsTest, TheGoalCardsTipLightsTheCardsAndLeavesTheHeapUndimmed) {
  Play(1);
  // Forced with true, because the fixture has marked all tutorials as seen and the tip would not
  // show otherwise.
  const Ref<FTUEView> tip = FTUEController::Instance()->ShowFTUE(Template<FTUEView>("Tutorial/GoalItems"),
                                                                 FTUECanvasType::WorldOverlay, true);
  ASSERT_TRUE(tip);
  RunSeconds(1.5);
  ASSERT_TRUE(Board().TakesTaps());

  const auto drawn = DrawnImages(*tip);
  const auto halo =
      std::ranges::find_if(drawn, [](const auto& image) { return image.first->GetNode().Name() == "Halo"; });
  ASSERT_NE(halo, drawn.end()) << "the cards are not lit";
  const Rect lit = ScreenRectOf(halo->first->GetNode());
  // Without a goal the loop below would pass having checked nothing.
  ASSERT_FALSE(Goals().Objectives().empty());
  for (const auto& goal : Goals().Objectives()) {
    const Rect shown = ScreenRectOf(Goals().GetGoalCardView(goal.ID)->GetNode());
    // Two opposite corners inside mean that the whole card is inside. They are taken one pixel
    // inwards to spare the edges: a card at 10, 10 of 100 by 50 is tested at 11, 11 and 109, 59.
    EXPECT_TRUE(lit.Contains({shown.X + 1, shown.Y + 1}) &&
                lit.Contains({shown.X + shown.Width - 1, shown.Y + shown.Height - 1}))
        << goal.ID << " lies outside the halo";
  }

  ASSERT_FALSE(Items().empty());
  for (const auto& [image, alpha] : drawn) {
    // The halo is told apart by identity, not by name, so another picture called "Halo" would
    // still be checked.
    if (Under(image->GetNode(), "Bubble") || &*image == &*halo->first) continue;
    const Rect covers = ScreenRectOf(image->GetNode());
    for (const Ref<Gameplay::Item>& item : Items()) {
      // An item counts as covered when its position on the screen, a single point, lies in the
      // picture's rectangle.
      EXPECT_FALSE(covers.Contains(PointOf(item)))
          << image->GetNode().Name() << " at alpha " << alpha << " lies over " << item->ID;
    }
  }
}

}  // namespace
}  // namespace Pellmar::FTUE
