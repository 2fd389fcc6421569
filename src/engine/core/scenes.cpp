#include "engine/core/scenes.h"

#include "engine/core/frame.h"
#include "engine/core/template.h"
#include "engine/core/tree.h"

namespace Pellmar::Engine {
namespace {

/// A fixed number, so that a launch takes the same frames on every machine.
constexpr std::size_t ReadAheadFrames = 20;

std::optional<std::string> due_scene;

void LoadDueScene() {
  if (due_scene) Scenes::LoadNow(*std::exchange(due_scene, std::nullopt));
}

Routine RunLoad(std::shared_ptr<SceneLoad> load) {
  const std::vector<std::string> paths = Assets::List("", NodePlan::Extension);
  std::size_t read = 0;
  for (std::size_t frame = 1; frame <= ReadAheadFrames; ++frame) {
    co_await NextFrame();
    while (read < paths.size() * frame / ReadAheadFrames) Assets::TryLoad<NodePlan>(paths[read++]);
    load->Progress = SceneLoad::HeldProgress * (static_cast<float>(frame) / ReadAheadFrames);
  }
  co_await Until([&] { return !load->Held; });
  Scenes::Load(load->Name);
  Scenes::OnLoaded().Once({}, [load] {
    load->Progress = 1;
    load->IsDone = true;
  });
}

int CountBelow(const Node& node) {
  int count = node.ChildCount();
  for (const auto& child : node.ChildList()) count += CountBelow(*child);
  return count;
}

const FrameHook LoadHook(Phase::SceneLoad, &LoadDueScene);
const FrameHook ResetHook(Phase::Reset, [] { due_scene.reset(); });

}  // namespace

void Scenes::Load(std::string name) {
  due_scene = std::move(name);
}

void Scenes::LoadNow(const std::string& name) {
  const auto plan = Assets::Load<NodePlan>("Scenes/" + name);
  if (!plan) return;
  InstantiateInto(Tree::ReplaceScene(name), plan);
  OnLoaded().Raise(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.Name = std::move(name)});
  Routines::Start(RunLoad(load));
  return load;
}

const std::string& Scenes::CurrentName() {
  return Current().Name();
}

Event<std::string>& Scenes::OnLoaded() {
  static Event<std::string> event;
  return event;
}

Node& Scenes::Current() {
  return Tree::Scene();
}

Node& Scenes::World() {
  return Tree::World();
}

void Scenes::KeepAcrossLoads(Node& node) {
  node.SetParent(Tree::Kept());
}

int Scenes::NodeCount() {
  return CountBelow(World());
}

}  // namespace Pellmar::Engine
