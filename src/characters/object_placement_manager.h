#pragma once

#include "gameplay/items/items_data.h"

namespace Pellmar {

namespace Gameplay {
class Item;
}  // namespace Gameplay

/// For authors: lays the items of one category of the catalogue out in the slots of a canvas.
class ObjectPlacementManager : public Component {
  PELLMAR_CLASS(ObjectPlacementManager, Component)

 public:
  /// Its children are the slots.
  Ref<Node> ObjectsContainer;
  ConfigLink<Gameplay::ItemsData> ItemsData;
  float ScaleFactor = 1;
  /// The name of the category.
  std::string CharacterID;
  std::vector<Ref<Gameplay::Item>> PlacedItems;

  void PlaceCharacterObjects();
  void ClearPlacedItems();

 private:
  void Place(const Template<Gameplay::Item>& source, Node& slot);

  PELLMAR_FIELDS(ObjectsContainer, ItemsData, ScaleFactor, CharacterID)
  PELLMAR_OPERATIONS(PlaceCharacterObjects, ClearPlacedItems)
};

}  // namespace Pellmar
