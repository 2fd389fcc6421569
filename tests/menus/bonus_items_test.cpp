#include "menus/level/bonus_items.h"

#include "support/engine_test.h"

namespace Pellmar::UI {
namespace {

using BonusItemsTest = Testing::EngineTest;

TEST_F(BonusItemsTest, TheRowShowsOnlyWithItemsAndSharesItsWidthAmongThem) {
  const Ref<Node> row = InstantiateYaml(R"(
size: [10, 150]
Row: {Spacing: 10}
ConstrainedHorizontalLayout: {LayoutGroup: ., Container: ., PreferredWidth: 600, MaxElements: 4, MinElementSize: 100}
BonusItemController: {BonusItemPrefab: Menus/BonusItem, Parent: ., ConstrainedHorizontalLayout: .}
)");
  const Ref<BonusItemController> items = row->Get<BonusItemController>();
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

}  // namespace
}  // namespace Pellmar::UI
