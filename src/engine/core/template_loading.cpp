// Turns a template's YAML into a `NodePlan`.
#include <cctype>

#include "engine/core/template.h"

namespace Pellmar::Engine {
namespace {

using ComponentPlan = NodePlan::ComponentPlan;

void ApplyLayer(NodePlan& plan, const Data& layer);

// Tested before a bare value is taken for a main field, so this word cannot be given to a
// component in the short form.
bool IsRemoval(const Data& value) {
  return value.IsString() && value.AsString() == "remove";
}

// Replaces what the plan holds instead of merging, so it has to come before the layer's other
// keys. The plan keeps its own name. The children are still the base's own nodes, which
// `ApplyChild` copies before changing.
void Extend(NodePlan& plan, const Data& path) {
  const auto base = Assets::TryLoad<NodePlan>(path.AsString());
  if (!base) path.Fail(fmt::format("the template {} is missing or broken", path.AsString()));
  plan.Properties = base->Properties;
  plan.Components = base->Components;
  plan.Children = base->Children;
}

/// `fill` and the explicit rectangle exclude each other, so the later layer's choice holds.
void DropOverruledPlacing(Data& properties, const Data& layer) {
  // With an inherited `fill` and a new `size`, the `fill` must go, or `PlaceBox` would still fill
  // the parent.
  if (layer.Find("size") != nullptr || layer.Find("anchor") != nullptr) properties.Erase("fill");
  // Only inherited values are dropped here, as the layer's own are set afterwards: a `pos` beside
  // `fill` in one layer stays and shifts the box.
  if (layer.Find("fill") == nullptr) return;
  for (const std::string_view key : {"size", "anchor", "pos"}) properties.Erase(key);
}

/// The inherited component that a key overrides: one of that class, else of a base or subclass of it.
std::vector<ComponentPlan>::iterator FindOverridden(NodePlan& plan, const ComponentPlan& key, const Data& layer) {
  const auto same = std::ranges::find_if(plan.Components, [&](const ComponentPlan& other) {
    return other.Class == key.Class && other.Label == key.Label;
  });
  if (same != plan.Components.end()) return same;
  // A component that the layer names by its own class is passed over, since that key is meant for
  // it. If the base has A and the layer lists both A and its subclass B, B is added beside A
  // instead of replacing it.
  return std::ranges::find_if(plan.Components, [&](const ComponentPlan& other) {
    const bool related = other.Class->IsA(*key.Class->Type) || key.Class->IsA(*other.Class->Type);
    return related && other.Label == key.Label && layer.Find(other.Class->Name) == nullptr;
  });
}

void ApplyComponent(NodePlan& plan, std::string_view key, const Data& fields, const Data& layer) {
  // The "#" stays in the label: "Door#left" gives the class Door and the label "#left". Without
  // one the label is empty.
  const std::size_t hash = std::min(key.find('#'), key.size());
  const ComponentPlan named{ClassInfo::Find(key.substr(0, hash)), std::string(key.substr(hash)), Data::Map()};
  if (named.Class == nullptr || !named.Class->IsA(typeid(Component))) {
    fields.Fail(fmt::format("there is no component {}", key.substr(0, hash)));
  }
  auto component = FindOverridden(plan, named, layer);
  if (IsRemoval(fields)) {
    if (component == plan.Components.end()) fields.Fail(fmt::format("there is no {} to remove", key));
    plan.Components.erase(component);
    return;
  }
  if (component == plan.Components.end()) component = plan.Components.insert(component, named);
  // The more derived class holds. A subclass key turns the inherited component into the subclass
  // and keeps its fields; a base class key only changes the fields.
  if (named.Class->IsA(*component->Class->Type)) component->Class = named.Class;
  // Asked after the class is settled, so an abstract base may still be the key for an inherited
  // concrete component.
  if (component->Class->Create == nullptr) fields.Fail(fmt::format("{} is abstract", key));
  // A bare value goes to the class's main field, and a map is merged over the inherited fields. An
  // empty value adds the component without setting any.
  if (!fields.IsNull() && !fields.IsMap() && !named.Class->MainField.empty()) {
    component->Fields.Set(named.Class->MainField, fields);
  } else if (!fields.Entries().empty()) {
    component->Fields.Merge(fields);
  }
}

auto FindChild(NodePlan& plan, std::string_view name) {
  return std::ranges::find_if(plan.Children, [name](const auto& child) { return child->Name == name; });
}

// Walks one name at a time: "a/b" goes to child a and from there to b. The nodes on the way must
// exist; only the last may be new.
void ApplyChild(NodePlan& plan, std::string_view path, const Data& layer) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const bool reaches_down = slash != std::string_view::npos;
  auto place = FindChild(plan, name);
  const bool exists = place != plan.Children.end();
  if (!exists && (reaches_down || IsRemoval(layer)))
    layer.Fail(fmt::format("\"{}\" has no child \"{}\"", plan.Name, name));

  // A child may be shared with the template it came from, so the change is made to a copy, at each
  // level down.
  const auto child = exists ? std::make_shared<NodePlan>(**place) : std::make_shared<NodePlan>();
  child->Name = name;
  // Leaves `place` at the next sibling, so the insertion at the end puts the copy back where the
  // child was. For a new child it is the end of the list.
  if (exists) place = plan.Children.erase(place);
  if (reaches_down) {
    ApplyChild(*child, path.substr(slash + 1), layer);
  } else if (IsRemoval(layer)) {
    return;
  } else {
    ApplyLayer(*child, layer);
    if (const Data* sibling = layer.Find("before")) {
      // Searched again after the erasure, so a child cannot be placed before itself.
      place = FindChild(plan, sibling->AsString());
      if (place == plan.Children.end()) sibling->Fail(fmt::format("there is no sibling \"{}\"", sibling->AsString()));
    }
  }
  plan.Children.insert(place, child);
}

/// Whether the node, or one below it, has a component of the class.
bool Holds(const NodePlan& plan, const ClassInfo& info) {
  return std::ranges::any_of(plan.Components,
                             [&](const ComponentPlan& component) { return component.Class->IsA(*info.Type); }) ||
         std::ranges::any_of(plan.Children, [&](const auto& child) { return Holds(*child, info); });
}

/// A file cut short after a whole entry still reads; what it names under `holds` is then missing from it.
void CheckHolds(const NodePlan& plan, const Data& holds) {
  for (const Data& name : holds.Items()) {
    const ClassInfo* info = ClassInfo::Find(name.AsString());
    // An unknown class fails with a message of its own, so that a misspelt name is not taken for a
    // file cut short.
    if (info == nullptr || !info->IsA(typeid(Component)))
      name.Fail(fmt::format("there is no component {}", name.AsString()));
    if (!Holds(plan, *info)) name.Fail(fmt::format("it holds no {}, and may have been cut short", name.AsString()));
  }
}

// The first character of a key tells its kind: "/" a child, a capital a component, anything else a
// property. `extends` is looked up first, wherever it stands in the map.
void ApplyLayer(NodePlan& plan, const Data& layer) {
  if (const Data* base = layer.Find("extends")) Extend(plan, *base);
  DropOverruledPlacing(plan.Properties, layer);
  for (const auto& [key, value] : layer.Entries()) {
    if (key.starts_with('/')) {
      ApplyChild(plan, std::string_view(key).substr(1), value);
    } else if (std::isupper(static_cast<unsigned char>(key[0])) != 0) {
      ApplyComponent(plan, key, value, layer);
    } else if (key != "extends" && key != "before" && key != "holds") {
      plan.Properties.Set(key, value);
    }
  }
  // Checked once all entries are in, so inherited components count and removed ones do not.
  if (const Data* holds = layer.Find("holds")) CheckHolds(plan, *holds);
  plan.Properties.ExpectKeys(
      {"name", "active", "layer", "tag", "pos", "rot", "scale", "size", "anchor", "pivot", "fill"});
}

}  // namespace

PELLMAR_ASSET_KIND(NodePlan)

std::shared_ptr<NodePlan> NodePlan::Load(const AssetFile& file) {
  // The file gives the plan its name; a `name` property only renames the node when it is built.
  auto plan = std::make_shared<NodePlan>();
  plan->Name = file.Name();
  try {
    ApplyLayer(*plan, file.Yaml());
  } catch (const DamagedFile&) {
    throw;
  } catch (const DataError& error) {
    // Without its scene the game would stand where it is; it plays on past any other template, with a fault.
    if (file.Path.starts_with(fmt::format("{}/", ScenesFolder)))
      throw DamagedFile(file.Path, file.Extension, error.what());
    throw;
  }
  return plan;
}

}  // namespace Pellmar::Engine
