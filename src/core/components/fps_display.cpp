/*
 * Caps the frame rate and shows a smoothed frame time, coloured by the rate it amounts to.
 */
#include "core/components/fps_display.h"

#include "engine/host/host.h"
#include "engine/text/text.h"

namespace CorvaneGames {

PELLMAR_REGISTER(FPSDisplay)

namespace {

constexpr float Smoothing = 0.1F;
constexpr float FontShareOfScreen = 0.04F;

Color ColorOfRate(float frames_per_second) {
  if (frames_per_second < 10) return {1, 0, 0, 1};
  if (frames_per_second < 30) return {1, 0.92156863F, 0.015686275F, 1};
  return {0, 1, 0, 1};
}

}  // namespace

void FPSDisplay::OnCreate() {
  // Set before the platform check, so the cap holds even where the display is switched off.
  SetTargetFrameRate(MaxFPS);
  label_ = Template<>("UI/FpsOverlay").Instantiate(GetNode())->GetInChildren<Text>();
  if (!ShowsOnThisPlatform()) SetActive(false);
}

void FPSDisplay::OnUpdate() {
  // Closes a tenth of the gap each frame: from 0, steady 20 ms frames give 2 ms, then 3.8 ms.
  deltaTime += (Clock::UnscaledDelta() - deltaTime) * Smoothing;
  // Guards the divisions below.
  if (deltaTime <= 0) return;
  label_->Value = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
  label_->Color = ColorOfRate(1 / deltaTime);
  label_->Size = std::floor(Screen::Height() * FontShareOfScreen);
}

bool FPSDisplay::ShowsOnThisPlatform() const {
#if defined(__ANDROID__)
  return showOnAndroid;
#elif defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return showOnIPhonePlayer;
#else
  return true;
#endif
}

}  // namespace CorvaneGames
