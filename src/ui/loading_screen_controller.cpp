/*
 * Drives the loading screen from the start of the load to the hide animation. `Load` shows
 * progress up to the held point, waits for the service if one was given, releases the scene, and
 * hides once `SetLoaded(true)` has been called.
 */
#include "ui/loading_screen_controller.h"

#include "engine/animation/animator.h"
#include "engine/canvas/controls.h"
#include "engine/text/text.h"

namespace Pellmar {
namespace {

constexpr float LongestServiceWait = 10;
/// A held load stops at 0.9, where the bar must read 100%.
constexpr float HeadStart = 0.1F;

bool Loaded = false;
std::function<bool()> is_service_ready;

// These variables belong to no instance, so they are cleared here and not with the screen.
const FrameHook ForgetLaunch(Phase::Reset, [] {
  Loaded = false;
  is_service_ready = {};
});

Routine WaitForService() {
  float waited = Clock::Delta();
  // With no check set the loop ends at once and the load is not delayed.
  while (is_service_ready && !is_service_ready() && waited <= LongestServiceWait) {
    co_await NextFrame();
    waited += Clock::Delta();
  }
}

}  // namespace

PELLMAR_REGISTER(LoadingScreenController)

bool LoadingScreenController::IsLoaded() {
  return Loaded;
}

void LoadingScreenController::SetLoaded(bool loaded) {
  Loaded = loaded;
}

void LoadingScreenController::AwaitService(std::function<bool()> is_ready) {
  is_service_ready = std::move(is_ready);
}

void LoadingScreenController::OnStart() {
  Scenes::KeepAcrossLoads(GetNode());
  // Cleared before the load begins, or a flag left from an earlier one would hide the screen too
  // soon.
  SetLoaded(false);
  StartRoutine(Load());
}

Routine LoadingScreenController::Load() {
  co_await EndOfFrame();
  const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Main");
  load->Held = true;
  ShowProgress(load->Progress);
  while (load->Progress < SceneLoad::HeldProgress) {
    co_await EndOfFrame();
    ShowProgress(load->Progress);
  }
  co_await WaitForService();
  load->Held = false;
  co_await Until(&IsLoaded);
  Get<Animator>()->SetTrigger("Hide");
}

void LoadingScreenController::ShowProgress(float progress) {
  // A load at 0 already reads 10%, and one held at 0.9 reads 100%.
  const float shown = progress + HeadStart;
  loadingSlider->SetValue(shown);
  progressText->SetText(fmt::format("{}%", static_cast<int>(shown * 100)));
}

}  // namespace Pellmar
