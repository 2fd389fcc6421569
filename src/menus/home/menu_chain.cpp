/*
 * Keeps the menu's popup steps in one shared list, which entries join when constructed and leave
 * when destroyed, and asks them in step order.
 */
#include "menus/home/menu_chain.h"

#include <algorithm>
#include <vector>

namespace Pellmar {
namespace {

/// Sorted by step.
std::vector<const MenuChainEntry*>& Entries() {
  // Built on first use, so entries constructed during static initialisation in other files find it
  // ready in whatever order they run.
  static std::vector<const MenuChainEntry*> entries;
  return entries;
}

}  // namespace

MenuChainEntry::MenuChainEntry(MenuChainStep step, std::function<bool()> is_due, std::function<bool()> show,
                               Asked asked)
    : step_(step), is_due_(std::move(is_due)), show_(std::move(show)), asked_(asked) {
  Entries().insert(std::ranges::upper_bound(Entries(), step, {}, &MenuChainEntry::step_), this);
}

MenuChainEntry::~MenuChainEntry() {
  std::erase(Entries(), this);
}

bool MenuChainEntry::IsAnyDue() {
  return std::ranges::any_of(Entries(), [](const MenuChainEntry* entry) { return entry->is_due_(); });
}

bool MenuChainEntry::ShowFirstDue() {
  return std::ranges::any_of(Entries(), [](const MenuChainEntry* entry) {
    // Asking stops at the first show_ that returns true, so at most one step succeeds per call.
    return (entry->asked_ == Asked::Always || entry->is_due_()) && entry->show_();
  });
}

}  // namespace Pellmar
