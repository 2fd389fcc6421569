#pragma once

#include <functional>
#include <typeinfo>

#include "ui/popups/pop_up.h"

namespace CorvaneGames::UI::PopUps {

class InfoPopUp;

/// Marks the node under which popups are made. Each open popup stands nearer to the camera than the one behind it, so
/// that the models of one never poke through the next. A popup behind one with a dark overlay fades out as that
/// overlay fades in, so that only the front one's frame, title and close button are seen, and is back as soon as the
/// front one begins to close.
class PopUpsCanvas : public Component {
  PELLMAR_CLASS(PopUpsCanvas, Component)

 public:
  /// The room in front of each popup, in canvas units.
  static constexpr float DepthPerPopUp = 600;
  /// As long as an overlay takes to fade in.
  static constexpr float CoverSeconds = 0.2F;

 protected:
  void OnChildrenChanged() override;
  void OnUpdate() override;
};

/// Shows popups from the templates in "Popups", reusing closed instances. It is no stack: several may be open, and
/// closing one shows no other. A show gives an empty `Ref` when it is refused because such a popup is open already.
/// `order` is a sibling index, or `Front`. "Of class T" always means exactly T.
namespace PopUpsManager {

inline constexpr int Front = -1;

/// After every successful `ShowPopUp`.
inline Event<> OnPopupShow;

/// Which popups a query means: a type, a node name, or the class of another popup.
struct PopUpKind {
  PopUpKind(PopUpType type);
  PopUpKind(const std::string& name);
  PopUpKind(const char* name) : PopUpKind(std::string(name)) {}
  PopUpKind(const PopUp& like) : PopUpKind(typeid(like)) {}
  explicit PopUpKind(const std::type_info& type);

  std::function<bool(const PopUp&)> Matches;
};

template <class T>
using Predicate = std::function<bool(const std::type_identity_t<T>&)>;

/// The first open instance; empty when there is none.
Ref<PopUp> IsOpen(const PopUpKind& kind);
bool CanOpen(const PopUpKind& kind);
/// The closed instances, which the next shows would reuse.
std::vector<Ref<PopUp>> GetPopUps(const PopUpKind& kind);
Ref<PopUp> GetPopUp(const PopUpKind& kind);

/// Some pooled popup is open and not virtually closed.
bool PopUpOpen();
/// That of the last show, open or not.
Ref<PopUp> CurrentPopUp();
const std::vector<Ref<PopUp>>& PopUpsPool();

Ref<PopUp> ShowPopUp(PopUpType type, bool force_new = false, int order = Front);
/// What a show of that type builds when it reuses none; empty when there is none.
Template<PopUp> TemplateOf(PopUpType type);
Ref<PopUp> ShowPopUp(const std::string& name, bool force_new = false, int order = Front);
/// These two are never pooled and raise no event.
Ref<InfoPopUp> ShowInfoPopUp(const std::string& title, const std::string& info, const std::string& button);
Ref<InfoPopUp> ShowInfoPopUp(const std::string& info, const std::string& button);

/// For celebrations, which stand alone: `show` is called once no popup is open and `owner` is active, in the order of
/// the calls, each after the popup of the one before has closed. It opens its popup and gives it, or nothing when there
/// is nothing to show any longer. A turn whose owner is destroyed first is dropped.
void ShowInTurn(Component& owner, std::function<Ref<PopUp>()> show);
/// Turns that wait; a turn that has been taken no longer counts.
int TurnsWaiting();

void SetOrder(int order, PopUp& popup);
void Destroy(const Ref<PopUp>& popup);

namespace Detail {
Ref<PopUp> ShowByClass(const std::type_info& type, const Predicate<PopUp>& pooled, const Predicate<PopUp>& authored,
                       int order);
Ref<PopUp> ShowTemplate(const Template<PopUp>& source, const Predicate<PopUp>& pooled, int order);

template <class T>
Predicate<PopUp> Widen(Predicate<T> test) {
  return [test](const PopUp& popup) { return !test || test(static_cast<const T&>(popup)); };
}
}  // namespace Detail

/// By class; the predicates choose among closed instances and among templates. Gives the open one instead of refusing.
template <std::derived_from<PopUp> T>
Ref<T> ShowPopUp(Predicate<T> pool_predicate = {}, Predicate<T> new_predicate = {}, int order = Front) {
  return Detail::ShowByClass(typeid(T), Detail::Widen<T>(pool_predicate), Detail::Widen<T>(new_predicate), order)
      .template As<T>();
}

/// From a given template, unless a closed instance of its class passes the predicate.
template <std::derived_from<PopUp> T>
Ref<T> ShowPopUp(const Template<T>& source, Predicate<T> pool_predicate = {}, int order = Front) {
  return Detail::ShowTemplate(Template<PopUp>(source), Detail::Widen<T>(pool_predicate), order).template As<T>();
}

template <class T>
Ref<T> IsOpen() {
  return IsOpen(PopUpKind(typeid(T))).template As<T>();
}
template <class T>
bool CanOpen() {
  return CanOpen(PopUpKind(typeid(T)));
}
template <class T>
Ref<T> GetPopUp() {
  return GetPopUp(PopUpKind(typeid(T))).template As<T>();
}
template <class T>
std::vector<Ref<T>> GetPopUps() {
  std::vector<Ref<T>> closed;
  for (const Ref<PopUp>& popup : GetPopUps(PopUpKind(typeid(T)))) closed.push_back(popup.As<T>());
  return closed;
}

}  // namespace PopUpsManager
}  // namespace CorvaneGames::UI::PopUps
