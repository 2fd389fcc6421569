#include "engine/model/model.h"

#include <algorithm>
#include <cmath>
#include <map>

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

}  // namespace

PELLMAR_ASSET_KIND(Model)

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
  return std::make_shared<Model>(FromDescription(file.Yaml()));
}

std::shared_ptr<Model> Model::Generate(std::string_view path) {
  const size_t dot = path.rfind('.');
  const AssetFile* file = dot == std::string_view::npos ? nullptr : Assets::Find(path.substr(0, dot), Extension);
  if (file == nullptr) return nullptr;
  Data description = file->Yaml();
  description.Merge(Data::Map({{"paints", Data::Map({{"main", Data(path.substr(dot + 1)).At(description)}})}}));
  return std::make_shared<Model>(FromDescription(description));
}

Model Model::FromDescription(const Data& description) {
  description.ExpectKeys({"size", "view", "triangles", "paints", "parts"});
  const Palette palette(description.Get("paints", Data::Map()));
  const std::vector<Modelling::ShapeEntry> parts = ReadParts(description["parts"], palette);
  MeshData mesh = Merge(Assemble(parts, description.Get("triangles", DefaultTriangles)), palette, description);
  const Data* view = description.Find("view");
  if (view != nullptr || description.Find("size") != nullptr) {
    Normalise(mesh, description["size"].AsFloat(), view != nullptr ? ViewRotation(view->As<Vec3>()) : NoRotation);
  }
  return Model(std::move(mesh));
}

Model::Model(MeshData mesh) : mesh_(std::move(mesh)), bounds_(BoundsOf(mesh_)), hull_(HullOf(mesh_)) {}

}  // namespace Pellmar::Engine
