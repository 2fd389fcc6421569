/*
 * Turns an event value into plain text by visiting its variant with one overload for each form
 * that needs its own wording.
 */
#include "platform/analytics/event_table.h"

#include <fmt/format.h>

namespace Pellmar::Platform {
namespace {

struct TextForm {
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  std::string operator()(Engine::DateTime time) const { return time.ToString(); }
  std::string operator()(const EventCounts& counts) const {
    std::string text;
    // The comma is added only once text has content, so no counts give an empty string.
    for (const auto& [name, count] : counts) text += fmt::format("{}{}={}", text.empty() ? "" : ",", name, count);
    return text;
  }
  // Numbers and strings match this exactly, so an int is not converted to the bool overload.
  std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

}  // namespace

std::string ToText(const EventValue& value) {
  return std::visit(TextForm(), value);
}

}  // namespace Pellmar::Platform
