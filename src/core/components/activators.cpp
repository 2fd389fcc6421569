#include "core/components/activators.h"

#include "core/extensions/list_extensions.h"

namespace CorvaneFramework::Core::Utils {

PELLMAR_REGISTER(ActivateOnPlatform)
PELLMAR_REGISTER(DeactivateAfterSeconds)

void ActivateOnPlatform::OnStart() {
  // The desktop window stands in for the phone that the game is made for.
  SetActive(ListExtensions::Contains(activePlatforms, Platform::Android));
}

void DeactivateAfterSeconds::OnUpdate() {
  if (Clock::Time() - enabledTime > seconds) SetActive(false);
}

}  // namespace CorvaneFramework::Core::Utils
