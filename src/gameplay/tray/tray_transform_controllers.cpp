/*
 * Works out where and how large an item stands in its holder. Each controller picks an anchor
 * point of the model, its middle or its bottom, and the shared base method turns that point into a
 * pose. The rotation keeps the pose's default.
 */
#include "gameplay/tray/tray_transform_controllers.h"

#include "core/extensions/mesh_extensions.h"
#include "engine/render/camera.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(ICollectionTrayTransformController)
PELLMAR_REGISTER(OriginalTransformController)
PELLMAR_REGISTER(V1TransformController)

TrayPose ICollectionTrayTransformController::PoseAround(Vec3 model_point, ItemHolderView& item_holder,
                                                        const Item& item) const {
  Node& holder = item_holder.GetNode();
  const Vec3 scale = MeshExtensions::GetScaleToFitRect(item.GetNode(), holder, ItemsScaleFactor, true);
  // Model x and z become the holder's x and y, negated to bring the anchor onto the holder's
  // origin: an anchor at x 2 under scale 3 gives -6.
  const Vec3 on_holder(-model_point.x * scale.x, -model_point.z * scale.z, 0);
  // Measured from the item's own spot, not from the holder's origin, so that the offset slides it
  // along the line of sight.
  const Vec3 to_camera = Normalized(holder.WorldToLocal(Camera::Main()->GetNode().Position()) - on_holder);
  return {.Position = holder.LocalToWorld(on_holder + to_camera * ItemsOffest), .Scale = scale};
}

TrayPose OriginalTransformController::GetTransforms(ItemHolderView& item_holder, const Item& item) const {
  return PoseAround(MeshExtensions::BoundsCenter(item.GetNode()), item_holder, item);
}

TrayPose V1TransformController::GetTransforms(ItemHolderView& item_holder, const Item& item) const {
  TrayPose pose = PoseAround(MeshExtensions::BoundsBottom(item.GetNode()), item_holder, item);
  if (item.IsLiquid()) pose.Position.y += Item::LIQUID_OFFSET;
  return pose;
}

}  // namespace Pellmar::Gameplay
