/*
 * Turns knots, parsed from text or built as outlines, into a short list of stations with point,
 * tangent and paint. The radius travels as the fourth coordinate of a point, so it is curved and
 * thinned along with the position. Flatten takes a polygon with rounded corners when Round is set
 * and a spline otherwise. Both give runs, which break where paint or direction may jump, and Thin
 * then keeps the stations that the tolerance calls for.
 */
#include "engine/model/path.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <stdexcept>

namespace Pellmar::Engine::Modelling {
namespace {

constexpr float Tiny = 1e-5F;
constexpr int SamplesPerSpan = 6;

/// Densely sampled stations of one paint and without a corner.
using Run = std::vector<Station>;

bool IsPoint(std::string_view word) {
  return word.find(',') != std::string_view::npos;
}

Knot ParseKnot(std::string_view word, float& radius) {
  Knot knot;
  const char* at = word.data();
  const char* end = at + word.size();
  const auto accept = [&](char mark) {
    if (at == end || *at != mark) return false;
    ++at;
    return true;
  };
  const auto number = [&] {
    float value = 0;
    const auto result = std::from_chars(at, end, value);
    if (result.ec != std::errc()) throw std::invalid_argument("'" + std::string(word) + "' is not a point");
    at = result.ptr;
    return value;
  };
  int axis = 0;
  do {
    knot.Point[axis++] = number();
  } while (axis < 3 && accept(','));
  if (accept('@')) radius = number();
  knot.Point.w = radius;
  knot.Corner = accept('!');
  if (at != end) throw std::invalid_argument("'" + std::string(word) + "' is not a point");
  return knot;
}

// Gives zero for a vector too short to have a direction, as between coinciding knots, where
// dividing would give no usable number.
Vec4 Unit(Vec4 vector) {
  const float length = glm::length(vector);
  return length > Tiny ? vector / length : Vec4(0);
}

// A closed path wraps, so -1 of 8 knots is knot 7. An open one clamps, so the neighbour beyond an
// end is the end itself and the step to it is zero.
const Knot& KnotAt(const Path& path, int index) {
  const int count = static_cast<int>(path.Knots.size());
  return path.Knots[path.Closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

int SpanCount(const Path& path) {
  return static_cast<int>(path.Knots.size()) - (path.Closed ? 0 : 1);
}

bool IsEnd(const Path& path, int index) {
  return !path.Closed && (index == 0 || index == SpanCount(path));
}

/// The curve's direction at a knot, or nothing where it has a corner or an end.
std::optional<Vec4> TangentAt(const Path& path, int index) {
  const Knot& knot = KnotAt(path, index);
  if (knot.Corner) return std::nullopt;
  const Vec4 in = Unit(knot.Point - KnotAt(path, index - 1).Point);
  const Vec4 out = Unit(KnotAt(path, index + 1).Point - knot.Point);
  if (!IsEnd(path, index)) return Unit(in + out);
  // A lathe's profile meets the axis squarely, so that its poles are smooth.
  const bool on_axis = knot.Point.x == 0 && knot.Point.z == 0 && knot.Point.w == 0 && (in + out).x != 0;
  // On a semicircle from 0,-1 to 0,1 through 1,0 this gives +x at the start and -x at the end.
  if (on_axis) return Vec4(std::copysign(1.0F, (in + out).x), 0, 0, 0);
  return std::nullopt;
}

void SampleBezier(Run& run, Vec4 a, Vec4 b, Vec4 c, Vec4 d, std::string_view paint) {
  // Later spans skip t = 0, because the previous span has already put that point into the run.
  for (int i = run.empty() ? 0 : 1; i <= SamplesPerSpan; ++i) {
    const float t = static_cast<float>(i) / SamplesPerSpan;
    const float s = 1 - t;
    run.push_back({s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d,
                   Unit(s * s * (b - a) + 2 * s * t * (c - b) + t * t * (d - c)), paint});
  }
}

std::vector<Run> SplineRuns(const Path& path) {
  std::vector<Run> runs;
  for (int i = 0; i < SpanCount(path); ++i) {
    const Knot& from = KnotAt(path, i);
    const Knot& to = KnotAt(path, i + 1);
    const Vec4 chord = Unit(to.Point - from.Point);
    const auto start = TangentAt(path, i);
    const auto end = TangentAt(path, i + 1);
    // Mirrors the other end's tangent across the chord, as on a circular arc: a chord along (1, 0)
    // and an end of (0.8, -0.6) give a start of (0.8, 0.6). With neither tangent known, both
    // become the chord and the span is straight.
    const auto arc_from = [&](Vec4 other) { return Unit(2 * glm::dot(other, chord) * chord - other); };
    const Vec4 out = start.value_or(end ? arc_from(*end) : chord);
    const Vec4 in = end.value_or(arc_from(out));
    // Handles of this length make evenly spaced knots on a circle give that circle.
    const float bend = (glm::dot(out, chord) + glm::dot(in, chord)) / 2;
    // A straight span has a bend of 1 and handles a third of its length. The floor at 0 limits
    // handles to two thirds when the tangents turn back.
    const float handle = glm::distance(from.Point, to.Point) * 2 / (3 * (1 + std::max(bend, 0.0F)));
    // A span wears the paint of the knot it ends at, so a difference between its two knots means a
    // change of paint at its start.
    if (runs.empty() || from.Corner || from.Paint != to.Paint) runs.emplace_back();
    SampleBezier(runs.back(), from.Point, from.Point + out * handle, to.Point - in * handle, to.Point, to.Paint);
  }
  return runs;
}

/// Where the rounding of a corner meets the edge towards the knot at `index + step`.
Vec4 FilletEnd(const Path& path, int index, int step) {
  const Knot& knot = KnotAt(path, index);
  if (knot.Corner || IsEnd(path, index)) return knot.Point;
  const Vec4 edge = KnotAt(path, index + step).Point - knot.Point;
  const bool shared = !IsEnd(path, index + step) && !KnotAt(path, index + step).Corner;
  // Two rounded corners may each take half of the edge between them: an edge of 1 and a rounding
  // of 0.8 give 0.5 each. Next to a sharp corner or an end, the full 0.8 fits.
  return knot.Point + Unit(edge) * std::min(*path.Round, glm::length(edge) / (shared ? 2 : 1));
}

std::vector<Run> PolygonRuns(const Path& path) {
  constexpr float Circular = 0.56F;
  std::vector<Run> runs;
  for (int i = 0; i < SpanCount(path); ++i) {
    const Knot& to = KnotAt(path, i + 1);
    const Vec4 a = FilletEnd(path, i, 1);
    const Vec4 b = FilletEnd(path, i + 1, -1);
    const Vec4 c = FilletEnd(path, i + 1, 1);
    // Nothing straight is left where two roundings meet in the middle of an edge, and such a run
    // would have no direction.
    if (glm::distance(a, b) > Tiny) runs.push_back({{a, Unit(b - a), to.Paint}, {b, Unit(b - a), to.Paint}});
    if (glm::distance(b, c) > Tiny) {
      SampleBezier(runs.emplace_back(), b, glm::mix(b, to.Point, Circular), glm::mix(c, to.Point, Circular), c,
                   to.Paint);
    }
  }
  return runs;
}

/// Appends the stations of `run` after its first that are needed to follow it, splitting where it strays most.
void Thin(std::span<const Station> run, float tolerance, std::vector<Station>& kept) {
  // Shading goes wrong across a sharper turn than this, however small the stretch.
  constexpr float LeastAlignment = -0.1F;
  const Vec4 chord = run.back().Point - run.front().Point;
  // The floor avoids dividing by zero when a run ends where it began; errors are then distances
  // from that point.
  const float length_squared = std::max(glm::dot(chord, chord), Tiny);
  size_t worst = 0;
  float worst_error = 0;
  for (size_t i = 1; i + 1 < run.size(); ++i) {
    const Vec4 offset = run[i].Point - run.front().Point;
    const float error = glm::distance(offset, chord * std::clamp(glm::dot(offset, chord) / length_squared, 0.0F, 1.0F));
    if (error > worst_error) {
      worst = i;
      worst_error = error;
    }
  }
  const bool aligned = glm::dot(run.front().Tangent, run.back().Tangent) > LeastAlignment;
  // A worst of 0 means that no station in between is off the chord, so there is nowhere to split,
  // even when the end tangents disagree.
  if (worst == 0 || (worst_error <= tolerance && aligned)) {
    kept.push_back(run.back());
    return;
  }
  // Both halves share the worst station. The first appends it as its last and the second skips it
  // as its first, so it is kept once.
  Thin(run.first(worst + 1), tolerance, kept);
  Thin(run.subspan(worst), tolerance, kept);
}

}  // namespace

Path Path::Parse(std::string_view text, float radius) {
  Path path;
  std::string paint;
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find_first_of(" \n"));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    if (IsPoint(word)) {
      path.Knots.push_back(ParseKnot(word, radius));
      path.Knots.back().Paint = paint;
    } else if (!word.empty()) {
      // A paint word holds for the knots after it: "red 0,0 1,0 blue 2,0" has a red span, then a
      // blue one.
      paint = word;
    }
  }
  if (path.Knots.size() < 2) throw std::invalid_argument("a path needs two points or more");
  return path;
}

Path Path::Polygon(const std::vector<Vec2>& corners, float round, bool closed) {
  Path path{{}, closed, round};
  for (const Vec2& corner : corners) path.Knots.push_back({Vec4(corner, 0, 0), false, {}});
  return path;
}

Path Path::Ellipse(Vec2 centre, Vec2 radii) {
  Path path{{}, true, std::nullopt};
  for (int i = 0; i < 8; ++i) {
    const float angle = static_cast<float>(i) * Pi / 4;
    path.Knots.push_back({Vec4(centre + radii * Vec2(std::cos(angle), std::sin(angle)), 0, 0), false, {}});
  }
  return path;
}

Path Path::Semicircle() {
  return Parse("0,-1 .7071,-.7071 1,0 .7071,.7071 0,1");
}

void Path::Reflect() {
  // Walks the original knots backwards, so that the mirrored half continues the outline from its
  // last knot. Knots on the axis are not doubled: 0,0 1,1 0,2 gains only -1,1.
  for (size_t i = Knots.size(); i-- > 0;) {
    Knot knot = Knots[i];
    knot.Point.x = -knot.Point.x;
    if (knot.Point.x != 0) Knots.push_back(knot);
  }
}

void Path::Revolve(int count) {
  // Copied first because Knots grows in the loop. A count of 4 adds three copies, each a quarter
  // turn further.
  const std::vector<Knot> petal = Knots;
  for (int i = 1; i < count; ++i) {
    const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
    for (Knot knot : petal) {
      const Vec2 point(knot.Point);
      knot.Point.x = point.x * std::cos(angle) - point.y * std::sin(angle);
      knot.Point.y = point.x * std::sin(angle) + point.y * std::cos(angle);
      Knots.push_back(knot);
    }
  }
}

std::vector<Station> Flatten(const Path& path, float tolerance) {
  constexpr float SameDirection = 0.9999F;
  std::vector<Station> stations;
  for (const Run& run : path.Round ? PolygonRuns(path) : SplineRuns(path)) {
    const bool continues = !stations.empty() && stations.back().Paint == run.front().Paint &&
                           glm::dot(stations.back().Tangent, run.front().Tangent) > SameDirection;
    // A run that goes on in the same paint and direction shares the last station. Otherwise its
    // own first station is added at the same place, so that each side of the joint keeps its
    // tangent and paint. A closed path ends with a station where it began.
    if (!continues) stations.push_back(run.front());
    Thin(run, tolerance, stations);
  }
  return stations;
}

}  // namespace Pellmar::Engine::Modelling
