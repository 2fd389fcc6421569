/*
 * Works out how different two paints look to people with full sight and with each of three kinds
 * of dichromacy, and holds the game's items to the result. Item ids lead to model templates, these
 * to paints, and paints to L*a*b* colours, which are compared against the thresholds below; only
 * items whose ids share a shape are compared. The first test pins the verdicts on known pairs, the
 * next two go through the listed levels, and the last covers the items that the endless rounds
 * draw from.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "engine/core/assets.h"
#include "engine/model/model.h"
#include "engine/model/paints.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/generator/level_generator_config.h"
#include "gameplay/levels/level_controller.h"
#include "support/level_test.h"

namespace Pellmar::Gameplay {
namespace {

using Engine::Modelling::Palette;
using Matrix = std::array<std::array<double, 3>, 3>;

// Two colours of one shape may stand as a goal and its look-alike when, in CIE L*a*b*, they lie farther apart than
// `FartherThan` under each sight, differ by more than `LighterBy` in lightness (all that greyscale leaves), and turn at
// least `HueTurn` degrees apart in hue when both are `Colourful` enough to have one.
constexpr double FartherThan = 30;
constexpr double LighterBy = 15;
constexpr double HueTurn = 20;
constexpr double Colourful = 20;

// Each row of `Seen` makes one channel out of the three linear ones. The rows add up to 1, within
// rounding, so greys stay as they are under each sight. `Confusion` relies on full sight being the
// first entry.
struct Sight {
  std::string_view Name;
  Matrix Seen;
};
// Full sight, and the full-strength simulations of dichromacy in linear sRGB (Machado, Oliveira and Fernandes, 2009).
constexpr std::array<Sight, 4> Sights{{
    {"full", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritan", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

struct Lab {
  double L = 0;
  double A = 0;
  double B = 0;
};

Lab Seen(Vec3 paint, const Matrix& sight) {
  // The matrices work on linear light, so the sRGB curve has to be undone first; it is a straight
  // line near black.
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const std::array<double, 3> own{linear(paint.r), linear(paint.g), linear(paint.b)};
  std::array<double, 3> rgb{};
  for (std::size_t row = 0; row < 3; ++row) {
    const double sum = sight[row][0] * own[0] + sight[row][1] * own[1] + sight[row][2] * own[2];
    // The simulations can leave the range: pure green in protan sight gives a red of 1.05 and a
    // blue of -0.05.
    rgb[row] = std::clamp(sum, 0.0, 1.0);
  }
  constexpr double Edge = 6.0 / 29;
  // The cube root gives way to a straight line near black, where it would be too steep. The two
  // meet at `Edge`, and f(0) is 4/29, which makes the lightness of black 116 * 4/29 - 16 = 0.
  const auto f = [](double t) { return t > Edge * Edge * Edge ? std::cbrt(t) : t / (3 * Edge * Edge) + 4.0 / 29; };
  // The divisors are the white point, so that white comes out as x = y = z = 1, near enough, with
  // no colour of its own.
  const double x = f((0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047);
  const double y = f(0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]);
  const double z = f((0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

/// Why some player could take the one paint for the other, or nothing when everyone tells them apart.
std::optional<std::string> Confusion(Vec3 one, Vec3 other) {
  // The checks run in a fixed order and the first to fail gives the reason, so a pair that fails
  // several is reported for one.
  for (const Sight& sight : Sights) {
    const Lab a = Seen(one, sight.Seen);
    const Lab b = Seen(other, sight.Seen);
    if (std::hypot(a.L - b.L, a.A - b.A, a.B - b.B) <= FartherThan) return fmt::format("alike to {} sight", sight.Name);
  }
  const Lab a = Seen(one, Sights[0].Seen);
  const Lab b = Seen(other, Sights[0].Seen);
  if (std::abs(a.L - b.L) <= LighterBy) return "alike in greyscale";
  // Hue is an angle around the grey axis and means little close to it, so a pair with a near-grey
  // paint passes without the check below.
  if (std::min(std::hypot(a.A, a.B), std::hypot(b.A, b.B)) < Colourful) return std::nullopt;
  // `remainder` takes the short way round: hues at 170 and -170 degrees are 20 apart, not 340.
  const double turn = std::abs(std::remainder(std::atan2(a.B, a.A) - std::atan2(b.B, b.A), 2 * std::numbers::pi));
  if (turn * 180 / std::numbers::pi < HueTurn) return "shades of one hue";
  return std::nullopt;
}

// An id without a dot is its own shape, as `find` then gives npos. The result points into `id`,
// which has to outlive it.
std::string_view Shape(std::string_view id) {
  return id.substr(0, id.find('.'));
}

class LookAlikes : public Testing::LevelTest {
 protected:
  LookAlikes() { Log::SetEnabled(false); }
  ~LookAlikes() override { Log::SetEnabled(true); }

  /// The `main` paint of an item's model, which its variant names.
  Vec3 MainPaint(const std::string& id) {
    if (const auto known = paints_.find(id); known != paints_.end()) return known->second;
    const ItemsData::Item* item = LevelController::ItemsData().GetItem(id);
    EXPECT_NE(item, nullptr) << id;
    if (item == nullptr) return {};
    const std::string path = item->ItemTemplate.Instantiate()->GetInChildren<MeshRenderer>()->Model.Path();
    const std::size_t dot = path.rfind('.');
    Data slots = Assets::Find(path.substr(0, dot), Model::Extension)->Yaml().Get("paints", Data::Map());
    // A path that ends in `.red` has red put in place of the model's own main paint; without a dot
    // the model's own stands.
    if (dot != std::string::npos) slots.Merge(Data::Map({{"main", Data(path.substr(dot + 1))}}));
    return paints_[id] = Palette(slots).Resolve("main", slots).Tint;
  }

  /// Of two items of one shape, why some player could mistake the one for the other.
  std::optional<std::string> Mistaken(const std::string& one, const std::string& other) {
    if (one == other || Shape(one) != Shape(other)) return std::nullopt;
    return Confusion(MainPaint(one), MainPaint(other));
  }

 private:
  std::map<std::string, Vec3> paints_;
};

TEST_F(LookAlikes, PaintsPassWhenEveryoneTellsThemApart) {
  const auto box = Assets::Load<Engine::Modelling::PaintBox>(Engine::Modelling::PaintBox::SharedPath);
  const auto paint = [&](std::string_view name) {
    if (const auto hex = Color::FromHex(name)) return Vec3(hex->R, hex->G, hex->B);
    return box->Paints.at(std::string(name)).Tint;
  };
  const struct {
    std::string_view One, Other;
    std::optional<std::string> Why;
  } cases[] = {
      {"red", "green", "alike to deutan sight"},
      {"green", "orange", "alike to protan sight"},
      {"blue", "purple", "alike to protan sight"},
      {"red", "brown", "alike to protan sight"},
      {"green", "brown", "alike to deutan sight"},
      {"green", "blue", "alike to tritan sight"},
      {"red", "blue", "alike in greyscale"},
      {"#8B1A1A", "#FF7070", "shades of one hue"},
      {"red", "yellow", std::nullopt},
      {"yellow", "blue", std::nullopt},
      {"green", "purple", std::nullopt},
      {"pink", "purple", std::nullopt},
      {"#303030", "#E0E0E0", std::nullopt},
  };
  for (const auto& [one, other, why] : cases) {
    EXPECT_EQ(Confusion(paint(one), paint(other)), why) << one << " and " << other;
    EXPECT_EQ(Confusion(paint(other), paint(one)), why) << other << " and " << one;
  }
}

TEST_F(LookAlikes, NoLevelHoldsAGoalAndALookAlikeThatSomePlayersConfuse) {
  for (int number = 1; number <= Packs().TotalLevels(); ++number) {
    const LevelKey key = *Packs().LevelWithNumber(number);
    const std::vector<ItemsData::Item>& records = Packs().GetLevel(key.PackID, key.LevelID)->Items;
    for (auto one = records.begin(); one != records.end(); ++one) {
      for (auto other = std::next(one); other != records.end(); ++other) {
        if (one->Type != ItemType::Goal && other->Type != ItemType::Goal) continue;
        if (const auto why = Mistaken(one->ID, other->ID))
          ADD_FAILURE() << number << ": " << one->ID << ", " << other->ID << ": " << *why;
      }
    }
  }
}

TEST_F(LookAlikes, ABoardHoldsAtMostOneOtherColourOfItsGoalsShapes) {
  int boards_with_a_twin = 0;
  for (int number = 1; number <= Packs().TotalLevels(); ++number) {
    const LevelKey key = *Packs().LevelWithNumber(number);
    const std::vector<ItemsData::Item>& records = Packs().GetLevel(key.PackID, key.LevelID)->Items;
    std::set<std::string_view> goal_shapes;
    for (const ItemsData::Item& record : records) {
      if (record.Type == ItemType::Goal && record.Category == ItemCategory::Common)
        goal_shapes.insert(Shape(record.ID));
    }
    std::set<std::string_view> of_goal_shapes;
    for (const ItemsData::Item& record : records) {
      if (goal_shapes.contains(Shape(record.ID))) of_goal_shapes.insert(record.ID);
    }
    // Ids are counted once each. A goal in red and an extra of the same shape in blue give 2 - 1 =
    // 1. Each goal shape has at least its goal's id in the set, so the unsigned difference cannot
    // wrap.
    const std::size_t twins = of_goal_shapes.size() - goal_shapes.size();
    EXPECT_LE(twins, 1) << "level " << number;
    boards_with_a_twin += twins > 0;
  }
  // The late levels' difficulty is partly in their look-alikes, so they must not all go.
  EXPECT_GT(boards_with_a_twin, 300);
}

TEST_F(LookAlikes, TheEndlessRoundsDrawNoTwoItemsOfAShapeThatSomePlayersConfuse) {
  const auto& usable = Config<BoxTower::BoxTowerItemsData>().BoxTowerItems;
  std::map<ItemColor, int> colours;
  for (auto one = usable.begin(); one != usable.end(); ++one) {
    ++colours[one->ItemColor];
    // Here every pair counts, whether or not a goal is among them.
    for (auto other = std::next(one); other != usable.end(); ++other) {
      if (const auto why = Mistaken(one->ItemID, other->ItemID))
        ADD_FAILURE() << one->ItemID << ", " << other->ItemID << ": " << *why;
    }
  }
  // Keeps the list from being thinned out until the check above passes.
  EXPECT_EQ(colours.size(), 8);
  for (const auto& [colour, count] : colours) EXPECT_GE(count, 6) << EnumName(colour);
}

}  // namespace
}  // namespace Pellmar::Gameplay
