/*
 * Checks how touches turn into collected items, and when idle hints appear, on a level emptied of
 * its own heap. Each test places motionless items at known spots, presses, slides and lifts a
 * simulated finger, and then reads the tray, the board and the outlined items. Frames have to run
 * between touch events for the board to react, which the helpers see to.
 */
#include "config/config_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/hints/hints_controller.h"
#include "menus/level/pause_popup.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A level whose heap has been swapped for items that hang still, where each test puts them.
class BoardInput : public Testing::MainSceneTest {
 protected:
  BoardInput() {
    Play(2);
    // Walks a copy, so destroying items cannot disturb the list being walked.
    for (const Ref<Item>& item : ItemList(Items())) item->GetNode().DestroyNow();
  }

  // The height is measured from the floor. Without the kinematic body and the fixed rotation the
  // item would fall or turn, and the points that the tests press would no longer hit it.
  static Ref<Item> Place(const std::string& id, float x, float z, float height = 1,
                         ItemCategory category = ItemCategory::Common) {
    const Ref<Item> item = Level().SpawnItem(Template<>("Items/" + id), {x, Level().Floor()->Position().y + height, z},
                                             false, ItemType::Extra, category);
    item->GetNode().SetRotation(NoRotation);
    item->Rigidbody()->SetKinematic(true);
    return item;
  }
  static void Press(Vec2 point) {
    Input::Press(0, point);
    RunSeconds(0.3);
  }
  static void SlideAndLift(Vec2 point) {
    Input::Move(0, point);
    RunFrames();
    Input::Release(0, point);
    RunSeconds(0.3);
  }
  // Keeps the order of Items(), which the comparisons with ordered lists depend on.
  static ItemList Outlined() {
    ItemList items = Items();
    std::erase_if(items, [](const Ref<Item>& item) { return !item->Get<Highlight>()->Highlighted; });
    return items;
  }
};

TEST_F(BoardInput, OnlyTheItemThatTheFingerIsLiftedFromIsCollected) {
  const Ref<Item> left = Place("AU_Apple.Green", -4, 0);
  const Ref<Item> right = Place("AU_Strawberry", 4, 0);
  Press(PointOf(left));
  EXPECT_THAT(Outlined(), ElementsAre(left));
  EXPECT_EQ(left->GetNode().LocalScale(), Vec3(1.2F));
  // The middle of the screen lies between the two items, so the finger is lifted from neither.
  SlideAndLift(Screen::Size() / 2.0F);
  EXPECT_THAT(Outlined(), IsEmpty());
  EXPECT_EQ(left->GetNode().LocalScale(), Vec3(1));

  Press(PointOf(left));
  Input::CancelTouches();
  RunFrames(2);
  EXPECT_THAT(Tray().Items(), IsEmpty());

  // The item under the finger at the lift counts, not the one first pressed.
  Press(PointOf(left));
  SlideAndLift(PointOf(right));
  EXPECT_THAT(Tray().Items(), ElementsAre(right));

  PausePopup::OnPause();
  Tap(PointOf(left));
  EXPECT_THAT(Items(), ElementsAre(left));
}

TEST_F(BoardInput, WhatShowsThroughAGapIsPickedAndAStillFingerKeepsIt) {
  const Ref<Item> below = Place("AU_Apple.Green", 0, 0);
  const Ref<Item> ring = Place("AU_Donut.Pink", 0, 0, 3);
  // The ring hangs 2 units above the apple. Its centre is a hole that shows the apple, while 45 to
  // the side the same pick meets the ring itself.
  EXPECT_EQ(Board().SelectableAt(PointOf(ring)).As<Item>(), below);
  EXPECT_EQ(Board().SelectableAt(PointOf(ring) + Vec2(45, 0)).As<Item>(), ring);

  const Vec2 point = PointOf(below);
  Press(point);
  // Shifts the ring over the held point. A fresh pick there could find the ring, but the finger
  // has not moved, so the apple chosen at the press must stay chosen.
  ring->GetNode().SetPosition(ring->GetNode().Position() + Vec3(0.7F, 0, 0));
  SlideAndLift(point);
  EXPECT_THAT(Tray().Items(), ElementsAre(below));
}

TEST_F(BoardInput, AnItemTakenFromUnderTheFingerIsNotCollectedAgain) {
  const Ref<Item> item = Place("AU_Apple.Green", 0, 0);
  const Vec2 point = PointOf(item);
  Press(point);
  // The magnet takes the item before the finger is lifted; the release must not add it a second
  // time.
  Board().TryMagnetCollect({item}, 0.5F);
  Input::Release(0, point);
  RunSeconds(1);
  EXPECT_THAT(Tray().Items(), ElementsAre(item));
}

TEST_F(BoardInput, ABookFliesOffWithoutEnteringTheTrayAndAStrayComesBack) {
  const Ref<Item> book = Place("BK_Recipes", 0, 0, 1, ItemCategory::Special);
  // Starts 50 below the floor, outside the room. Being kinematic it does not fall again once it is
  // returned, so its position can be compared exactly.
  const Ref<Item> stray = Place("AU_Apple.Green", 0, 0, -50);
  Tap(PointOf(book));
  EXPECT_THAT(Items(), ElementsAre(stray));
  EXPECT_THAT(Tray().Items(), IsEmpty());
  RunSeconds(6);
  EXPECT_FALSE(book);
  EXPECT_EQ(stray->GetNode().Position(), Level().SpawnPoint()->Position());
}

TEST_F(BoardInput, AnIdlePlayerIsShownTheHighestWholeGroupUntilTheLevelFails) {
  ItemList apples;
  for (const float x : {-5.0F, 0.0F, 5.0F}) {
    Place("AU_Strawberry", x, -4);
    // The heights come to 4, 3 and 2 for x of -5, 0 and 5, so `apples[0]` is the highest of its
    // group. The strawberries are a whole group lower down, and the croissants hang highest but
    // are only two.
    apples.push_back(Place("AU_Apple.Green", x, 0, 3 - x / 5));
  }
  Place("AU_Croissant", 0, 4, 6);
  Place("AU_Croissant", 5, 4, 6);
  const HintsConfigs& config = Config<HintsConfigs>();

  RunSeconds(config.IdleTime - 1);
  // A tap one second before the hint is due starts the idle wait again.
  Tap(PointOf(Place("AU_Cherries", -5, 4)));
  RunSeconds(config.IdleTime - 0.1);
  EXPECT_THAT(Outlined(), IsEmpty());
  // The outlines come one after another: at first just the highest apple, and a quarter of a
  // second later all three.
  RunSeconds(0.15);
  EXPECT_THAT(Outlined(), ElementsAre(apples[0]));
  RunSeconds(0.25);
  EXPECT_EQ(Outlined(), apples);
  RunSeconds(config.HintTime + 0.5);
  EXPECT_THAT(Outlined(), IsEmpty());

  SettingsController::Instance()->SetBoolSetting(Setting::Hints, true);
  RunSeconds(config.IdleTime + 0.5);
  // Collects an apple of the hinted group and then fails the level; emptying the tray afterwards
  // must not bring an outline back.
  Board().TryCollectSelectable(apples[0]);
  Level().OutOfTime();
  Tray().ClearSpace();
  RunSeconds(0.5);
  EXPECT_THAT(Outlined(), IsEmpty());
}

}  // namespace
}  // namespace Pellmar::Gameplay
