/*
 * Keeps a pool of the scene's popups and shows them. A show normally looks for an open instance
 * that refuses it, then for a closed one to wake, and only then builds one from a template;
 * `Announce` sets its sibling order and raises the event. `Current` follows the shows.
 * Celebrations wait in a queue, which a routine empties one by one while no pooled popup is open.
 * The canvas component spaces the open popups in depth and fades those behind a dark overlay.
 */
#include "ui/popups/pop_ups_manager.h"

#include <algorithm>
#include <deque>

#include "core/coroutine_manager.h"
#include "ui/popups/info_pop_up.h"
#include "ui/popups/pop_up_type.h"

namespace CorvaneGames::UI::PopUps {

// Later siblings lie in front, so each active child gets a lower z than the one before. With the
// second of three children inactive, the others stand at -600 and -1200.
void PopUpsCanvas::OnChildrenChanged() {
  float depth = 0;
  for (const auto& child : GetNode().ChildList()) {
    if (!child->IsActiveSelf()) continue;
    depth -= DepthPerPopUp;
    child->SetLocalPosition(Vec3(Vec2(child->LocalPosition()), depth));
  }
}

// Walks from the front popup to the back, so `covered` tells whether one further forward hides
// this one. Fading takes 0.2 seconds of unscaled time: a frame of 0.05 seconds takes 0.25 off the
// alpha. An uncovered popup returns to 1 at once.
void PopUpsCanvas::OnUpdate() {
  const float step = Clock::UnscaledDelta() / CoverSeconds;
  bool covered = false;
  const auto& children = GetNode().ChildList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // The pool keeps every closed popup: only the open ones are looked into.
    if (!(*child)->IsActiveSelf()) continue;
    const Ref<PopUp> popup = (*child)->Get<PopUp>();
    if (!popup) continue;
    if (const Ref<Engine::CanvasGroup> group = popup->CanvasGroup())
      group->Alpha = covered ? std::max(0.0F, group->Alpha - step) : 1.0F;
    covered |= popup->CoversThoseBehind();
  }
}

PELLMAR_REGISTER(PopUpsCanvas)

namespace PopUpsManager {
namespace {

constexpr std::string_view Folder = "Popups";
constexpr const char* InfoPath = "Popups/PopUp_Info";

Ref<PopUp> Current;

// The pool is gathered anew when the current scene has changed, and empty entries are dropped on
// each call, so callers can use the popups without a check.
std::vector<Ref<PopUp>>& Pool() {
  static std::vector<Ref<PopUp>> pool;
  static Ref<Node> pooled_scene;
  if (pooled_scene.Get() != &Scenes::Current()) {
    pooled_scene = Scenes::Current();
    pool = Scenes::FindAll<PopUp>(Search::All);
  }
  std::erase(pool, Ref<PopUp>());
  return pool;
}

template <class T>
Ref<T> Create(const Template<T>& source) {
  // The pool is filled first, or it would take the new instance for one of the scene's.
  Pool();
  const Ref<PopUpsCanvas> canvas = Scenes::Find<PopUpsCanvas>(Search::All);
  return source.Instantiate(canvas->GetNode());
}

// `GetPopUps` gives a copy, so code that runs on activation may change the pool meanwhile.
// `Current` is set first, so that such code already finds this popup as the current one.
Ref<PopUp> Reuse(const PopUpKind& kind, const Predicate<PopUp>& accepts = {}) {
  for (const Ref<PopUp>& popup : GetPopUps(kind)) {
    if (accepts && !accepts(*popup)) continue;
    Current = popup;
    popup->SetActive(true);
    return popup;
  }
  return nullptr;
}

Ref<PopUp> CreatePooled(const Template<PopUp>& source) {
  Current = Create(source);
  Pool().push_back(Current);
  return Current;
}

template <class Test>
Template<PopUp> FindTemplate(Test accepts) {
  for (const Template<PopUp>& source : Template<PopUp>::InFolder(Folder)) {
    if (accepts(source)) return source;
  }
  return {};
}

template <class Test>
Ref<PopUp> CreateFromFolder(Test accepts, const std::string& description) {
  if (const Template<PopUp> source = FindTemplate(accepts)) return CreatePooled(source);
  Fault("NoPopUp found, of {}", description);
  return Current = nullptr;
}

auto OfType(PopUpType type) {
  return [type](const Template<PopUp>& source) { return source.Peek()->Type == type; };
}

/// A listener may show another popup, which is then the current one.
Ref<PopUp> Announce(const Ref<PopUp>& shown, int order) {
  if (!shown) return nullptr;
  SetOrder(order, *shown);
  OnPopupShow();
  return Current;
}

// Does not add the popup to the pool, which is all that `PopUpOpen` looks at. When the template
// does not fit, `Current` stays as it was.
Ref<InfoPopUp> CreateInfoPopUp() {
  const Template<InfoPopUp> source(InfoPath);
  if (!source.Fits()) return nullptr;
  const Ref<InfoPopUp> popup = Create(source);
  Current = popup;
  return popup;
}

struct Turn {
  Ref<Component> Owner;
  std::function<Ref<PopUp>()> Show;
};

std::deque<Turn>& Turns() {
  static std::deque<Turn> turns;
  return turns;
}

RoutineHandle TurnsRoutine;

/// One turn a frame at most, so that a popup that has just been shown counts as open before the next is asked.
Routine TakeTurns() {
  while (true) {
    // Turns without an owner go first, because the search below dereferences the owners.
    std::erase_if(Turns(), [](const Turn& turn) { return !turn.Owner; });
    if (Turns().empty()) co_return;
    // A turn whose owner is inactive keeps its place and lets a later one pass.
    const auto ready = std::ranges::find_if(Turns(), [](const Turn& turn) { return turn.Owner->IsActiveAndEnabled(); });
    if (ready != Turns().end() && !PopUpOpen()) {
      // Taken out of the queue before the call: `show` may queue another turn, which would
      // invalidate `ready`.
      const std::function<Ref<PopUp>()> show = std::move(ready->Show);
      Turns().erase(ready);
      show();
    }
    co_await NextFrame();
  }
}

}  // namespace

PopUpKind::PopUpKind(PopUpType type) : Matches([type](const PopUp& popup) { return popup.Type == type; }) {}

PopUpKind::PopUpKind(const std::string& name)
    : Matches([name](const PopUp& popup) { return popup.GetNode().Name() == name; }) {}

// `typeid` of the reference gives the dynamic class, so a subclass does not match. The captured
// `type_info` lives as long as the program.
PopUpKind::PopUpKind(const std::type_info& type)
    : Matches([&type](const PopUp& popup) { return typeid(popup) == type; }) {}

// A virtually closed popup still counts here, unlike in `PopUpOpen`, so it goes on blocking a
// second instance of its kind unless it allows several.
Ref<PopUp> IsOpen(const PopUpKind& kind) {
  for (const Ref<PopUp>& popup : Pool()) {
    if (popup->IsActiveAndEnabled() && kind.Matches(*popup)) return popup;
  }
  return nullptr;
}

bool CanOpen(const PopUpKind& kind) {
  const Ref<PopUp> open = IsOpen(kind);
  return !open || open->CanHaveMultiple;
}

std::vector<Ref<PopUp>> GetPopUps(const PopUpKind& kind) {
  std::vector<Ref<PopUp>> closed = Pool();
  std::erase_if(closed, [&](const Ref<PopUp>& popup) { return popup->IsActiveAndEnabled() || !kind.Matches(*popup); });
  return closed;
}

Ref<PopUp> GetPopUp(const PopUpKind& kind) {
  const std::vector<Ref<PopUp>> closed = GetPopUps(kind);
  return closed.empty() ? nullptr : closed.front();
}

bool PopUpOpen() {
  return std::ranges::any_of(Pool(),
                             [](const auto& popup) { return popup->IsActiveAndEnabled() && !popup->VirtuallyClosed; });
}

Ref<PopUp> CurrentPopUp() {
  return Current;
}

const std::vector<Ref<PopUp>>& PopUpsPool() {
  return Pool();
}

Ref<PopUp> ShowPopUp(PopUpType type, bool force_new, int order) {
  if ((type == PopUpType::None && !force_new) || !CanOpen(type)) return nullptr;
  const Ref<PopUp> reused = force_new ? nullptr : Reuse(type);
  return Announce(reused ? reused : CreateFromFolder(OfType(type), "type: " + EnumName(type)), order);
}

Template<PopUp> TemplateOf(PopUpType type) {
  return FindTemplate(OfType(type));
}

// By type, `force_new` skips only the reuse; here it skips the open check as well.
Ref<PopUp> ShowPopUp(const std::string& name, bool force_new, int order) {
  if (!force_new && !CanOpen(name)) return nullptr;
  const auto has_name = [&](const Template<PopUp>& source) { return source.Name() == name; };
  const Ref<PopUp> reused = force_new ? nullptr : Reuse(name);
  return Announce(reused ? reused : CreateFromFolder(has_name, "name: " + name), order);
}

Ref<PopUp> Detail::ShowByClass(const std::type_info& type, const Predicate<PopUp>& pooled,
                               const Predicate<PopUp>& authored, int order) {
  const PopUpKind kind(type);
  if (!CanOpen(kind)) return IsOpen(kind);
  const auto fits = [&](const Template<PopUp>& source) {
    // The class is compared first, because the predicate casts the popup to that class unchecked.
    return kind.Matches(*source.Peek()) && authored(*source.Peek());
  };
  const Ref<PopUp> reused = Reuse(kind, pooled);
  return Announce(reused ? reused : CreateFromFolder(fits, "name: " + FullNameOf(type)), order);
}

Ref<PopUp> Detail::ShowTemplate(const Template<PopUp>& source, const Predicate<PopUp>& pooled, int order) {
  const PopUp* authored = source.Peek();
  if (authored == nullptr) return Current = nullptr;
  if (!CanOpen(*authored)) return nullptr;
  Ref<PopUp> shown = Reuse(*authored, pooled);
  if (!shown) shown = CreatePooled(source);
  Announce(shown, order);
  // Not the result of `Announce`, which is another popup when a listener has shown one.
  return shown;
}

Ref<InfoPopUp> ShowInfoPopUp(const std::string& title, const std::string& info, const std::string& button) {
  const Ref<InfoPopUp> popup = CreateInfoPopUp();
  if (popup) popup->Initialize(title, info, button);
  return popup;
}

Ref<InfoPopUp> ShowInfoPopUp(const std::string& info, const std::string& button) {
  const Ref<InfoPopUp> popup = CreateInfoPopUp();
  if (popup) popup->Initialize(info, button);
  return popup;
}

void ShowInTurn(Component& owner, std::function<Ref<PopUp>()> show) {
  // Queued before the routine starts, since that ends once it finds no turns.
  Turns().push_back({.Owner = Ref<Component>(&owner), .Show = std::move(show)});
  if (!TurnsRoutine) TurnsRoutine = Utils::Behaviours::CoroutineManager::StartCoroutine(TakeTurns());
}

int TurnsWaiting() {
  return static_cast<int>(std::ranges::count_if(Turns(), [](const Turn& turn) { return bool(turn.Owner); }));
}

void SetOrder(int order, PopUp& popup) {
  popup.Order = order;
  order == Front ? popup.GetNode().SetAsLastSibling() : popup.GetNode().SetSiblingIndex(order);
}

void Destroy(const Ref<PopUp>& popup) {
  popup->GetNode().Destroy();
  // Removed at once, so that no later show reuses a popup whose node is being destroyed.
  std::erase(Pool(), popup);
}

}  // namespace PopUpsManager
}  // namespace CorvaneGames::UI::PopUps
