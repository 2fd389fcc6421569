#pragma once

#include "gameplay/tray/item_holder_view.h"

namespace Pellmar::Gameplay {

/// How an item stands in a holder: position and rotation in the world, and the scale below the holder.
struct TrayPose {
  Vec3 Position{0};
  Vec3 Scale{1};
  Quat Rotation = NoRotation;
};

/// A way to fit items into holders. A tray's template carries one.
class ICollectionTrayTransformController : public Component {
  PELLMAR_CLASS(ICollectionTrayTransformController, Component)

 public:
  /// The share of the holder that an item fills.
  float ItemsScaleFactor = 1;
  /// From the holder toward the camera, in canvas units.
  float ItemsOffest = 0;

  /// The item must be the holder's child.
  virtual TrayPose GetTransforms(ItemHolderView& item_holder, const Item& item) const = 0;

 protected:
  /// With this point of the model over the middle of the holder.
  TrayPose PoseAround(Vec3 model_point, ItemHolderView& item_holder, const Item& item) const;

  PELLMAR_FIELDS(ItemsScaleFactor, ItemsOffest)
};

/// Aligns the middle of each model.
class OriginalTransformController : public ICollectionTrayTransformController {
  PELLMAR_CLASS(OriginalTransformController, ICollectionTrayTransformController)

 public:
  TrayPose GetTransforms(ItemHolderView& item_holder, const Item& item) const override;
};

/// Aligns the bottom of each model, and lifts liquid items.
class V1TransformController : public ICollectionTrayTransformController {
  PELLMAR_CLASS(V1TransformController, ICollectionTrayTransformController)

 public:
  TrayPose GetTransforms(ItemHolderView& item_holder, const Item& item) const override;
};

}  // namespace Pellmar::Gameplay
