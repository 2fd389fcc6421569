#pragma once

#include <functional>

#include "core/namespaces.h"

namespace Pellmar::Offers {

/// Calls `check` while `component` is enabled, whenever what decides whether an offer shows may have changed: a level
/// completed, the save stored or replaced by the cloud's, a remote config applied. Call it in `OnEnable`. Time is left
/// to the caller, who sets an alarm for the next moment at which its answer changes.
void ListenForProgress(Component& component, const std::function<void()>& check);

}  // namespace Pellmar::Offers
