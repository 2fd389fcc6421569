/*
 * Keeps an event's subscriptions as shared entries and calls them in the order they were added.
 * Every removal goes through one filter that also ends the entry, and a raise walks a snapshot, so
 * handlers may change the list meanwhile. A raise skips entries whose owner has gone; the next
 * subscription drops them.
 */
#include "engine/core/event.h"

namespace Pellmar::Engine::Detail {

struct EventBase::Entry {
  Subscription Id = 0;
  Owner Until;
  Owner Subscriber;
  MethodKey Method;
  Handler Call;
  bool Once = false;
};

Subscription EventBase::Add(Owner owner, Owner subscriber, MethodKey method, Handler handler, bool once) {
  // Shared by all events, so an id handed to the wrong event matches nothing there.
  static Subscription last_id = 0;
  const bool is_method = method != MethodKey();
  RemoveIf([&](const Entry& entry) {
    return !entry.Until.IsAlive() || (is_method && entry.Subscriber == subscriber && entry.Method == method);
  });
  entries_.push_back(std::make_shared<Entry>(Entry{++last_id, owner, subscriber, method, std::move(handler), once}));
  return last_id;
}

void EventBase::Dispatch(const void* arguments) const {
  // A copy, since handlers may subscribe, unsubscribe or destroy the event.
  const std::vector<std::shared_ptr<Entry>> entries = entries_;
  for (const auto& entry : entries) {
    if (!entry->Until.IsAlive()) continue;
    // Ended before the call, so that a handler that raises the same event again is not run twice.
    if (entry->Once) entry->Until = Owner::Ended();
    Guarded([&] { entry->Call(arguments); });
  }
}

void EventBase::RemoveIf(const std::function<bool(const Entry&)>& test) {
  std::erase_if(entries_, [&](const auto& entry) {
    if (!test(*entry)) return false;
    // A raise in progress may still hold this entry in its copy; ending it keeps the handler from
    // being called later in that raise.
    entry->Until = Owner::Ended();
    return true;
  });
}

void EventBase::Remove(Owner subscriber, MethodKey method) {
  RemoveIf([&](const Entry& entry) { return entry.Subscriber == subscriber && entry.Method == method; });
}

void EventBase::Unsubscribe(Subscription subscription) {
  RemoveIf([&](const Entry& entry) { return entry.Id == subscription; });
}

void EventBase::Unsubscribe(const Object* subscriber) {
  RemoveIf([&](const Entry& entry) { return entry.Subscriber == Owner(subscriber); });
}

void EventBase::Clear() {
  RemoveIf([](const Entry& /*entry*/) { return true; });
}

bool EventBase::HasSubscribers() const {
  return std::ranges::any_of(entries_, [](const auto& entry) { return entry->Until.IsAlive(); });
}

}  // namespace Pellmar::Engine::Detail
