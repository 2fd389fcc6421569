#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace Pellmar::Engine {
struct AssetFile;
}

namespace Pellmar::Engine::Modelling {

struct Paint {
  Vec3 Tint{1};
  float Gloss = 0.45F;
};

/// The paints that all models share, by name: "#RRGGBB", or that and a gloss in a list.
struct PaintBox {
  static constexpr std::string_view Extension = ".paints.yaml";
  static constexpr std::string_view SharedPath = "Models/Paints";
  static std::shared_ptr<PaintBox> Load(const AssetFile& file);

  std::map<std::string, Paint, std::less<>> Paints;
};

/// Resolves one model's paint names: its own slots, the paint box or "#RRGGBB", with "+" for lighter and "-" for
/// darker.
class Palette {
 public:
  explicit Palette(Data slots);

  /// Fails at `where` on an unknown name.
  Paint Resolve(std::string_view name, const Data& where) const;

 private:
  Data slots_;
  std::shared_ptr<const PaintBox> box_;
};

}  // namespace Pellmar::Engine::Modelling
