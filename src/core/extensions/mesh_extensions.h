#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
struct MeshData;
}

/// An object's model is that of the first mesh renderer on it or its active descendants. Measures take in that
/// renderer's own local rotation and scale, and are zero without a model.
namespace Pellmar::MeshExtensions {

Vec3 BoundsCenter(const Node& object);
Vec3 BoundsBottom(const Node& object);
Vec3 BoundsSize(const Node& object);
Vec3 BoundsMin(const Node& object);
Vec3 BoundsMax(const Node& object);
/// The mean of the vertices, in the mesh's space.
Vec3 CalculateMeshCenter(const MeshData* mesh);

/// The local scale at which the model's x and z fit in (or, without `scale_to_min`, cover) a node's box, as a main
/// camera that looks down sees them. A zero `reference_resolution` means 1080 x 1920; `reference_index` picks its axis.
/// Zero without a model; the present scale when a size is 0.
Vec3 GetScaleToFitRect(const Node& root, Node& rect, float factor, bool scale_to_min,
                       Vec2 reference_resolution = Vec2(0), int reference_index = 0);
/// Applies such a scale, taking no account of the model's rotation, and returns its x and y.
Vec2 ScaleToFitRect(Node& root, Node& rect, float factor, bool scale_to_min, Vec2 reference_resolution = Vec2(0),
                    int reference_index = 0);

/// Steps down from `max` to the first size that fits the holder, or is at most `min`.
float ScaleItemToFit(float min, float max, float step, Node& holder, Vec3 target);
/// Whether a cube of edge `scale` at `target` is within the holder's size.
bool CheckWithinHolderBounds(float scale, Node& holder, Vec3 target);

/// Both draw from the shared generator. With `keep_z`, z moves by at most 1 whatever the offset.
Vec2 OffsetRandomly(Vec2 point, float max_offset);
Vec3 OffsetRandomly(Vec3 point, float max_offset, bool keep_z);

}  // namespace Pellmar::MeshExtensions
