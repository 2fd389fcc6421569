#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::UI {

/// Implemented by a component on the root of a list's cell.
class ICvCell {
 public:
  virtual ~ICvCell() = default;
};

/// Implemented by the component that owns a recycling list.
class ICvRecyclableScrollRectDataSource {
 public:
  virtual ~ICvRecyclableScrollRectDataSource() = default;
  virtual int GetItemCount() = 0;
  /// Fills a cell, which may have shown another item before.
  virtual void SetCell(ICvCell& cell, int index) = 0;
};

/// Shows a long list of same-sized items through a small pool of cells: item i is shown by cell i modulo the pool's
/// size. A line is a row of a vertical list or a column of a horizontal one, and holds `Segments` cells.
class CvRecyclingSystem {
 public:
  /// In viewport lengths: what the pool covers, and how far past the viewport a cell goes before it is reused.
  static constexpr float MinPoolCoverage = 1.5F;
  static constexpr float RecyclingThreshold = 0.2F;
  static constexpr int MinPoolSize = 2;

  struct Setup {
    Ref<Node> PrototypeCell;
    Ref<Node> Viewport;
    Ref<Node> Content;
    int Segments = 1;
  };

  Ref<ICvRecyclableScrollRectDataSource> DataSource;

  explicit CvRecyclingSystem(const Setup& setup) : setup_(setup) {}
  virtual ~CvRecyclingSystem() = default;

  /// Builds the pool afresh, over a frame or two.
  Routine Initialize(Action on_initialized);
  void DestroyPool();
  /// `direction` is the content's movement.
  void OnValueChangedListener(Vec2 direction);

  const std::vector<Ref<Node>>& CellPool() const { return pool_; }
  /// The pool must not be empty.
  int GetCellIndex(int index) const { return index % PoolSize(); }
  /// The point, in the content's space, that centring an item aims at.
  virtual Vec3 GetElementPosition(int index) const = 0;

 protected:
  virtual int Axis() const = 0;
  virtual Vec2 ContentAnchor() const = 0;
  virtual Vec2 CellAnchor() const = 0;
  virtual Vec2 MeasureCell() const = 0;
  virtual std::vector<Ref<Node>> ExistingCells() const { return {}; }
  virtual Vec2 PlaceOf(int index) const = 0;
  /// The pool was built, or now shows other items.
  virtual void FitContent(int previous_first) = 0;

  bool IsGrid() const { return setup_.Segments > 1; }
  int PoolSize() const { return static_cast<int>(pool_.size()); }
  float LineOf(int index) const {
    const int line = index / setup_.Segments;  // whole lines
    return static_cast<float>(line);
  }
  float SegmentOf(int index) const { return static_cast<float>(index % setup_.Segments); }
  void PlaceCells() const;

  Setup setup_;
  Vec2 cell_size_{0};
  /// The first item that the pool shows.
  int first_ = 0;

 private:
  void CreatePool();
  void ShowItem(int index) const;
  /// How far the cell of an item lies outside the recycling bounds, at the start or the end of the list.
  float Overshoot(int index, bool at_start) const;

  std::vector<Ref<Node>> pool_;
  bool recycling_ = false;
};

/// The content is as high as all items, and each cell sits at its item's place. Cells already in it are taken over.
class CvVerticalRecyclingSystem : public CvRecyclingSystem {
 public:
  using CvRecyclingSystem::CvRecyclingSystem;
  Vec3 GetElementPosition(int index) const override;

 protected:
  int Axis() const override { return 1; }
  Vec2 ContentAnchor() const override { return {0.5F, 1}; }
  Vec2 CellAnchor() const override { return {IsGrid() ? 0 : 0.5F, 1}; }
  Vec2 MeasureCell() const override { return setup_.PrototypeCell->Box().Size(); }
  std::vector<Ref<Node>> ExistingCells() const override;
  Vec2 PlaceOf(int index) const override { return cell_size_ * Vec2(SegmentOf(index), -LineOf(index)); }
  void FitContent(int previous_first) override;
};

/// The content is only as wide as the pool, and is shifted as cells are reused. Cells are scaled to its height.
class CvHorizontalRecyclingSystem : public CvRecyclingSystem {
 public:
  using CvRecyclingSystem::CvRecyclingSystem;
  Vec3 GetElementPosition(int index) const override;

 protected:
  int Axis() const override { return 0; }
  Vec2 ContentAnchor() const override { return {0, IsGrid() ? 1 : 0.5F}; }
  Vec2 CellAnchor() const override { return ContentAnchor(); }
  Vec2 MeasureCell() const override;
  Vec2 PlaceOf(int index) const override {
    return cell_size_ * Vec2(LineOf(index) - LineOf(first_), -SegmentOf(index));
  }
  void FitContent(int previous_first) override;
};

}  // namespace CorvaneGames::UI
