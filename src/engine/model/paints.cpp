/*
 * Turns a paint name into a tint and a gloss. Resolve peels marks off the end of the name, then
 * tries the model's slots, a hex colour and the shared box, in that order.
 */
#include "engine/model/paints.h"

#include "engine/core/assets.h"

namespace Pellmar::Engine::Modelling {
namespace {

Vec3 Lighter(Vec3 tint) {
  return glm::mix(tint, Vec3(1), 0.45F);
}
/// Weak channels lose more, so that a shade is richer rather than muddy.
Vec3 Darker(Vec3 tint) {
  // A full channel keeps 0.91 of its value, one at 0.2 only about 0.65.
  return tint * (0.58F + 0.33F * tint);
}

Vec3 TintOf(const Color& color) {
  return {color.R, color.G, color.B};
}

}  // namespace

PELLMAR_ASSET_KIND(PaintBox)

std::shared_ptr<PaintBox> PaintBox::Load(const AssetFile& file) {
  auto box = std::make_shared<PaintBox>();
  const Data paints = file.Yaml();
  for (const auto& [name, value] : paints.Entries()) {
    Paint& paint = box->Paints[name];
    paint.Tint = TintOf((value.IsList() ? value[0] : value).As<Color>());
    if (value.IsList()) paint.Gloss = value[1].AsFloat();
  }
  return box;
}

Palette::Palette(Data slots) : slots_(std::move(slots)), box_(Assets::TryLoad<PaintBox>(PaintBox::SharedPath)) {}

Paint Palette::Resolve(std::string_view name, const Data& where) const {
  if (name.ends_with('+') || name.ends_with('-')) {
    // The last mark is applied last: "red+-" darkens the lightened red.
    Paint paint = Resolve(name.substr(0, name.size() - 1), where);
    paint.Tint = name.back() == '+' ? Lighter(paint.Tint) : Darker(paint.Tint);
    return paint;
  }
  // The slot's value is resolved without slots, so a slot "red" that holds "red" reaches the
  // shared paint and cannot loop.
  if (const Data* slot = slots_.Find(name)) return Palette(Data::Map()).Resolve(slot->AsString(), *slot);
  if (const auto color = Color::FromHex(name)) return {TintOf(*color)};
  if (box_ && box_->Paints.contains(name)) return box_->Paints.find(name)->second;
  if (name != "main") where.Fail(fmt::format("there is no paint \"{}\"", name));
  return {};
}

}  // namespace Pellmar::Engine::Modelling
