#pragma once

#include "gameplay/items/item.h"

namespace Pellmar::Engine {
class Image;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

/// One place of the tray. Its item is its child.
class ItemHolderView : public Component {
  PELLMAR_CLASS(ItemHolderView, Component)

 public:
  Ref<Gameplay::Item> Item() const { return item_; }
  bool Vacant() const { return !item_; }

  /// False when it is taken. The item keeps its place in the world.
  bool Collect(const Ref<Gameplay::Item>& item);
  /// False when it is vacant. The item stays its child.
  bool Drop();
  /// Gives a little under an item that has landed.
  void Bump() const;

 private:
  void FadeShadow(float alpha) const;

  Ref<Image> Shadow;
  float ShadowAlpha = 0.25F;
  Ref<Gameplay::Item> item_;

  PELLMAR_FIELDS(Shadow, ShadowAlpha)
};

}  // namespace Pellmar::Gameplay
