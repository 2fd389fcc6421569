#pragma once

#include "engine/render/camera.h"
#include "events/boxtower/world/box_tower_layout.h"
#include "events/boxtower/world/box_tower_supports.h"
#include "events/boxtower/world/tower_of_boxes.h"
#include "ui/scrolling/scroller.h"

namespace Pellmar::BoxTower {

class ToDoListView;

/// Scrolls between the tower's foot and its top.
class BoxTowerCamera : public Scroller {
  PELLMAR_CLASS(BoxTowerCamera, Scroller)

 public:
  Ref<Engine::Camera> Camera() const { return Get<Engine::Camera>(); }
  /// Goes to the top.
  void Initialize(const TowerOfBoxes& tower_of_boxes, bool instant);
  /// Keeps the tower within a band of the screen, given as fractions of its height from the bottom: its foot at
  /// `foot` when the camera is lowest, and its top at `top` when highest. The camera keeps its place in its range.
  void Frame(const TowerOfBoxes& tower_of_boxes, float foot, float top);

 private:
  void OnCreate() override;
  void SetRange(const TowerOfBoxes& tower_of_boxes);
  /// How far above a point the camera stands that shows it at that fraction of the screen's height.
  float OffsetShowingAt(const TowerOfBoxes& tower_of_boxes, float fraction) const;

  /// The lowest position, above the tower's foot, and the highest, above its top; `Frame` sets both.
  float CameraOffset = 0;
  float TopOffset = 0;

  PELLMAR_FIELDS(CameraOffset)
};

/// The scene behind the Box Tower page, and that page's one way of driving it. A unit is 100 of the page's.
class BoxTowerWorld : public Component {
  PELLMAR_CLASS(BoxTowerWorld, Component)

 public:
  void Initialize();
  void NewContest();
  /// Glides to the top of a tower that has grown.
  void Refresh() const;

  // The steps of the page's flow, each with the question whether it is over.
  void TryCheckTowerOfBoxes() const { TowerOfBoxes->TryCheckBoxes(); }
  bool TowerOfDoneBoxesAnimating() const { return !TowerOfBoxes->Animating; }
  void TryCraftSupport() const;
  bool IsSupportDoneCrafting() const { return !BoxTowerSupportContainerView->Animating; }
  void TryAnimateToDoList() const;
  bool ToDoListDoneAnimating() const;
  void ShowToDoList() const;

  void OnStartTouch(Vec2 position) const { BoxTowerCamera->OnStartTouch(position); }
  /// The world follows the finger.
  void OnDragged(Vec2 scrolled) const { BoxTowerCamera->OnDrag(-scrolled); }
  void OnEndTouch(Vec2 mouse_delta) const { BoxTowerCamera->OnEndTouch(mouse_delta); }

  /// Lies exactly under a page of that size, which has slid sideways by `slide` of its widths, and shows the tower
  /// between the heights `foot` and `top` of the screen (fractions from its bottom), clear of what the page holds.
  void FitToPage(Vec2 page_size, float slide, float foot, float top) const;
  /// The point, in front of the tower, that shows where a node of the interface does.
  Vec3 PointUnder(const Node& interface_node) const;

 private:
  void BuildAroundTower() const;

  Ref<BoxTower::BoxTowerCamera> BoxTowerCamera;
  Ref<BoxTower::TowerOfBoxes> TowerOfBoxes;
  Ref<BoxTower::BoxTowerLayout> BoxTowerLayout;
  Ref<BoxTower::BoxTowerSupportContainerView> BoxTowerSupportContainerView;
  /// On the page.
  Ref<BoxTower::ToDoListView> ToDoListView;
  /// Shown once the event is unlocked.
  Ref<Node> DecorObjects;
  /// Cuts the scenery to the page's width.
  Ref<Node> Window;
  Vec3 Gravity{0};

  PELLMAR_FIELDS(BoxTowerCamera, TowerOfBoxes, BoxTowerLayout, BoxTowerSupportContainerView, ToDoListView, DecorObjects,
                 Window, Gravity)
};

}  // namespace Pellmar::BoxTower
