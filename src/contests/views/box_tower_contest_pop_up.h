#pragma once

#include "contests/system/contests_system_controller.h"
#include "contests/views/contest_view.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/template.h"
#include "engine/time/alarm.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::Contest {

/// The week's podium and ranking. Once the contest has ended, the only way out pays the player's place.
class BoxTowerContestPopUp : public PopUp {
  PELLMAR_CLASS(BoxTowerContestPopUp, PopUp)

 public:
  using PopUp::Initialize;
  /// After every show.
  void Initialize(const std::string& contest_id);
  int Rank() const { return ContestsSystemController::Instance()->GetContesPlace(ContestID, 1); }
  ContestState GetContestState() const { return ContestsSystemController::GetContestState(ContestID); }
  void SetContestState(ContestState state) const;
  void EventStateChanged(const std::string& contest_id, ContestState state) const;

  void PlayButtonPressed();
  void TryEndContest();
  void OpenInfo();
  void AppearSound() override;
  void Close() override;
  void OnSystemBackHandler() override;
  void InputLocked(bool locked) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  /// What it shows, again at the contest's next second or its start, and whenever the save or the contest changes.
  void Tick();
  void Refresh();
  /// The time left, while it is counted.
  std::optional<TimeSpan> TimerUpdate(ContestState state) const;
  void InitializeContestViews(std::vector<ContestantScore> scores);
  bool InitializeContestView(ContestView& view, int index) const;
  void OnDropdownActivate(const Ref<ContestView>& view, bool active) const;
  std::array<Ref<ContestView>, 3> Podium() const { return {FirstPlace, SecondPlace, ThirdPlace}; }

  Ref<Animator> ContestAnimator;
  Ref<TessivTmpUiText> TimerText;
  Ref<CorvaneButton> PlayButton;
  Ref<CvMultipleTextTessiv> PlayButtonText;
  Ref<ContestView> FirstPlace;
  Ref<ContestView> SecondPlace;
  Ref<ContestView> ThirdPlace;
  Template<ContestView> ContestViewTemplate;
  Ref<Node> ContestViewContainer;
  Ref<ScrollView> ScrollRect;

  std::string ContestID;
  bool Initialized = false;
  std::vector<ContestantScore> Scores;
  WallClock::Alarm tick_;

  PELLMAR_FIELDS(ContestAnimator, TimerText, PlayButton, PlayButtonText, FirstPlace, SecondPlace, ThirdPlace,
                 ContestViewTemplate, ContestViewContainer, ScrollRect)
  PELLMAR_OPERATIONS(OpenInfo)
};

}  // namespace Pellmar::Contest
