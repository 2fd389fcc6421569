#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Pellmar::Engine {

/// A scene that is loading while the current one runs.
struct SceneLoad {
  /// Where `Progress` stops while `Held` is set.
  static constexpr float HeldProgress = 0.9F;

  std::string Name;
  float Progress = 0;
  bool Held = false;
  bool IsDone = false;
};

/// One scene is loaded at a time: the template "Scenes/<name>", whose root is the scene's own node.
namespace Scenes {

/// At the end of the frame.
void Load(std::string name);
/// Inside the call; only between frames.
void LoadNow(const std::string& name);
/// Throws, in a sentence for the player, unless the game has a scene of that name to start in.
void CheckFirst(const std::string& name);
/// Reads ahead, over some frames, every template. Set `Held` to keep the scene from starting.
std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
const std::string& CurrentName();
/// Raised with the scene's name when its components have been created and enabled.
Event<std::string>& OnLoaded();

/// The parent of the scene's topmost nodes.
Node& Current();
/// The node above the scene and all kept nodes.
Node& World();
/// Moves the node out of the scene, so that it outlives it.
void KeepAcrossLoads(Node& node);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
  return World().GetAllInChildren<T>(search);
}
template <class T>
Ref<T> Find(Search search = Search::Active) {
  return World().GetInChildren<T>(search);
}
int NodeCount();

}  // namespace Scenes
}  // namespace Pellmar::Engine
