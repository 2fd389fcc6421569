/*
 * Builds a bonus item row from a YAML snippet and checks its layout and its contents. One test
 * spawns items by hand and measures how they share the width. The other gives the two event
 * controllers something collected and then lets Initialize fill the row, so the collecting has to
 * come first.
 */
#include "menus/level/bonus_items.h"

#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "support/main_scene_test.h"

namespace Pellmar::UI {
namespace {

using BonusItemsTest = Testing::EngineTest;

constexpr const char* RowYaml = R"(
size: [10, 150]
Row: {Spacing: 10}
ConstrainedHorizontalLayout: {LayoutGroup: ., Container: ., PreferredWidth: 600, MaxElements: 4, MinElementSize: 100}
BonusItemController: {BonusItemPrefab: Menus/BonusItem, Parent: ., ConstrainedHorizontalLayout: .}
)";

TEST_F(BonusItemsTest, TheRowShowsOnlyWithItemsAndSharesItsWidthAmongThem) {
  const Ref<Node> row = InstantiateYaml(RowYaml);
  const Ref<BonusItemController> items = row->Get<BonusItemController>();
  // With a spacing of 10, four items get (600 - 30) / 4 = 142.5 each and five get (600 - 40) / 5 =
  // 112. Six would get about 91.7, so the minimum of 100 holds, and two stay at 150 instead of
  // stretching to 295.
  for (const auto& [count, width] : {std::pair(6, 100.0F), {2, 150.0F}, {4, 142.5F}, {5, 112.0F}}) {
    items->ClearView();
    EXPECT_FALSE(row->IsActive());
    for (int i = 0; i < count; ++i) items->SpawnBonusItem("Kit/Icons/Box", 3);
    row->Get<ConstrainedHorizontalLayout>()->Refresh();
    EXPECT_TRUE(row->IsActive());
    EXPECT_FLOAT_EQ(row->Child(0)->Box().Size().x, width) << count;
    EXPECT_FLOAT_EQ(row->Box().Size().x, 600);
  }
}

using BonusItemsOfALevelTest = Testing::MainSceneTest;

TEST_F(BonusItemsOfALevelTest, TheFairsObjectsComeInTheirOrderAndTheSalesLampsAfterThem) {
  auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  auto& garage = *RecurringEvents::GarageSale::GarageSaleController::Instance();
  seasonal.ResetLevelCollectedObjects();
  garage.ResetLevelCollectedLamps();
  // The lamps are collected first yet expected last, so the row's order can't follow the order of
  // collecting.
  garage.CollectLevelLamps("HarvestSale", 23);
  for (int i = 0; i < 3; ++i) seasonal.CollectLevelObject("HarvestFair");
  seasonal.CollectLevelObject("FrostFair");

  const Ref<Node> row = InstantiateYaml(RowYaml);
  row->Get<BonusItemController>()->Initialize();
  std::vector<std::string> counts;
  for (const Ref<Node>& item : row->Children()) counts.push_back(item->GetInChildren<Text>()->Value);
  EXPECT_THAT(counts, testing::ElementsAre("3", "1", "23"));
}

}  // namespace
}  // namespace Pellmar::UI
