/*
 * Checks models built from YAML descriptions by measuring the mesh that comes out: its volume,
 * bounds, triangle count, tints and normals. Build parses text under a fixed file name, which the
 * test of mistakes relies on to match the reported place. The last test compares a model prepared
 * ahead with one built directly.
 */
#include "engine/model/model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/data.h"

namespace Pellmar::Engine {
namespace {

Model Build(const std::string& yaml) {
  return Model::FromDescription(Data::ParseYaml(yaml, "test.model.yaml"));
}

/// Positive only when the surface is wound outward, and right only when it is closed.
float Volume(const MeshData& mesh) {
  // Adds up signed tetrahedra from the origin to each triangle. Those facing away from it count as
  // positive, so on a closed mesh the parts outside cancel, wherever the origin lies.
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const auto at = [&](size_t corner) { return mesh.Vertices[mesh.Indices[i + corner]].Position; };
    volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
  }
  return volume;
}

TEST(Model, EveryShapeEnclosesItsVolumeFacingOutward) {
  // The wanted values come from the usual formulas: the L-shape has area 3 and depth 2, giving 6,
  // and the tube is a cylinder of radius .5 along a line of length sqrt(8). The mirrored unit box
  // becomes 2, and around doubles them to 4.
  const std::pair<std::string, float> cases[] = {
      {"ball: [1, .5, 2]", 4 * Pi / 3},
      {"box: [1, 2, 3]", 6},
      {"box: [2, 2, 2], round: .1", 7.95F},
      {"cylinder: [1, 2]", 2 * Pi},
      {"cone: [1, 3]", Pi},
      {"torus: [1, .5]", Pi * Pi / 2},
      {"lathe: '0,2 1,2 1,0 0,0', round: 0", 2 * Pi},
      {"extrude: '0,0 0,2 1,2 1,1 2,1 2,0', round: 0, depth: 2", 6},
      {"pillow: '1,0 .707,.707', fold: 4, depth: 2", 4 * Pi / 3},
      {"tube: '0,0 0,1,1 0,2,2', radius: .5, ends: flat", Pi / 4 * std::sqrt(8.0F)},
      {"box: 1, at: [2, 0, 0], mirror: x, around: [2, 90]", 4},
  };
  for (const auto& [part, volume] : cases) {
    EXPECT_NEAR(Volume(Build("parts: [{" + part + "}]").Mesh()), volume, volume * 0.06F) << part;
  }
}

TEST(Model, KeepsToItsSizeBudgetAndHull) {
  // The ball is 6 x 2 x 2, so it is scaled by a third to make its longest side 2, and its offset
  // is centred away.
  const Model model = Build("{size: 2, triangles: 300, parts: [{ball: [3, 1, 1], at: [5, 5, 5]}]}");
  EXPECT_FLOAT_EQ(model.LocalBounds().Size().x, 2);
  EXPECT_NEAR(glm::length(model.LocalBounds().Center()), 0, 1e-5);
  EXPECT_LE(model.Mesh().TriangleCount(), 300);
  EXPECT_GT(model.Mesh().TriangleCount(), 150);
  EXPECT_LE(model.Hull().size(), Model::MaxHullPoints);
  Bounds hull;
  for (const Vec3& point : model.Hull()) hull.Include(point);
  EXPECT_LT(glm::distance(hull.Size(), model.LocalBounds().Size()), 0.12F);
  EXPECT_EQ(Build("parts: [{box: 1}]").Hull().size(), 8U);
}

TEST(Model, AViewShowsTheFrontToACameraAbove) {
  const Model model =
      Build("{size: 4, view: [0, 0, 0], parts: [{box: [2, 4, 1]}, {dot: .2, at: [0, 1, 0], paint: '#000'}]}");
  const auto dot = std::ranges::find(model.Mesh().Vertices, Vec3(0), &MeshVertex::Tint);
  ASSERT_NE(dot, model.Mesh().Vertices.end());
  // The box's front now faces up: half its depth gives y 0.5, and what was 1 up lies at z 1. The
  // wider tolerance covers the dot's own .2.
  EXPECT_NEAR(dot->Normal.y, 1, 1e-4);
  EXPECT_NEAR(dot->Position.y, 0.5, 0.02);
  EXPECT_NEAR(dot->Position.z, 1, 0.21);
}

TEST(Model, BandsCutSharplyAndBuriedPartsCostNothing) {
  const Model model = Build(R"(
paints: {main: "#F00", top: "#00F"}
parts:
  - {ball: 1, bands: "y .3 top"}
  - {ball: .5, paint: "#0F0"}
)");
  // The small ball lies wholly inside the large one, so a green vertex fails here, as would a
  // triangle reaching across the band's edge.
  for (const MeshVertex& vertex : model.Mesh().Vertices) {
    EXPECT_TRUE(vertex.Tint == Vec3(1, 0, 0) ? vertex.Position.y < 0.301F
                                             : vertex.Tint == Vec3(0, 0, 1) && vertex.Position.y > 0.299F);
  }
}

TEST(Model, AMistakeNamesItsLine) {
  for (const std::string part : {"bal: 1", "at: 1", "ball: 1, paint: nosuch", "lathe: '0,0 1,x'", "lathe: '0,0 0,0'",
                                 "pillow: '0,0 1,0 1,1', depth: 0", "ball: 1, mirror: w", "ball: 1, bands: 'y 1'"}) {
    try {
      Build("parts:\n  - {ball: 1}\n  - {" + part + "}");
      ADD_FAILURE() << part;
    } catch (const DataError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("test.model.yaml:3")) << error.what();
    }
  }
}

TEST(Model, APreparedModelIsTheOneThatLoadingWouldBuild) {
  for (const std::string path : {"Models/Tom/Burger", "Models/Tom/Car.red"}) {
    Model::Prepare(path);
    const std::shared_ptr<Model> prepared = Assets::Load<Model>(path);
    const AssetFile* file = Assets::Find(path, Model::Extension);
    const std::shared_ptr<Model> built = file != nullptr ? Model::Load(*file) : Model::Generate(path);
    ASSERT_TRUE(prepared && built) << path;
    EXPECT_NE(prepared, built) << path;
    ASSERT_EQ(prepared->Mesh().Vertices.size(), built->Mesh().Vertices.size()) << path;
    EXPECT_EQ(prepared->Mesh().Indices, built->Mesh().Indices) << path;
    // Compared exactly, so building a model must give the same floats each time.
    for (std::size_t i = 0; i < built->Mesh().Vertices.size(); ++i) {
      const MeshVertex &a = prepared->Mesh().Vertices[i], &b = built->Mesh().Vertices[i];
      ASSERT_TRUE(a.Position == b.Position && a.Normal == b.Normal && a.Tint == b.Tint && a.Gloss == b.Gloss) << path;
    }
    EXPECT_EQ(prepared->Hull(), built->Hull()) << path;
  }
}

}  // namespace
}  // namespace Pellmar::Engine
