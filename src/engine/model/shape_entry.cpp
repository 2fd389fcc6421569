/*
 * Turns the data of a model's parts into `ShapeEntry` values for later tessellation. `ReadParts`
 * gives each item of the list to a `PartReader`, whose `Read` looks for a shape first and falls
 * back to a group, which reads its own items by the same route one level deeper. Placements,
 * paints and layers are then read from the same map. Bad input ends in `Data::Fail`, including the
 * errors that path parsing throws.
 */
#include "engine/model/shape_entry.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/model/model.h"

namespace Pellmar::Engine::Modelling {
namespace {

// Bounds the recursion through `ReadGroup`, so a model that uses itself ends in an error and not
// in endless reading. Top parts have depth 0, so groups may nest eight deep.
constexpr int DeepestGroup = 8;

Mat4 Moved(Vec3 offset) {
  return glm::translate(Mat4(1), offset);
}
Mat4 Scaled(Vec3 scale) {
  return glm::scale(Mat4(1), scale);
}
Mat4 Turned(Vec3 degrees) {
  return glm::mat4_cast(FromEuler(degrees));
}

// The result indexes a vector: x is 0, y is 1, z is 2.
int AxisOf(char letter, const Data& where) {
  if (letter < 'x' || letter > 'z') where.Fail("an axis is x, y or z");
  return letter - 'x';
}

/// Replaces the placements by `count` copies of them, each moved by `step(index)`.
void Repeat(std::vector<Mat4>& placements, int count, const std::function<Mat4(float)>& step) {
  std::vector<Mat4> copies;
  for (int i = 0; i < count; ++i) {
    // The step multiplies from the left, so it acts after the placement, in the space around the
    // part. All copies for one index come before those for the next, an order that matters because
    // paints are given to copies in turn. A count of 0 leaves no placement.
    for (const Mat4& placement : placements) copies.push_back(step(static_cast<float>(i)) * placement);
  }
  placements = std::move(copies);
}

/// A count for a whole turn, or a count and the angle between copies.
void RepeatRound(std::vector<Mat4>& placements, const Data* data, Vec3 axis) {
  if (data == nullptr) return;
  const int count = (data->IsList() ? (*data)[0] : *data).AsInt();
  // The number 6 gives copies at 0, 60, up to 300 degrees; the list [3, 20] gives 0, 20 and 40.
  const float angle = data->IsList() ? (*data)[1].AsFloat() : 360 / data->AsFloat();
  Repeat(placements, count, [&](float i) { return Turned(axis * angle * i); });
}

/// Spreads copies evenly over the directions between two latitudes, as the seeds of a sunflower are.
void Scatter(std::vector<Mat4>& placements, const Data& data) {
  constexpr float GoldenAngle = 137.508F;
  // Equal steps in height cut a sphere into bands of equal area, while equal steps in latitude
  // would crowd the poles. Four copies from -90 to 90 get heights -0.75, -0.25, 0.25 and 0.75, so
  // latitudes of about -48.6, -14.5, 14.5 and 48.6. The half added to the index centres each copy
  // in its band.
  const Vec2 heights = glm::sin(glm::radians(Vec2(data[1].AsFloat(), data[2].AsFloat())));
  Repeat(placements, data[0].AsInt(), [&](float i) {
    const float latitude = std::asin(Lerp(heights.x, heights.y, (i + 0.5F) / data[0].AsFloat()));
    return Turned({glm::degrees(latitude), i * GoldenAngle, 0});
  });
}

std::vector<Mat4> ReadPlacements(const Data& data) {
  // A ball's radii join the scale here because its profile is a unit semicircle.
  const Vec3 scale = data.Get("scale", Vec3(1)) * data.Get("ball", Vec3(1));
  // A size of 0 would give a matrix without an inverse, which normals need. Negative sizes pass.
  if (scale.x * scale.y * scale.z == 0) data.Fail("a part cannot have a size of 0");
  // The order of the steps below decides the result. Scattering comes before the offset, so copies
  // turn about the part's own origin; fan, mirror and around come after it, so the offset becomes
  // their distance from the centre. Counts multiply: a row of 3, one mirror axis and 4 around give
  // 24 placements.
  std::vector<Mat4> placements{Turned(data.Get("rot", Vec3(0))) * Scaled(scale)};
  if (const Data* scatter = data.Find("scatter")) Scatter(placements, *scatter);
  for (Mat4& placement : placements) placement = Moved(data.Get("at", Vec3(0))) * placement;
  if (const Data* row = data.Find("row")) {
    const Vec3 step((*row)[1].AsFloat(), (*row)[2].AsFloat(), (*row)[3].AsFloat());
    Repeat(placements, (*row)[0].AsInt(), [&](float i) { return Moved(step * i); });
  }
  RepeatRound(placements, data.Find("fan"), Direction::Forward);
  for (const char letter : data.Get<std::string>("mirror", "")) {
    Vec3 flip(1);
    flip[AxisOf(letter, data)] = -1;
    // Index 0 keeps the original, so every letter doubles the copies: "xz" gives the part, its two
    // reflections and the reflection of both.
    Repeat(placements, 2, [&](float i) { return i == 0 ? Mat4(1) : Scaled(flip); });
  }
  RepeatRound(placements, data.Find("around"), Direction::Up);
  return placements;
}

Path Rectangle(Vec2 size, float round) {
  const Vec2 half = size / 2.0F;
  return Path::Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, round, true);
}

/// Reads the map of one part, checking every paint that it names.
class PartReader {
 public:
  PartReader(const Data& data, const Palette& palette) : data_(data), palette_(palette) {}

  ShapeEntry Read(int depth) const {
    // Keys that the other methods look up belong in this list, so one added there has to be added
    // here too.
    data_.ExpectKeys({"lathe", "ball",   "cylinder", "cone",  "torus",  "extrude", "box",    "pillow",
                      "tube",  "decal",  "dot",      "patch", "line",   "group",   "use",    "round",
                      "fold",  "loop",   "depth",    "bevel", "edge",   "sides",   "arc",    "stripes",
                      "ribs",  "radius", "ends",     "paint", "gloss",  "bands",   "fade",   "at",
                      "rot",   "scale",  "row",      "fan",   "around", "mirror",  "scatter"});
    ShapeEntry part;
    part.Form = ReadShape();
    if (!part.Form) part.Group = ReadGroup(depth);
    part.Placements = ReadPlacements(data_);
    part.Paints = ReadPaints("paint");
    part.Gloss = data_.Get("gloss", part.Gloss);
    part.Bands = ReadLayering("bands");
    part.Fade = ReadLayering("fade");
    // The key itself is tested because a missing fade also has no stops, and that is allowed.
    if (data_.Find("fade") != nullptr && part.Fade.Stops.size() != 2) data_.Fail("a fade has two stops");
    return part;
  }

 private:
  // The order of the tests decides when a map names several shapes. An empty result sends `Read`
  // on to the group.
  std::optional<Shape> ReadShape() const {
    if (auto profile = ReadProfile()) return ReadLathe(std::move(*profile));
    if (auto decal = ReadDecal()) return std::move(*decal);
    if (Has("tube")) return Tube{ReadPath("tube", false), data_.Get("sides", 0), ReadEnds()};
    if (Has("pillow")) return Pillow{ReadPath("pillow", true), ReadLength("depth")};
    if (Has("extrude")) {
      return Extrusion{ReadPath("extrude", true), ReadLength("depth"), data_.Get("bevel", 0.0F),
                       Checked(data_.Get<std::string>("edge", ""))};
    }
    if (!Has("box")) return std::nullopt;
    // A bevel as wide as the rounding would pinch the corners of the faces to nothing.
    constexpr float BevelShare = 0.8F;
    const auto size = data_["box"].As<Vec3>();
    // Width and height go to the outline and z to the depth. A rounding of 0.1 gives a bevel of
    // 0.08.
    return Extrusion{Rectangle(Vec2(size), Round()), size.z, Round() * BevelShare, {}};
  }

  std::optional<Path> ReadProfile() const {
    if (Has("lathe")) return ReadPath("lathe", false);
    if (Has("ball")) return Path::Semicircle();
    // The circle lies beside the axis: [2, 0.5] spans x from 1.5 to 2.5.
    if (Has("torus")) return Path::Ellipse({data_["torus"][0].AsFloat(), 0}, Vec2(data_["torus"][1].AsFloat()));
    if (Has("cone")) {
      const auto size = data_["cone"].As<Vec2>();
      // A cone stands on y = 0, whereas a cylinder is centred on it. Both profiles stay open
      // because they start and end on the axis, where the turning closes them.
      return Path::Polygon({{0, 0}, {size.x, 0}, {0, size.y}}, Round(), false);
    }
    if (!Has("cylinder")) return std::nullopt;
    const Vec2 rim = data_["cylinder"].As<Vec2>() * Vec2(1, 0.5F);
    return Path::Polygon({{0, -rim.y}, {rim.x, -rim.y}, rim, {0, rim.y}}, Round(), false);
  }

  Lathe ReadLathe(Path profile) const {
    const Vec2 ribs = data_.Get("ribs", Vec2(0));
    return {std::move(profile),    data_.Get("sides", 0),    data_.Get("arc", 360.0F),
            ReadPaints("stripes"), static_cast<int>(ribs.x), ribs.y};
  }

  std::optional<Decal> ReadDecal() const {
    if (Has("decal")) return Decal{ReadPath("decal", true)};
    if (Has("dot")) return Decal{Path::Ellipse({0, 0}, data_["dot"].As<Vec2>())};
    if (Has("patch")) return Decal{Rectangle(data_["patch"].As<Vec2>(), Round())};
    if (Has("line")) return Decal{ReadPath("line", false), false};
    return std::nullopt;
  }

  std::vector<ShapeEntry> ReadGroup(int depth) const {
    if (depth >= DeepestGroup) data_.Fail("the groups are nested too deeply");
    if (!Has("group") && !Has("use")) data_.Fail("the part names no shape");
    // Declared outside the branch because the nested readers refer to its items until the loop is
    // done.
    Data used;
    if (Has("use")) {
      const AssetFile* file = Assets::Find(data_["use"].AsString(), Model::Extension);
      if (file == nullptr) data_.Fail(fmt::format("there is no model {}", data_["use"].AsString()));
      used = file->Yaml();
    }
    std::vector<ShapeEntry> group;
    for (const Data& item : (Has("use") ? used["parts"] : data_["group"]).Items()) {
      group.push_back(PartReader(item, palette_).Read(depth + 1));
    }
    return group;
  }

  Path ReadPath(std::string_view key, bool closed) const {
    // Parsing knows nothing of the data, so its exception is caught and reported against this
    // part.
    Path path;
    try {
      path = Path::Parse(data_[key].AsString(), data_.Get("radius", 0.0F));
    } catch (const std::invalid_argument& error) {
      data_.Fail(error.what());
    }
    path.Closed = closed || data_.Get("loop", false);
    // Without the key the path stays a smooth curve; even a `round` of 0 makes it a polygon.
    path.Round = data_.Get("round", path.Round);
    if (const Data* fold = data_.Find("fold")) fold->IsNumber() ? path.Revolve(fold->AsInt()) : path.Reflect();
    for (const Knot& knot : path.Knots) Checked(knot.Paint);
    // Equal neighbours would leave a stretch without a direction. The test follows the folding, so
    // it covers the added knots too. Points that differ just in radius count as different.
    if (std::ranges::adjacent_find(path.Knots, {}, &Knot::Point) != path.Knots.end()) data_.Fail("a point is repeated");
    return path;
  }

  Tube::EndKind ReadEnds() const {
    const auto ends = data_.Get<std::string>("ends", "round");
    if (ends == "flat") return Tube::EndKind::Flat;
    if (ends == "open") return Tube::EndKind::Open;
    if (ends != "round") data_.Fail("ends are round, flat or open");
    return Tube::EndKind::Round;
  }

  std::vector<std::string> ReadPaints(std::string_view key) const {
    const Data* data = data_.Find(key);
    if (data == nullptr) return {};
    auto paints = data->IsList() ? data->As<std::vector<std::string>>() : std::vector{data->AsString()};
    for (const std::string& paint : paints) Checked(paint);
    return paints;
  }

  /// An axis, then pairs of level and paint: "y -.2 white .2 main".
  Layering ReadLayering(std::string_view key) const {
    if (!Has(key)) return {};
    std::istringstream words(data_[key].AsString());
    // Stays 0 when the text is empty, which `AxisOf` then refuses.
    char axis = 0;
    words >> axis;
    Layering layering{AxisOf(axis, data_), {}};
    // Skipping spaces first keeps a trailing one from starting another stop. "y -.2 white .2 main"
    // gives axis 1 and the stops -0.2 white and 0.2 main.
    while (!(words >> std::ws).eof()) {
      Layering::Stop& stop = layering.Stops.emplace_back();
      if (!(words >> stop.Level >> stop.Paint)) data_.Fail("expected an axis, then pairs of level and paint");
      Checked(stop.Paint);
    }
    return layering;
  }

  // Builders divide by lengths read here, as a pillow does by half its depth.
  float ReadLength(std::string_view key) const {
    if (data_[key].AsFloat() <= 0) data_.Fail(fmt::format("{} must be above 0", key));
    return data_[key].AsFloat();
  }

  // Hands the name back so that a check can wrap the value where it is read. The empty name
  // passes, as it stands for the part's own paint.
  std::string Checked(std::string paint) const {
    if (!paint.empty()) palette_.Resolve(paint, data_);
    return paint;
  }

  bool Has(std::string_view key) const { return data_.Find(key) != nullptr; }
  float Round() const { return data_.Get("round", 0.0F); }

  // Both are references, so they must outlive the reader, which lives for a single expression.
  const Data& data_;
  const Palette& palette_;
};

}  // namespace

std::vector<ShapeEntry> ReadParts(const Data& list, const Palette& palette) {
  std::vector<ShapeEntry> parts;
  for (const Data& item : list.Items()) parts.push_back(PartReader(item, palette).Read(0));
  return parts;
}

}  // namespace Pellmar::Engine::Modelling
