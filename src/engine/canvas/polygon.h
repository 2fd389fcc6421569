#pragma once

#include <algorithm>
#include <array>

namespace Pellmar::Engine {

/// A small convex polygon that can be cut by straight lines. `Mix(a, b, t)` must blend two vertices.
template <class Vertex>
class Polygon {
 public:
  explicit Polygon(const std::array<Vertex, 4>& quad) : count_(quad.size()) {
    std::ranges::copy(quad, corners_.begin());
  }

  int Count() const { return count_; }
  bool IsEmpty() const { return count_ < 3; }
  Vertex& operator[](int index) { return corners_[index]; }
  const Vertex& operator[](int index) const { return corners_[index]; }

  /// Keeps the part where `inside`, a linear function of a vertex, is not negative.
  template <class Measure>
  void Clip(Measure inside) {
    std::array<float, Capacity> depths{};
    for (int i = 0; i < count_; ++i) depths[i] = inside(corners_[i]);
    if (std::all_of(depths.begin(), depths.begin() + count_, [](float depth) { return depth >= 0; })) return;

    const Polygon whole = *this;
    count_ = 0;
    for (int i = 0; i < whole.count_; ++i) {
      const int next = (i + 1) % whole.count_;
      if (depths[i] >= 0) Append(whole[i]);
      if (depths[i] * depths[next] < 0) Append(Mix(whole[i], whole[next], depths[i] / (depths[i] - depths[next])));
    }
  }

 private:
  static constexpr int Capacity = 12;

  void Append(const Vertex& corner) {
    if (count_ < Capacity) corners_[count_++] = corner;
  }

  std::array<Vertex, Capacity> corners_{};
  int count_;
};

}  // namespace Pellmar::Engine
