// The buttons that open the game services' views.
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"
#include "ui/tabs/menu_bottom_bar_button.h"

namespace CorvaneGames::Social {

class AchievementsButton : public CorvaneButton {
  PELLMAR_CLASS(AchievementsButton, CorvaneButton)

  void OnButtonClick() override {
    Base::OnButtonClick();
    // While signed out this only notes the wish and starts the sign-in; the view opens when the
    // login succeeds.
    SocialService::Instance()->ShowAchievementsUI();
  }
};

class LeaderboardsButton : public CorvaneButton {
  PELLMAR_CLASS(LeaderboardsButton, CorvaneButton)

  void OnButtonClick() override {
    Base::OnButtonClick();
    SocialService::Instance()->ShowLeaderboardUI();
  }
};

/// A button of the bottom bar that opens a view over the current page, and so is never selected.
template <void (SocialService::*ShowView)()>
class SocialTabButton : public MenuBottomBarButton {
  PELLMAR_CLASS(SocialTabButton, MenuBottomBarButton)

  void OnButtonClick() override {
    // A disabled button stops here, so it makes no sound and leaves `HasJustUnlocked` as it was.
    if (!Enabled) return;
    // The base class's handler is not called here, so the sound and the haptics have to be started
    // by hand.
    PlayButtonSound();
    PlayButtonHaptics();
    (*SocialService::Instance().*ShowView)();
    // Cleared by either tab button, even when the tap only begins a sign-in, so opening the
    // leaderboards also drops the mark of a fresh achievement.
    Pellmar::Social::SocialServicesContainer::Instance()->HasJustUnlocked = false;
  }
};

class AchievementsTabButton : public SocialTabButton<&SocialService::ShowAchievementsUI> {
  PELLMAR_CLASS(AchievementsTabButton, MenuBottomBarButton)
};

class AwardsTabButton : public SocialTabButton<&SocialService::ShowLeaderboardUI> {
  PELLMAR_CLASS(AwardsTabButton, MenuBottomBarButton)
};

PELLMAR_REGISTER(AchievementsButton)
PELLMAR_REGISTER(LeaderboardsButton)
PELLMAR_REGISTER(AchievementsTabButton)
PELLMAR_REGISTER(AwardsTabButton)

}  // namespace CorvaneGames::Social
