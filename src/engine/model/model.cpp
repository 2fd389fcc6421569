#include "engine/model/model.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <mutex>

#include "engine/core/assets.h"
#include "engine/model/assembly.h"

namespace Pellmar::Engine {
namespace {

using Modelling::Paint;
using Modelling::Palette;
using Modelling::Surface;

constexpr int DefaultTriangles = 800;

/// Joins the surfaces into one painted mesh, without the vertices that no triangle uses.
MeshData Merge(const std::vector<Surface>& surfaces, const Palette& palette, const Data& where) {
  std::map<std::string_view, Paint> paints;
  const auto paint_of = [&](std::string_view name) {
    if (!paints.contains(name)) paints[name] = palette.Resolve(name, where);
    return paints[name];
  };
  MeshData mesh;
  for (const Surface& surface : surfaces) {
    std::vector<std::optional<uint32_t>> merged(surface.Vertices.size());
    for (const auto& triangle : surface.Triangles) {
      for (const uint32_t index : triangle) {
        if (!merged[index]) {
          const Surface::Vertex& vertex = surface.Vertices[index];
          Paint paint = paint_of(vertex.Paint);
          if (vertex.Fade > 0) paint.Tint = glm::mix(paint.Tint, paint_of(vertex.FadePaint).Tint, vertex.Fade);
          merged[index] = static_cast<uint32_t>(mesh.Vertices.size());
          mesh.Vertices.push_back(
              {vertex.Position, vertex.Normal, paint.Tint, vertex.Gloss < 0 ? paint.Gloss : vertex.Gloss});
        }
        mesh.Indices.push_back(*merged[index]);
      }
    }
  }
  return mesh;
}

Bounds BoundsOf(const MeshData& mesh) {
  if (mesh.Vertices.empty()) return {};
  Bounds bounds{mesh.Vertices.front().Position, mesh.Vertices.front().Position};
  for (const MeshVertex& vertex : mesh.Vertices) bounds.Include(vertex.Position);
  return bounds;
}

/// Scales the mesh so that the longest side of its bounds is `size`, turns it, and centres it.
void Normalise(MeshData& mesh, float size, Quat rotation) {
  const Vec3 extent = BoundsOf(mesh).Size();
  const float scale = size / std::max({extent.x, extent.y, extent.z});
  for (MeshVertex& vertex : mesh.Vertices) {
    vertex.Position = rotation * vertex.Position * scale;
    vertex.Normal = rotation * vertex.Normal;
  }
  const Vec3 centre = BoundsOf(mesh).Center();
  for (MeshVertex& vertex : mesh.Vertices) vertex.Position -= centre;
}

/// Lays an upright model on its back, so that a camera above sees it turned, tilted forward and rolled.
Quat ViewRotation(Vec3 view) {
  return AngleAxis(90, Direction::Right) * AngleAxis(view.z, Direction::Forward) *
         AngleAxis(-view.x, Direction::Right) * AngleAxis(view.y, Direction::Up);
}

/// Picks vertices one by one, each time the one that reaches furthest beyond those already picked.
std::vector<Vec3> HullOf(const MeshData& mesh) {
  constexpr int Probes = 160;
  constexpr float GoldenAngle = 2.39996F;
  constexpr float CloseEnough = 0.01F;
  struct Probe {
    Vec3 Way;
    Vec3 Furthest;
    float Gap;
  };
  if (mesh.Vertices.empty()) return {};
  std::vector<Probe> probes;
  for (int i = 0; i < Probes; ++i) {
    const float y = 1 - (2 * static_cast<float>(i) + 1) / Probes;
    const float angle = GoldenAngle * static_cast<float>(i);
    const Vec3 way(std::sqrt(1 - y * y) * std::cos(angle), y, std::sqrt(1 - y * y) * std::sin(angle));
    const auto reach = [&](const MeshVertex& vertex) { return glm::dot(vertex.Position, way); };
    probes.push_back({way, std::ranges::max(mesh.Vertices, {}, reach).Position, INFINITY});
  }
  std::vector<Vec3> hull;
  while (hull.size() < Model::MaxHullPoints) {
    const Probe worst = std::ranges::max(probes, {}, &Probe::Gap);
    if (worst.Gap < CloseEnough) break;
    hull.push_back(worst.Furthest);
    for (Probe& probe : probes) probe.Gap = std::min(probe.Gap, glm::dot(probe.Furthest - worst.Furthest, probe.Way));
  }
  return hull;
}

Data Checked(Data description) {
  description.ExpectKeys({"size", "view", "triangles", "paints", "parts"});
  return description;
}

/// A description with its parts read. Reading looks up other assets, and so stays on the main thread; what is read
/// can be built on any.
struct Reading {
  Data Description;
  Palette Paints;
  std::vector<Modelling::ShapeEntry> Parts;

  explicit Reading(Data description)
      : Description(Checked(std::move(description))),
        Paints(Description.Get("paints", Data::Map())),
        Parts(ReadParts(Description["parts"], Paints)) {}

  Model Build() const {
    MeshData mesh = Merge(Assemble(Parts, Description.Get("triangles", DefaultTriangles)), Paints, Description);
    const Data* view = Description.Find("view");
    if (view != nullptr || Description.Find("size") != nullptr) {
      Normalise(mesh, Description["size"].AsFloat(), view != nullptr ? ViewRotation(view->As<Vec3>()) : NoRotation);
    }
    return Model(std::move(mesh));
  }
};

/// "Models/Teapot.red" is the file "Models/Teapot" with red in its slot `main`. Null when there is no such file.
std::optional<Data> VariantDescription(std::string_view path) {
  const size_t dot = path.rfind('.');
  const AssetFile* file = dot == std::string_view::npos ? nullptr : Assets::Find(path.substr(0, dot), Model::Extension);
  if (file == nullptr) return std::nullopt;
  Data description = file->Yaml();
  description.Merge(Data::Map({{"paints", Data::Map({{"main", Data(path.substr(dot + 1)).At(description)}})}}));
  return description;
}

/// Models that `Prepare` was asked for, built in turn by a few threads so that they leave the frame its share of the
/// processor. Those not started yet wait in `Waiting`, in the order asked for.
struct Workshop {
  /// The frame's own thread and software GL's take the other cores.
  static constexpr int Builders = 2;

  struct Order {
    std::string Path;
    std::shared_ptr<const Reading> Read;
    std::promise<std::shared_ptr<Model>> Built;
  };

  std::mutex Lock;
  std::deque<Order> Waiting;
  int Working = 0;
  std::vector<std::future<void>> Threads;
  std::map<std::string, std::future<std::shared_ptr<Model>>, std::less<>> Ready;

  void Work() {
    std::unique_lock lock(Lock);
    while (!Waiting.empty()) {
      Order order = std::move(Waiting.front());
      Waiting.pop_front();
      lock.unlock();
      try {
        order.Built.set_value(std::make_shared<Model>(order.Read->Build()));
      } catch (...) {
        order.Built.set_exception(std::current_exception());
      }
      lock.lock();
    }
    --Working;
  }
};

Workshop& TheWorkshop() {
  static Workshop workshop;
  return workshop;
}

/// The model that `Prepare` built, waiting for it if need be, or built now if no thread has started it; null when it
/// was not prepared.
std::shared_ptr<Model> TakePrepared(std::string_view path) {
  Workshop& shop = TheWorkshop();
  const auto found = shop.Ready.find(path);
  if (found == shop.Ready.end()) return nullptr;
  std::future<std::shared_ptr<Model>> built = std::move(found->second);
  shop.Ready.erase(found);
  std::unique_lock lock(shop.Lock);
  const auto waiting = std::ranges::find(shop.Waiting, path, &Workshop::Order::Path);
  if (waiting == shop.Waiting.end()) {
    lock.unlock();
    return built.get();
  }
  const std::shared_ptr<const Reading> reading = waiting->Read;
  shop.Waiting.erase(waiting);
  lock.unlock();
  return std::make_shared<Model>(reading->Build());
}

}  // namespace

PELLMAR_ASSET_KIND(Model)

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
  if (std::shared_ptr<Model> prepared = TakePrepared(file.Path)) return prepared;
  return std::make_shared<Model>(FromDescription(file.Yaml()));
}

std::shared_ptr<Model> Model::Generate(std::string_view path) {
  if (std::shared_ptr<Model> prepared = TakePrepared(path)) return prepared;
  const std::optional<Data> description = VariantDescription(path);
  return description ? std::make_shared<Model>(FromDescription(*description)) : nullptr;
}

Model Model::FromDescription(const Data& description) {
  return Reading(description).Build();
}

void Model::Prepare(std::string_view path) {
  Workshop& shop = TheWorkshop();
  if (shop.Ready.contains(path) || Assets::IsHeld(path, Extension)) return;
  std::shared_ptr<const Reading> reading;
  try {
    const AssetFile* file = Assets::Find(path, Extension);
    std::optional<Data> description = file != nullptr ? std::optional(file->Yaml()) : VariantDescription(path);
    if (!description) return;
    reading = std::make_shared<const Reading>(std::move(*description));
  } catch (const DataError&) {
    return;
  }
  Workshop::Order order{std::string(path), std::move(reading), {}};
  shop.Ready.emplace(path, order.Built.get_future());
  const std::scoped_lock lock(shop.Lock);
  shop.Waiting.push_back(std::move(order));
  if (shop.Working == Workshop::Builders) return;
  ++shop.Working;
  std::erase_if(shop.Threads, [](const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  shop.Threads.push_back(std::async(std::launch::async, [&shop] { shop.Work(); }));
}

void Model::ForgetPrepared() {
  Workshop& shop = TheWorkshop();
  {
    const std::scoped_lock lock(shop.Lock);
    shop.Waiting.clear();
  }
  shop.Ready.clear();
  shop.Threads.clear();
}

Model::Model(MeshData mesh) : mesh_(std::move(mesh)), bounds_(BoundsOf(mesh_)), hull_(HullOf(mesh_)) {}

}  // namespace Pellmar::Engine
