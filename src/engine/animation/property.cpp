#include "engine/animation/property.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/canvas/canvas.h"

namespace Pellmar::Engine {
namespace {

/// Beyond rounding: the node has been placed anew by someone else.
constexpr float MovedByOthers = 0.01F;

Vec4 Pack(float value) {
  return {value, 0, 0, 0};
}
Vec4 Pack(Vec2 value) {
  return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
  return {value, 0};
}
Vec4 Pack(const Color& value) {
  return value.ToVec4();
}

template <class T>
T Unpack(Vec4 value) {
  if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {Clamp01(value.x), Clamp01(value.y), Clamp01(value.z), Clamp01(value.w)};
  } else {
    return T(value);
  }
}

template <class T, class Getter, class Setter>
AnimatedProperty Smooth(Getter get, Setter set) {
  AnimatedProperty property;
  property.Parse = [](const Data& data) { return Pack(data.As<T>()); };
  property.Get = [get] { return Pack(get()); };
  property.Set = [set](Vec4 value) { set(Unpack<T>(value)); };
  property.IsVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;
  return property;
}

/// Its values are indices into a table of data, of which the first is the authored one.
AnimatedProperty Stepped(Data rest, const std::function<void(const Data&)>& write) {
  const auto choices = std::make_shared<std::vector<Data>>(1, std::move(rest));
  AnimatedProperty property;
  property.Parse = [choices](const Data& data) {
    choices->push_back(data);
    return Pack(static_cast<float>(choices->size() - 1));
  };
  property.Get = [] { return Vec4(0); };
  property.Set = [choices, write](Vec4 index) { write((*choices)[static_cast<size_t>(index.x)]); };
  property.Check = [choices, write] { std::for_each(choices->rbegin(), choices->rend(), write); };
  property.Stepped = true;
  return property;
}

/// For a value that is applied on top of the authored one, and so cannot be read back from the node.
AnimatedProperty Relative(Vec3 neutral, std::function<Vec4(const Data&)> parse, std::function<void(Vec3)> apply) {
  const auto applied = std::make_shared<Vec3>(neutral);
  // The analyzer loses the shared state that the lambdas in these std::functions hold, and so sees a leak.
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
  AnimatedProperty property =
      Smooth<Vec3>([applied] { return *applied; }, [applied, apply](Vec3 value) { apply(*applied = value); });
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
  property.Parse = std::move(parse);
  property.IsVector = false;
  return property;
}

AnimatedProperty ScaleOf(Ref<Node> node) {
  const auto parse = [](const Data& data) {
    return data.Size() == 2 ? Vec4(data.As<Vec2>(), 1, 0) : Pack(data.As<Vec3>());
  };
  const bool hidden = node->LocalScale().x == 0;
  const Vec3 full = hidden ? Vec3(1) : node->LocalScale();
  return Relative(Vec3(hidden ? 0 : 1), parse, [node, full](Vec3 factor) { node->SetLocalScale(full * factor); });
}

/// Whether a mirror has turned the node's horizontal placing round.
bool MirroredX(Node& node) {
  return node.HasBox() && node.Box().MirroredX();
}

/// Across a node that a mirror laid out from the other side, a turn in the screen's plane runs the other way.
AnimatedProperty RotationOf(Ref<Node> node) {
  const auto parse = [](const Data& data) {
    return data.IsNumber() ? Vec4(0, 0, data.AsFloat(), 0) : Pack(data.As<Vec3>());
  };
  return Relative(Vec3(0), parse, [node, rest = node->LocalRotation()](Vec3 degrees) {
    if (MirroredX(*node)) degrees.z = -degrees.z;
    node->SetLocalRotation(rest * FromEuler(degrees));
  });
}

Vec3 PlaceOf(Node& node) {
  return node.HasBox() ? Vec3(node.Box().AnchoredPosition(), node.LocalPosition().z) : node.LocalPosition();
}

void Place(Node& node, Vec3 place) {
  if (!node.HasBox()) return node.SetLocalPosition(place);
  if (place.z != node.LocalPosition().z) node.SetLocalPosition({Vec2(node.LocalPosition()), place.z});
  node.Box().SetAnchoredPosition(place);
}

/// Counted from wherever the template, a layout or the game's code last put the node. Across a node that a mirror laid
/// out from the other side, an offset along x runs the other way.
AnimatedProperty OffsetOf(Ref<Node> node, int axis) {
  struct Offset {
    float Base = 0;
    /// As written to the node, turned round when it is mirrored.
    float Applied = 0;
    float Value = 0;
    bool Mirrored = false;
  };
  const auto offset = std::make_shared<Offset>();
  const auto set = [node, axis, offset](float value) {
    Vec3 place = PlaceOf(*node);
    const bool mirrored = axis == 0 && MirroredX(*node);
    if (mirrored != offset->Mirrored) {
      // The mirror moved the node, offset and all, to the other side since the last write.
      offset->Mirrored = mirrored;
      offset->Base = -offset->Base;
      offset->Applied = -offset->Applied;
    }
    if (offset->Applied == 0 || std::abs(place[axis] - offset->Base - offset->Applied) > MovedByOthers) {
      offset->Base = place[axis];
    }
    offset->Value = value;
    offset->Applied = mirrored ? -value : value;
    place[axis] = offset->Base + offset->Applied;
    Place(*node, place);
  };
  return Smooth<float>([offset] { return offset->Value; }, set);
}

AnimatedProperty ExtentOf(Ref<Node> node, int axis) {
  const auto set = [node, axis](float value) {
    Vec2 size = node->Box().SizeDelta();
    size[axis] = value;
    node->Box().SetSizeDelta(size);
  };
  return Smooth<float>([node, axis] { return node->Box().SizeDelta()[axis]; }, set);
}

template <class T>
std::optional<AnimatedProperty> SmoothField(Ref<Component> component, T* address) {
  if (address == nullptr) return std::nullopt;
  const auto set = [component, address](T value) {
    if (!component) return;
    *address = value;
    component->OnFieldsChanged();
  };
  return Smooth<T>([component, address] { return component ? *address : T{}; }, set);
}

AnimatedProperty FieldOf(Ref<Component> component, const Field& field) {
  if (field.Name == "Enabled") {
    return Stepped(field.Write(), [component](const Data& data) {
      if (component) component->SetEnabled(data.AsBool());
    });
  }
  if (auto property = SmoothField(component, field.As<float>())) return *property;
  if (auto property = SmoothField(component, field.As<Vec2>())) return *property;
  if (auto property = SmoothField(component, field.As<Vec3>())) return *property;
  if (auto property = SmoothField(component, field.As<Color>())) return *property;
  return Stepped(field.Write(), [component, field](const Data& data) {
    if (!component) return;
    field.Read(data, {.Origin = &component->GetNode()});
    component->OnFieldsChanged();
  });
}

/// Of any of the node's components when `class_name` is empty.
AnimatedProperty FieldNamed(Node& node, std::string_view class_name, std::string_view name, const Data& where) {
  const ClassInfo* wanted = class_name.empty() ? nullptr : ClassInfo::Find(class_name);
  if (!class_name.empty() && wanted == nullptr) where.Fail(fmt::format("there is no component class {}", class_name));
  for (const auto& component : node.ComponentList()) {
    const Component& candidate = *component;
    const ClassInfo* info = ClassInfo::Find(typeid(candidate));
    if (info == nullptr || (wanted != nullptr && !info->IsA(*wanted->Type))) continue;
    const FieldList fields = FieldsOf(*component);
    if (const Field* field = fields.Find(name)) return FieldOf(component.get(), *field);
  }
  where.Fail(
      fmt::format("{} has no {} with a field {}", node.Name(), class_name.empty() ? "component" : class_name, name));
}

AnimatedProperty AlphaOf(Ref<Node> node, const Data& where) {
  if (node->HasBox()) {
    return Smooth<float>([node] { return node->Get<CanvasGroup>() ? node->Get<CanvasGroup>()->Alpha : 1.0F; },
                         [node](float alpha) { node->GetOrAdd<CanvasGroup>()->Alpha = Clamp01(alpha); });
  }
  const AnimatedProperty color = FieldNamed(*node, "", "Color", where);
  return Smooth<float>([get = color.Get] { return get().w; },
                       [get = color.Get, set = color.Set](float alpha) { set({Vec3(get()), alpha}); });
}

AnimatedProperty NodeProperty(Ref<Node> node, std::string_view name, bool is_root, const Data& where) {
  if (name == "scale") return ScaleOf(node);
  if (name == "rotation") return RotationOf(node);
  if (name == "x" || name == "y" || name == "z") return OffsetOf(node, name[0] - 'x');
  if (name == "width" || name == "height") return ExtentOf(node, name == "width" ? 0 : 1);
  if (name == "alpha") return AlphaOf(node, where);
  if (name == "color") return FieldNamed(*node, "", "Color", where);
  if (name == "fill") return FieldNamed(*node, "", "FillAmount", where);
  // An animator that runs again must not switch its own node back off.
  if (name == "active")
    return Stepped(is_root || node->IsActiveSelf(), [node](const Data& on) { node->SetActive(on.AsBool()); });
  where.Fail(
      fmt::format("\"{}\" is no key of a state and no property (scale, rotation, x, y, z, width, height, alpha, "
                  "color, fill, active, pop, Component.Field)",
                  name));
}

/// Cuts the text after the last dot off `text`.
std::string_view TakeLastName(std::string_view& text) {
  const size_t dot = text.rfind('.');
  const std::string_view name = text.substr(dot + 1);
  text = text.substr(0, dot == std::string_view::npos ? 0 : dot);
  return name;
}

}  // namespace

void AnimatedProperty::Write(Vec4 value) {
  if (!Target) return;
  Moved = value != Rest;
  Set(value);
}

AnimatedProperty* PropertySet::Bind(std::string_view key, const Data& where) {
  std::string_view path = key;
  const std::string_view name = TakeLastName(path);
  const bool is_field = !name.empty() && std::isupper(static_cast<unsigned char>(name[0])) != 0;
  const std::string_view class_name = is_field ? TakeLastName(path) : "";
  const bool optional = path.starts_with('(') && path.ends_with(')');
  if (optional) path = path.substr(1, path.size() - 2);

  const Ref<Node> node = path.empty() ? root_ : root_->FindDeep(path);
  if (!node && optional) return nullptr;
  if (!node) where.Fail(fmt::format("there is no node \"{}\" below {}", path, root_->Name()));

  const std::string full_name = fmt::format("{}.{}", class_name, name);
  for (AnimatedProperty& known : properties_) {
    if (known.Target == node && known.Name == full_name) return &known;
  }
  AnimatedProperty& property = properties_.emplace_back(is_field ? FieldNamed(*node, class_name, name, where)
                                                                 : NodeProperty(node, name, node == root_, where));
  property.Target = node;
  property.Name = full_name;
  property.Rest = property.Get();
  return &property;
}

void PropertySet::Restore() {
  for (AnimatedProperty& property : properties_) {
    if (property.Moved) property.Write(property.Rest);
  }
}

void PropertySet::CheckValues() const {
  for (const AnimatedProperty& property : properties_) {
    if (property.Check) property.Check();
  }
}

}  // namespace Pellmar::Engine
