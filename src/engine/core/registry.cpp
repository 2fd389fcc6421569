/*
 * Keeps the table of classes that data can name, and turns text from data into calls on live
 * objects. Registration fills the table; field listings and operation searches then start at an
 * object's class and follow its registered bases. An `Operation` binds its calls when it is built,
 * so an unknown name fails there and not when it is run.
 */
#include "engine/core/registry.h"

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"

namespace Pellmar::Engine {
namespace {

struct Registry {
  // A deque, because appending leaves the addresses of its elements valid, and both maps hold
  // pointers to them.
  std::deque<ClassInfo> Classes;
  std::unordered_map<std::type_index, const ClassInfo*> ByType;
  /// Null for a name that two classes share.
  std::map<std::string, const ClassInfo*, std::less<>> ByName;
};

Registry& TheRegistry() {
  // Built on first use, since classes register from static initialisers in several .cpp files,
  // whose order is not fixed.
  static Registry registry;
  return registry;
}

void ListFields(const ClassInfo* info, Object& object, FieldList& list) {
  if (info == nullptr) return;
  // Base fields come first. An unregistered class arrives as null and lists nothing.
  ListFields(info->Base(), object, list);
  info->ListOwnFields(object, list);
}

// Splits the text and binds it to a target. "Panel.ShowTab(Home)" first loses its argument "Home",
// then splits at the last dot into the node "Panel" and the operation "ShowTab"; a dot inside the
// parentheses is thus never taken for the separator.
Action BindCall(const Data& call, Node& origin) {
  std::string_view name = call.AsString();
  Data argument;
  if (const std::size_t open = name.find('('); open != std::string_view::npos && name.ends_with(')')) {
    argument = Data::Scalar(std::string(name.substr(open + 1, name.size() - open - 2)));
    name = name.substr(0, open);
  }
  argument.At(call);

  Ref<Node> start = origin;
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    start = origin.FindNearest(name.substr(0, dot));
    if (!start) call.Fail(fmt::format("no node \"{}\" is near \"{}\"", name.substr(0, dot), origin.Path()));
    name.remove_prefix(dot + 1);
  }
  // Handled before the components are searched, so it wins over a component's operation of that
  // name. `start` is a weak reference, so the call does nothing once the node is gone.
  if (name == "SetActive") {
    return [start, active = argument.AsBool()] {
      if (start) start->SetActive(active);
    };
  }
  for (Ref<Node> node = start; node; node = node->Parent()) {
    for (const auto& component : node->ComponentList()) {
      if (Action found = FindOperation(*component, name, argument, {.Origin = &origin})) return found;
    }
  }
  call.Fail(fmt::format("nothing on or above \"{}\" has the operation {}", start->Path(), name));
}

}  // namespace

bool ClassInfo::Register(ClassInfo info) {
  Registry& registry = TheRegistry();
  const ClassInfo& kept = registry.Classes.emplace_back(std::move(info));
  registry.ByType[*kept.Type] = &kept;
  // A second class of the same short name sets the entry to null, rather than letting the order of
  // registration choose. The full name entered next keeps both within reach.
  if (!registry.ByName.emplace(kept.Name, &kept).second) registry.ByName[kept.Name] = nullptr;
  registry.ByName[FullNameOf(*kept.Type)] = &kept;
  return true;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  const auto found = TheRegistry().ByName.find(name);
  return found == TheRegistry().ByName.end() ? nullptr : found->second;
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
  const auto found = TheRegistry().ByType.find(type);
  return found == TheRegistry().ByType.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> all;
  for (const ClassInfo& info : TheRegistry().Classes) all.push_back(&info);
  return all;
}

const ClassInfo* ClassInfo::Base() const {
  if (BaseType == nullptr) return nullptr;
  // Looked up on demand and not during registration, because the base may register later than the
  // class derived from it.
  const ClassInfo* base = Find(*BaseType);
  if (base == nullptr)
    throw DataError(fmt::format("{}, the base of {}, is not registered", SimpleNameOf(*BaseType), Name));
  return base;
}

bool ClassInfo::IsA(const std::type_info& type) const {
  // Starts with the class itself, so a class counts as its own kind.
  for (const ClassInfo* info = this; info != nullptr; info = info->Base()) {
    if (*info->Type == type) return true;
  }
  return false;
}

FieldList FieldsOf(Object& object) {
  FieldList list;
  ListFields(ClassInfo::Find(typeid(object)), object, list);
  return list;
}

Action FindOperation(Object& object, std::string_view name, const Data& argument, const ReadContext& context) {
  OperationSearch search(name, argument, context);
  // `typeid` gives the object's actual class, and the search stops at the first level that has the
  // name, so a derived class's operation hides its base's.
  for (const ClassInfo* info = ClassInfo::Find(typeid(object)); info != nullptr && !search.Found();
       info = info->Base()) {
    info->ListOwnOperations(object, search);
  }
  return search.Found();
}

void Detail::StartRoutineOn(Object& object, Routine routine) {
  if (auto* component = dynamic_cast<Component*>(&object)) {
    component->StartRoutine(std::move(routine));
  } else {
    // The object becomes the owner, so the routine stops when the object ends.
    Routines::Start(std::move(routine), object);
  }
}

Operation::Operation(const Data& calls, Node& origin) {
  // Null data leaves the operation empty, and running it then does nothing.
  if (calls.IsList()) {
    for (const Data& call : calls.Items()) calls_.push_back(BindCall(call, origin));
  } else if (!calls.IsNull()) {
    calls_.push_back(BindCall(calls, origin));
  }
}

void Operation::operator()() const {
  // A copy, since a call may rebind this operation.
  for (const Action& call : std::vector(calls_)) Guarded(call);
}

}  // namespace Pellmar::Engine
