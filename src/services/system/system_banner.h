#pragma once

#include <deque>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "services/system/system_canvas.h"

namespace Pellmar::SystemUI {

/// A short message that slides in from the top of the screen and leaves by itself.
class SystemBanner : public Component {
  PELLMAR_CLASS(SystemBanner, Component)

 public:
  struct Message {
    Asset<Sprite> Icon;
    std::string Title;
    std::string Body;
    /// Without it, taps pass through the banner.
    Action OnTap;
  };

  void Fill(const Message& message);

 private:
  void Tap();
  void Gone() { GetNode().Destroy(); }

  Ref<Image> Icon;
  Ref<Text> Title;
  Ref<Text> Body;
  Action on_tap_;

  PELLMAR_FIELDS(Icon, Title, Body)
  PELLMAR_OPERATIONS(Tap, Gone)
};

/// Shows banners one after another.
class SystemBanners : public SceneSingleton<SystemBanners> {
  PELLMAR_CLASS(SystemBanners, SceneSingleton<SystemBanners>)

 public:
  static void Post(SystemBanner::Message message) { Instance()->waiting_.push_back(std::move(message)); }

 private:
  void OnUpdate() override;

  Template<SystemBanner> Banner;
  std::deque<SystemBanner::Message> waiting_;
  Ref<SystemBanner> showing_;

  PELLMAR_FIELDS(Banner)
};

}  // namespace Pellmar::SystemUI
