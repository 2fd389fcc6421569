/*
 * Checks how YAML templates become nodes, using a few small components registered here for the
 * purpose. One test writes a set of templates, extends one of them, and reads back layout,
 * references and operations from the resulting tree. Another feeds in broken templates one at a
 * time and matches the fault's place and words, and the last goes over the registered classes and
 * the assets.
 */
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

PELLMAR_ENUM(Shade, None = -1, Light, Dark = 5)

class Lamp : public Component {
  PELLMAR_CLASS(Lamp, Component)

 public:
  void Dim(Shade shade) { Tone = shade; }
  // Watts stays at 100 until the next frame, so a test that runs no frame after starting this sees
  // 100 and not 0.
  Routine Flash() {
    Watts = 100;
    co_await NextFrame();
    Watts = 0;
  }

  int Watts = 0;
  Shade Tone = Shade::None;

 private:
  PELLMAR_FIELDS(Watts, Tone)
  PELLMAR_OPERATIONS(Dim, Flash)
};
PELLMAR_REGISTER(Lamp)

template <class T>
class Holding : public Lamp {
  PELLMAR_CLASS(Holding, Lamp)

 public:
  T Held{};
  PELLMAR_FIELDS(Held)
};

// Held comes from a class template that is not registered itself, Tone and Watts from Lamp above
// it; one DeskLamp entry can set them all.
class DeskLamp : public Holding<std::vector<Ref<Node>>> {
  PELLMAR_CLASS(DeskLamp, Holding<std::vector<Ref<Node>>>)
};
PELLMAR_REGISTER(DeskLamp)

class WallSwitch : public Component {
  PELLMAR_CLASS(WallSwitch, Component)

 public:
  Ref<Lamp> Target;
  Operation OnFlip;
  PELLMAR_FIELDS(Target, OnFlip)
};
PELLMAR_REGISTER(WallSwitch)

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Ref<Node>& child : node.Children()) names.push_back(child->Name());
  return names;
}

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ExtendsEmbedsAndOverrides) {
  WriteAsset("Room.set.yaml", R"(
Switch: {size: [10, 20], WallSwitch: {Target: "*"}}
Room:
  holds: [Lamp, WallSwitch]
  size: [400, 200]
  Lamp: {Watts: 40, Tone: Light}
  /Wall: {/Switch: {extends: Switch}}
  /Rug:
  /Door:
)");
  const Ref<Node> room = InstantiateYaml(R"(
extends: Room
DeskLamp: {Tone: Dark, Held: [Switch, .]}
/Rug: remove
/Window: {before: Door, anchor: top-stretch, pivot: top, size: [-20, 50]}
/Wall/Switch: {anchor: bottom-left, pos: [5, 10], WallSwitch: {OnFlip: [Dim(Light), Flash, Door.SetActive(false)]}}
)");
  const Ref<DeskLamp> lamp = room->Get<DeskLamp>();
  const Ref<Node> light_switch = room->Find("Wall/Switch");
  ASSERT_EQ(room->GetAll<Lamp>().size(), 1);
  // The DeskLamp entry takes the place of the inherited Lamp, since it is one too: Watts 40 is
  // kept while Tone is overridden.
  EXPECT_EQ(lamp->Watts, 40);
  EXPECT_EQ(lamp->Tone, Shade::Dark);
  EXPECT_THAT(lamp->Held, ElementsAre(light_switch, room));
  EXPECT_THAT(ChildNames(*room), ElementsAre("Wall", "Window", "Door"));
  // The room spans -200 to 200 by -100 to 100, so [5, 10] from the bottom left is (-195, -90). The
  // window is 400 - 20 wide and hangs 50 down from its top pivot.
  EXPECT_EQ(light_switch->Position(), Vec3(-195, -90, 0));
  EXPECT_EQ(room->Find("Window")->Box().LocalRect(), (Rect{-190, -50, 380, 50}));
  EXPECT_EQ(light_switch->Get<WallSwitch>()->Target, lamp);

  light_switch->Get<WallSwitch>()->OnFlip();
  EXPECT_EQ(lamp->Tone, Shade::Light);
  EXPECT_EQ(lamp->Watts, 100);
  EXPECT_FALSE(room->Find("Door")->IsActive());

  room->Box().SetSize({600, 200});
  EXPECT_EQ(light_switch->Position(), Vec3(-295, -90, 0));
  EXPECT_EQ(Clone(*light_switch, room)->Get<WallSwitch>()->Target, lamp);
  // The Room template keeps its own Light; the Dark belongs to the extending one.
  EXPECT_EQ(Template<Lamp>("Room").Peek()->Tone, Shade::Light);
}

TEST_F(TemplateTest, ABrokenTemplateTellsItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Lamb: {}", "there is no component Lamb"},
      {"Lamp: {Wats: 1}", "Lamp has no field \"Wats\""},
      {"Lamp: {Tone: Pink}", "Shade has no value \"Pink\""},
      {"Lamp: {Watts: many}", "expected a whole number"},
      {"WallSwitch: {Target: Attic}", "no node \"Attic\""},
      {"WallSwitch: {OnFlip: Explode}", "nothing on or above \"Broken\" has the operation Explode"},
      {"extends: Nowhere", "the template Nowhere is missing"},
      {"/A/B: {}", "\"Broken\" has no child \"A\""},
      {"sise: 1", "unknown key \"sise\""},
      {"tag: again", "\"tag\" is given twice"},
      {"holds: [Lamb]", "there is no component Lamb"},
      // What remains of a file cut short after a whole entry.
      {"holds: [Lamp, WallSwitch]\nLamp: {}\n/Wall:", "it holds no WallSwitch, and may have been cut short"},
      {"]", ""},
  };
  for (const auto& [line, message] : cases) {
    WriteAsset("Broken.yaml", "tag: first\n" + line);
    if (const auto plan = Assets::Load<NodePlan>("Broken")) plan->Check();
    EXPECT_EQ(TakeFaults(), 1) << line;
    EXPECT_THAT(LastFault(), HasSubstr("Broken.yaml:2: " + message));
  }
}

TEST_F(TemplateTest, EveryAssetLoads) {
  for (const ClassInfo* info : ClassInfo::All()) EXPECT_NO_THROW(info->Base());
  EXPECT_GT(Assets::CheckAll(), 0);
}

}  // namespace
}  // namespace Pellmar::Testing
