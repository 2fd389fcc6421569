#include <algorithm>
#include <limits>

#include "drive/driver.h"
#include "engine/canvas/canvas.h"
#include "engine/render/mesh_renderer.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/tab/box_tower_tab.h"
#include "events/boxtower/world/box_tower_box.h"
#include "events/boxtower/world/box_tower_world.h"

namespace Pellmar::Drive {
namespace {

using BoxTower::BoxTowerController;

void AddBoxes(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  BoxTowerController::Instance()->AddTowerHeight(arguments.Integer());
}

void SetBoards(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  BoxTowerController::SetBoards(arguments.Integer());
}

/// What of the tower's boxes shows on the screen, above the ground that the page lays in front of them:
/// `extent` as [left, top, right, bottom] in logical pixels from the top left, null when none shows.
void DescribeTower(Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  answer.Set("extent", Data());
  const Ref<BoxTower::BoxTowerCamera> viewer = Scenes::Find<BoxTower::BoxTowerCamera>();
  const Ref<BoxTower::BoxTowerTab> tab = Scenes::Find<BoxTower::BoxTowerTab>();
  if (!viewer || !tab) return;
  float ground = 0;
  if (const Ref<Node> front = tab->GetNode().Find("Ground"); front && front->IsActive())
    ground = ScreenRectOf(*front).Max().y;
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};
  for (const Ref<BoxTower::BoxTowerBox>& box : Scenes::FindAll<BoxTower::BoxTowerBox>()) {
    for (const Ref<MeshRenderer>& mesh : box->GetNode().GetAllInChildren<MeshRenderer>()) {
      if (!mesh->IsEnabled() || mesh->Model.Get() == nullptr) continue;
      const Mat4 to_world = mesh->GetNode().WorldMatrix();
      for (const Vec3& corner : mesh->Model->Hull()) {
        const Vec2 point(viewer->Camera()->WorldToScreen(Vec3(to_world * Vec4(corner, 1))));
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
  }
  low = glm::max(low, Vec2(0, ground));
  high = glm::min(high, Screen::Size());
  if (low.x >= high.x || low.y >= high.y) return;
  answer.Set("extent", Data::List({Data(RoundToInt(low.x)), Data(RoundToInt(Screen::Height() - high.y)),
                                   Data(RoundToInt(high.x)), Data(RoundToInt(Screen::Height() - low.y))}));
}

const Command Commands[] = {{"boxes", &AddBoxes}, {"boards", &SetBoards}, {"tower", &DescribeTower}};

}  // namespace
}  // namespace Pellmar::Drive
