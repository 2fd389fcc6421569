#pragma once

#include <memory>
#include <string>

#include "engine/audio/score.h"
#include "engine/core/assets.h"

namespace Pellmar::Engine {

/// A sound or tune, read from its recipe (docs/engine/audio.md). Loading one synthesises nothing.
class AudioClip {
 public:
  static constexpr std::string_view Extension = ".sound.yaml";
  static std::shared_ptr<AudioClip> Load(const AssetFile& file);
  /// `folder` holds the recipes that this one may be like, and their instruments under "Instruments".
  static std::shared_ptr<AudioClip> FromRecipe(const Data& recipe, const std::string& folder);

  explicit AudioClip(Score score) : score_(std::move(score)) {}

  const Score& GetScore() const { return score_; }
  /// In seconds.
  float Length() const { return score_.Length; }

 private:
  Score score_;
};

}  // namespace Pellmar::Engine
