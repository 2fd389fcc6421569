#include "drive/menu_player.h"

#include "core/extensions/string_extensions.h"
#include "engine/canvas/image.h"

namespace Pellmar::Drive {
namespace {

constexpr double LookSeconds = 0.2;
/// A poor choice waits longer, since a better one is often still on its way in.
constexpr double GoodChoiceSeconds = 0.35;
constexpr double PoorChoiceSeconds = 4;
constexpr int AppealLostPerTap = 15;
constexpr int Never = -1000000;

struct Rule {
  int Appeal = 0;
  std::vector<std::string_view> Words;
};

/// The first rule with one of a control's words decides.
const Rule Rules[] = {
    {Never, {"pause", "debug"}},
    {-60, {"video", "watch", "settings", "closedpack", "playerdata", "playerprofile", "starterpack", "takeoffer"}},
    {90, {"free", "claim", "collect", "tryagain", "try again", "retry"}},
    {-80, {"purchase", "buy", "icons/coin"}},
    {80, {"playbutton", "play", "continue", "start"}},
    {50, {"nothanks", "no thanks", "giveup", "give up", "later", "close", "skip", "okay", "next", "tap", "openpack"}},
    {10, {"home"}},
};

/// Its name and label, the classes on it, and the icon of a button that shows a price.
std::string WordsOf(const VisibleControl& control) {
  std::string words = control.Target->Name() + ' ' + control.Text;
  for (const auto& component : control.Target->ComponentList()) words += ' ' + component->ClassName();
  const Ref<Node> icon = control.Target->Find("Icon");
  if (const Ref<Image> image = icon && icon->IsActive() ? icon->Get<Image>() : nullptr)
    words += ' ' + image->Sprite.Path();
  return StringExtensions::ToLower(words);
}

/// Leaving the game is never a way on.
bool ConfirmsQuit(const VisibleControl& control, const std::string& words) {
  const std::string path = control.Target->Path();
  return path.find("Quit/") != std::string::npos && words.find("close") == std::string::npos;
}

}  // namespace

bool MenuPlayer::Step() {
  driver_.RunSeconds(LookSeconds);
  // What came up while it looked may be held for its shot.
  if (driver_.HoldsTaps && driver_.HoldsTaps()) return true;
  const std::vector<VisibleControl> controls = VisibleControls();
  // From the back, so that the frontmost of equals wins.
  const auto best =
      std::ranges::max_element(controls.rbegin(), controls.rend(), {}, [&](const auto& each) { return Appeal(each); });
  if (best == controls.rend() || Appeal(*best) <= Never) {
    choice_ = nullptr;
    return false;
  }

  if (std::exchange(choice_, best->Target) != best->Target) chosen_at_ = Clock::RealTime();
  if (Clock::RealTime() - chosen_at_ < (Appeal(*best) > 0 ? GoodChoiceSeconds : PoorChoiceSeconds)) return true;
  Log::Info("The player taps {}", best->Target->Path());
  ++taps_[best->Target->Path()];
  choice_ = nullptr;
  driver_.Tap(best->Point);
  return true;
}

bool MenuPlayer::SeesPlayButton() {
  return std::ranges::any_of(VisibleControls(), [](const VisibleControl& control) {
    return WordsOf(control).find("playbutton") != std::string::npos;
  });
}

int MenuPlayer::Appeal(const VisibleControl& control) const {
  const std::string words = WordsOf(control);
  if (ConfirmsQuit(control, words)) return Never;
  const auto rule = std::ranges::find_if(Rules, [&](const Rule& each) {
    return std::ranges::any_of(each.Words,
                               [&](std::string_view word) { return words.find(word) != std::string::npos; });
  });
  const auto tapped = taps_.find(control.Target->Path());
  return (rule != std::end(Rules) ? rule->Appeal : 0) - (tapped != taps_.end() ? tapped->second * AppealLostPerTap : 0);
}

}  // namespace Pellmar::Drive
