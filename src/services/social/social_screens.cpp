// What the local game services show. An item's texts have its id for their key, as in "<id>" and "<id>_DESC".
#include "core/extensions/string_extensions.h"
#include "engine/animation/animator.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "localization/tessiv.h"
#include "platform/social/stored_game_services.h"
#include "services/system/system_banner.h"

namespace Pellmar::Social {
namespace {

using SystemUI::SystemCanvas;

const StoredGameServices& Stored() {
  return *StoredGameServices::InUse();
}

std::string DescriptionOf(const GameServicesItem& item) {
  return Tessiv::GetLocalCount(item.Id + "_DESC", item.Target);
}

/// On a "Kit/ProgressBar".
void ShowCount(const Node& bar, int count, int total) {
  bar.Find("Fill")->Get<Image>()->FillAmount = static_cast<float>(count) / static_cast<float>(std::max(total, 1));
  bar.Find("Label")->Get<Text>()->SetText(
      fmt::format("{} / {}", Tessiv::FormatCount(count), Tessiv::FormatCount(total)));
}

}  // namespace

/// One achievement or leaderboard. Its animator's "Reached" tells whether it is complete, or has a score.
class GameServicesRow : public Component {
  PELLMAR_CLASS(GameServicesRow, Component)

 public:
  void ShowAchievement(const GameServicesItem& achievement) {
    const double share = Stored().PercentOf(achievement) / StoredGameServices::Complete;
    Fill(achievement, share >= 1);
    ShowCount(*Value, static_cast<int>(std::lround(share * achievement.Target)), achievement.Target);
  }

  void ShowLeaderboard(const GameServicesItem& leaderboard) {
    const std::optional<std::int64_t> score = Stored().ScoreOf(leaderboard);
    Fill(leaderboard, score.has_value());
    Value->Get<Text>()->SetText(Tessiv::FormatCount(score.value_or(0)));
    // The scores come from the tower, which a new player may not have yet.
    using Tower = BoxTower::BoxTowerController;
    Hint->SetText(Tower::Unlocked() ? Tessiv::GetLocal("LEADERBOARD_NO_SCORE")
                                    : StringExtensions::Replace(Tessiv::GetLocal("LEADERBOARD_LOCKED"), "{X}",
                                                                std::to_string(Tower::StartLevel())));
  }

 private:
  void Fill(const GameServicesItem& item, bool reached) {
    Icon->Sprite = item.Icon;
    Title->SetText(Tessiv::GetLocal(item.Id));
    Description->SetText(DescriptionOf(item));
    Get<Animator>()->SetBool("Reached", reached);
  }

  Ref<Image> Icon;
  Ref<Text> Title;
  Ref<Text> Description;
  /// A progress bar, or the score's text.
  Ref<Node> Value;
  /// In place of a leaderboard's score while it has none.
  Ref<Text> Hint;

  PELLMAR_FIELDS(Icon, Title, Description, Value, Hint)
};

/// A list of rows, with the count of the completed achievements.
class GameServicesScreen : public SystemUI::SystemScreen {
  PELLMAR_CLASS(GameServicesScreen, SystemUI::SystemScreen)

 protected:
  void OnEnable() override {
    ShowCount(*Total, Stored().CompletedCount(), static_cast<int>(GameServicesSettings::Get().Achievements.size()));
  }

  GameServicesRow& AddRow(const GameServicesItem& item) const {
    GameServicesRow& row = *Row.Instantiate(Rows);
    row.GetNode().SetName(item.Id);
    return row;
  }

 private:
  Template<GameServicesRow> Row;
  Ref<Node> Rows;
  Ref<Node> Total;

  PELLMAR_FIELDS(Row, Rows, Total)
};

/// The completed ones come first, and then the nearest.
class AchievementsScreen : public GameServicesScreen {
  PELLMAR_CLASS(AchievementsScreen, GameServicesScreen)

  void OnEnable() override {
    Base::OnEnable();
    std::vector<GameServicesItem> achievements = GameServicesSettings::Get().Achievements;
    std::ranges::stable_sort(achievements, std::greater(), [](const auto& each) { return Stored().PercentOf(each); });
    for (const GameServicesItem& achievement : achievements) AddRow(achievement).ShowAchievement(achievement);
  }
};

class LeaderboardsScreen : public GameServicesScreen {
  PELLMAR_CLASS(LeaderboardsScreen, GameServicesScreen)

  void OnEnable() override {
    Base::OnEnable();
    for (const GameServicesItem& board : GameServicesSettings::Get().Leaderboards) AddRow(board).ShowLeaderboard(board);
  }
};

class GameServicesPresenter : public Component {
  PELLMAR_CLASS(GameServicesPresenter, Component)

  void OnEnable() override {
    const Ref<StoredGameServices> service = StoredGameServices::InUse();
    if (!service) return;
    Listen(service->OnShowAchievements, [this] { SystemCanvas::Show(Achievements); });
    Listen(service->OnShowLeaderboards, [this] { SystemCanvas::Show(Leaderboards); });
    Listen(service->OnUnlocked, [](const GameServicesItem& achievement) {
      SystemUI::SystemBanners::Post(
          {achievement.Icon, Tessiv::GetLocal(achievement.Id), Tessiv::GetLocal("ACHIEVEMENT_UNLOCKED"), nullptr});
    });
  }

  Template<AchievementsScreen> Achievements;
  Template<LeaderboardsScreen> Leaderboards;

  PELLMAR_FIELDS(Achievements, Leaderboards)
};

PELLMAR_REGISTER(GameServicesRow)
PELLMAR_REGISTER(GameServicesScreen)
PELLMAR_REGISTER(AchievementsScreen)
PELLMAR_REGISTER(LeaderboardsScreen)
PELLMAR_REGISTER(GameServicesPresenter)

}  // namespace Pellmar::Social
