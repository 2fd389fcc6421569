/*
 * Tests the item catalogue twice: on a tiny one written as an asset, where every expected answer
 * can be worked out by hand, and on the game's own data. The small one covers lookup, edits, CSV
 * export and the rules of random drawing. The real one is walked record by record to see that its
 * templates, models and sizes suit the board and the goal cards, and that groups, colours and
 * pick-ups are well supplied.
 */
#include "gameplay/items/items_data.h"

#include <map>
#include <set>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/items/items_data_utils.h"
#include "support/engine_test.h"

namespace Pellmar::Gameplay {
namespace {

using ::testing::ElementsAre;

class ItemsDataTest : public Testing::EngineTest {
 protected:
  static Ref<ItemsData> Load(const std::string& path) { return ConfigLink<ItemsData>{path}.Get(); }

  // The order of the categories and of their records matters to the drawing test: TO comes last
  // among the categories, and AU_Pear last in AU.
  Ref<ItemsData> SmallCatalogue() {
    WriteAsset("Small/All.set.config.yaml", R"(
Catalogue: {type: ItemsData, Categories: [Small/PO, Small/AU, Small/JA, Small/TO]}
PO: {type: ItemsCategorySO, Category: {Name: PO, Items: [{ID: PO_Undo, ItemGroups: [Toys]}]}}
AU:
  type: ItemsCategorySO
  Category:
    Name: AU
    Items:
      - {ID: AU_Apple, ItemColor: Red, ItemGroups: [Food, Fruit], ScaleMultiplier2D: 2}
      - {ID: AU_Pear, ItemGroups: [Fruit]}
JA: {type: ItemsCategorySO, Category: {Name: JA, Items: [{ID: JA_Melon, ItemGroups: [Fruit]}]}}
TO: {type: ItemsCategorySO, Category: {Name: TO, Items: [{ID: TO_Duck, ItemGroups: [Fruit, Toys]}]}}
)");
    return Load("Small/Catalogue");
  }
};

TEST_F(ItemsDataTest, LooksAnIdUpInTheCategoryThatItsPrefixNames) {
  const Ref<ItemsData> data = SmallCatalogue();
  EXPECT_EQ(data->GetCategory("JA")->Name, "JA");
  EXPECT_EQ(data->GetItem("AU_Apple")->ItemColor, ItemColor::Red);
  // JA exists but has no such record, and XX is no category at all; both give null.
  EXPECT_EQ(data->GetItem("JA_Apple"), nullptr);
  EXPECT_EQ(data->GetItem("XX_Apple"), nullptr);
  EXPECT_EQ(data->GetItemData("AU_Apple", ItemCategory::None).ScaleMultiplier2D, 2);
  // An id without a record yields a default one, whose scale is 1.
  EXPECT_EQ(data->GetItemData("AU_Plum", ItemCategory::None).ScaleMultiplier2D, 1);

  // An update reports false for an unknown id, and a successful one is visible through the next
  // lookup.
  EXPECT_FALSE(data->UpdateTransformationData2D("AU_Plum", {}, {}, 3));
  EXPECT_TRUE(data->UpdateTransformationData2D("AU_Pear", {}, {0, 90, 0}, 3));
  EXPECT_EQ(data->GetItem("AU_Pear")->Rotation2D, Vec3(0, 90, 0));
  // A blank line parts the categories, each group fills a column of its own, and every row ends in
  // a comma.
  EXPECT_THAT(ItemDataToCSV::ConvertToCSV(*data),
              ::testing::HasSubstr("\n\nAU_Apple,Red,Food,Fruit,\nAU_Pear,None,Fruit,\n\nJA_"));
}

TEST_F(ItemsDataTest, DrawsTheLastCategoryAndRecordOnlyWhenNothingElseIsLeft) {
  const Ref<ItemsData> data = SmallCatalogue();
  std::set<std::string> fruit;
  std::set<std::string> any;
  for (int i = 0; i < 50; ++i) {
    fruit.insert(data->GetRandomItemData(ItemGroup::Fruit)->ID);
    any.insert(data->GetCommonRandomItem()->ID);
  }
  // AU_Pear carries the group too but is the last record of its category, and TO_Duck is in the
  // last category, so neither turns up. JA_Melon does, being the only record of JA. The set sorts
  // the ids, so the order of the draws does not matter.
  EXPECT_THAT(fruit, ElementsAre("AU_Apple", "JA_Melon"));
  EXPECT_EQ(any, fruit);
  // With no other toy among the common categories the last one is drawn after all; PO_Undo has the
  // group as well but must not be picked.
  EXPECT_EQ(data->GetRandomItemData(ItemGroup::Toys)->ID, "TO_Duck");
  EXPECT_EQ(data->GetRandomItemData(ItemGroup::Music), nullptr);
}

TEST_F(ItemsDataTest, EveryItemOfTheGameIsFitForTheBoardAndAGoalCard) {
  const Ref<ItemsData> data = Load("Configs/ItemsData");
  std::set<std::string> models;
  for (const auto& category : data->Categories) {
    for (const ItemsData::Item& item : category->Category.Items) {
      SCOPED_TRACE(item.ID);
      // Compares addresses, so an id used twice, or one whose prefix names another category, is
      // caught.
      EXPECT_EQ(data->GetItem(item.ID), &item);
      const Ref<Node> node = item.ItemTemplate.Instantiate();
      EXPECT_EQ(node->Name(), item.ID);
      EXPECT_TRUE(node->Get<RigidBody>());
      EXPECT_EQ(node->GetInChildren<Collider>()->GetNode().Parent(), node);

      const Asset<Model>& model = node->GetInChildren<MeshRenderer>()->Model;
      // `second` is false when the path was already in the set, that is when two items share a
      // model.
      EXPECT_TRUE(models.insert(model.Path()).second) << "another item looks the same";
      EXPECT_LE(model->Mesh().TriangleCount(), 800);
      const Vec3 size = model->LocalBounds().Size();
      EXPECT_NEAR(std::max({size.x, size.y, size.z}), 2.3, 0.6);
      // The wider horizontal side times the 2D scale has to land near 2.15: a model 2.4 wide fits
      // with a scale of 0.9, which gives 2.16. The failure message prints the scale that would fit
      // exactly.
      EXPECT_NEAR(std::max(size.x, size.z) * item.ScaleMultiplier2D, 2.15, 0.2)
          << "a ScaleMultiplier2D of " << 2.15F / std::max(size.x, size.z) << " fits it";
    }
  }
}

TEST_F(ItemsDataTest, TheGameHasItemsOfEveryGroupAndManyOfEachColour) {
  const Ref<ItemsData> data = Load("Configs/ItemsData");
  for (const ItemGroup group : EnumValues<ItemGroup>()) {
    EXPECT_EQ(data->GetRandomItemData(group) != nullptr, group != ItemGroup::None) << EnumName(group);
  }
  std::map<ItemColor, int> counts;
  std::size_t records = 0;
  for (const std::string_view name : ItemsData::CommonObjectsCategory) {
    std::set<std::string> shapes;
    for (const ItemsData::Item& item : data->GetCategory(name)->Items) {
      ++counts[item.ItemColor];
      // Variants count as one shape: "AU_Donut.Pink" becomes "AU_Donut". An id without a dot is
      // kept whole, since `find` then gives `npos`.
      shapes.insert(item.ID.substr(0, item.ID.find('.')));
    }
    EXPECT_GE(shapes.size(), 15) << name;
    records += data->GetCategory(name)->Items.size();
  }
  EXPECT_GE(records, 200);
  for (const auto& [color, count] : counts) EXPECT_GE(count, 12) << EnumName(color);
  for (const std::string_view id :
       {"PO_Magnet", "PO_Undo", "PO_Freeze", "PO_Shuffle", "BO_RemoveItems", "BO_ExtraTime"}) {
    const ItemsData::Item* pick_up = data->GetItem(id);
    // The null test comes first, so a missing pick-up fails the check instead of crashing it.
    EXPECT_TRUE(pick_up && pick_up->Category == ItemCategory::PowerUp) << id;
  }
}

}  // namespace
}  // namespace Pellmar::Gameplay
