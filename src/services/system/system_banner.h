#pragma once

#include <deque>
#include <optional>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "services/system/system_canvas.h"

namespace CorvaneGames::Tab {
class TabController;
}
namespace Pellmar::FTUE {
class FTUEController;
}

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

  void Fill(Message message);
  /// Leaves before its time, and gives back what it shows, unless it is on its way out already.
  std::optional<Message> MakeWay();

 private:
  void Leave();
  void Tap();
  void Gone() { GetNode().Destroy(); }

  Ref<Image> Icon;
  Ref<Text> Title;
  Ref<Text> Body;
  Message message_;
  bool leaving_ = false;

  PELLMAR_FIELDS(Icon, Title, Body)
  PELLMAR_OPERATIONS(Tap, Gone)
};

/// Shows banners one after another. They come in where a popup has its title and where a level has its goal cards, so
/// they wait while a popup is open, a level is on the screen or a tutorial shows; the banner that is showing when one
/// of these begins makes way for it, and comes again once it has ended.
class SystemBanners : public SceneSingleton<SystemBanners> {
  PELLMAR_CLASS(SystemBanners, SceneSingleton<SystemBanners>)

 public:
  static void Post(SystemBanner::Message message) { Instance()->waiting_.push_back(std::move(message)); }

 private:
  void OnUpdate() override;
  bool InPlayOrTutorial();

  /// Without a popup, before the next comes in: a popup often follows another within a few frames.
  static constexpr float CalmSeconds = 0.5F;

  Template<SystemBanner> Banner;
  std::deque<SystemBanner::Message> waiting_;
  Ref<SystemBanner> showing_;
  Ref<CorvaneGames::Tab::TabController> tabs_;
  Ref<FTUE::FTUEController> tutorial_;
  float calm_ = CalmSeconds;

  PELLMAR_FIELDS(Banner)
};

}  // namespace Pellmar::SystemUI
