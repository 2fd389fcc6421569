#include "engine/core/scenes.h"

#include <filesystem>

#include "engine/core/frame.h"
#include "engine/core/read_ahead.h"
#include "engine/core/template.h"
#include "engine/core/tree.h"

namespace Pellmar::Engine {
namespace {

/// A fixed number, so that a launch takes the same frames on every machine.
constexpr std::size_t ReadAheadFrames = 20;

std::optional<std::string> due_scene;
/// The templates in the order they are read ahead, and how many of them have been read.
std::vector<std::string> plan_paths;
std::size_t plans_read = 0;

void LoadDueScene() {
  if (due_scene) Scenes::LoadNow(*std::exchange(due_scene, std::nullopt));
}

/// Reads the next share of the templates, and answers the share read so far.
float ReadSomePlans() {
  if (plans_read == 0) plan_paths = Assets::List("", NodePlan::Extension);
  if (plan_paths.empty()) return 1;
  const std::size_t end =
      std::min(plan_paths.size(), plans_read + (plan_paths.size() + ReadAheadFrames - 1) / ReadAheadFrames);
  while (plans_read < end) Assets::TryLoad<NodePlan>(plan_paths[plans_read++]);
  return static_cast<float>(plans_read) / static_cast<float>(plan_paths.size());
}

Routine RunReadAhead() {
  while (ReadSomePlans() < 1) co_await NextFrame();
}

Routine RunLoad(std::shared_ptr<SceneLoad> load) {
  do {
    co_await NextFrame();
    load->Progress = SceneLoad::HeldProgress * ReadSomePlans();
  } while (load->Progress < SceneLoad::HeldProgress);
  // Looked at by the end of each frame too, so that a load released there takes that frame's own scene change.
  while (load->Held) co_await EndOfFrame();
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
const FrameHook ResetHook(Phase::Reset, [] {
  due_scene.reset();
  plan_paths.clear();
  plans_read = 0;
});

}  // namespace

void Scenes::Load(std::string name) {
  due_scene = std::move(name);
}

void Scenes::LoadNow(const std::string& name) {
  const std::string path = fmt::format("{}/{}", NodePlan::ScenesFolder, name);
  // A scene that is missing would hold the game where it stands. One that cannot be read stops it as it is read.
  if (Assets::Find(path, NodePlan::Extension) == nullptr)
    throw DamagedFile(path, NodePlan::Extension, "there is no such scene");
  const auto plan = Assets::Load<NodePlan>(path);
  if (!plan) return;
  InstantiateInto(Tree::ReplaceScene(name), plan);
  OnLoaded().Raise(name);
}

void Scenes::ReadAhead() {
  Routines::Start(RunReadAhead());
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.Name = std::move(name)});
  Routines::Start(RunLoad(load));
  return load;
}

void Scenes::CheckFirst(const std::string& name) {
  if (Assets::Find(fmt::format("{}/{}", NodePlan::ScenesFolder, name), NodePlan::Extension) != nullptr) return;
  if (!std::filesystem::is_directory(fmt::format("{}/{}", Assets::DefaultRoot(), NodePlan::ScenesFolder)))
    throw std::runtime_error(fmt::format("The game's files are missing from {}", Assets::DefaultRoot()));
  std::vector<std::string> names;
  for (const std::string& scene : Assets::List(NodePlan::ScenesFolder, NodePlan::Extension))
    names.push_back(scene.substr(scene.rfind('/') + 1));
  throw std::runtime_error(
      fmt::format("The game has no scene {}; --scene takes one of {}.", name, fmt::join(names, ", ")));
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
