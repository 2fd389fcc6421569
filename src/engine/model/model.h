#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/model/mesh_data.h"

namespace Pellmar::Engine {

class Data;
struct AssetFile;

/// A coloured mesh built from a shape description (`.model.yaml`, see docs/engine/models.md).
/// Immutable, and shared as `Asset<Model>` by all that show it, so its address can key GPU buffers. Each level brings
/// models of its own, and after hundreds of levels they would fill the memory: only the last `KeptUnused` asked for
/// are kept when nothing shows them.
class Model {
 public:
  static constexpr int MaxHullPoints = 16;
  static constexpr std::string_view Extension = ".model.yaml";
  static constexpr int KeptUnused = 64;

  static std::shared_ptr<Model> Load(const AssetFile& file);
  /// A colour variant: "Models/Teapot.red" is "Models/Teapot" with red in its slot `main`.
  static std::shared_ptr<Model> Generate(std::string_view path);
  /// Throws `DataError`.
  static Model FromDescription(const Data& description);
  /// Starts building, on another thread, the model that loading `path` will want, so that what shows it first only
  /// waits for it if it is not built yet. Nothing happens when it is loaded or being built already, or is broken: then
  /// loading it reports the fault as ever.
  static void Prepare(std::string_view path);
  /// Lets go of those prepared that nothing has asked for.
  static void ForgetPrepared();

  explicit Model(MeshData mesh);

  const MeshData& Mesh() const { return mesh_; }
  const Bounds& LocalBounds() const { return bounds_; }
  /// The corners of a convex hull that follows the mesh closely.
  const std::vector<Vec3>& Hull() const { return hull_; }

 private:
  MeshData mesh_;
  Bounds bounds_;
  std::vector<Vec3> hull_;
};

}  // namespace Pellmar::Engine
