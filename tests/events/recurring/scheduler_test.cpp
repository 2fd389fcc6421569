/*
 * Tests the scheduling that recurring events share, through a small event kind defined here. The
 * fixture writes a config with one event, from 1 to 3 March 2027 and repeating weekly, and
 * initializes the systems that the controller depends on. Each test then calls InitializeOnMarch,
 * which acts as a launch at one in the morning of that day, and checks the record and state that
 * result.
 */
#include "events/recurring/scheduler/events_controller.h"
#include "support/level_test.h"

namespace Pellmar::Testing {
namespace {

using namespace RecurringEvents;
using testing::ElementsAre;
using testing::IsEmpty;

struct PicnicConfigs : EventsConfigs<EventConfig> {
  PELLMAR_CLASS(PicnicConfigs, EventsConfigs<EventConfig>)
};
PELLMAR_REGISTER(PicnicConfigs)

class PicnicController : public EventsController<PicnicController, EventData, PicnicConfigs> {
 public:
  // Mutable because GetData is const yet hands out a reference that can be changed. Public so that
  // tests can inspect the records and damage them.
  mutable StableList<EventData> Records;
  std::string Label;

  bool IsCompleted(const std::string& /*id*/) const override { return false; }
  Template<EventFloatingButtonView> GetFloatingButton() const override { return {}; }
  Template<EventPopUpView> GetPopUp() const override { return {}; }

 private:
  std::string AddressableLabel() const override { return Label; }
  StableList<EventData>& GetData() const override { return Records; }
};

class SchedulerTest : public SaveTest {
 protected:
  SchedulerTest() {
    WriteAsset("Picnics/Spring.look.yaml", "{EventID: Weekly, EventColor: white}");
    WriteAsset("Configs/PicnicConfigs.config.yaml", R"(
Events:
  - {EventID: Weekly, EventStartDate: 03/01/2027 00:00:00, EventFinishDate: 03/03/2027 00:00:00,
     EventRecurrence: {Recurrence: Weekly, Value: 1}}
)");
    ConfigController::Instance()->Init();
    Progression::MetaProgressionSystemController::Instance()->Initialize();
    Gameplay::LevelPacksModel::Instance()->Initialize();
  }

  static PicnicController& Picnics() { return *PicnicController::Instance(); }
  static EventConfig& Weekly() { return PicnicController::Configs().Events.front(); }
  static void InitializeOnMarch(int day) {
    WallClock::Simulate(DateTime(2027, 3, day).AddHours(1));
    Picnics().Initialize();
  }
};

TEST_F(SchedulerTest, AnOccurrenceStaysUntilItIsDismissedAndThenRolls) {
  // Occurrences run 1 to 3, 8 to 10 and 15 to 17 March. The 11th falls in a gap and gets no
  // record; the 16th lies in the third occurrence, on day 1 when counted from 0. On the 18th that
  // one is finished but stays ready until dismissed, and then the 22nd is next.
  InitializeOnMarch(11);
  EXPECT_THAT(Picnics().Records, IsEmpty());
  InitializeOnMarch(16);
  EXPECT_EQ(Picnics().EventStart("Weekly"), DateTime(2027, 3, 15));
  EXPECT_EQ(Picnics().GetEventDay("Weekly"), 1);
  EXPECT_EQ(Picnics().LatestEvent(), "Weekly");

  InitializeOnMarch(18);
  EXPECT_EQ(Picnics().GetEventsState("Weekly"), EventState::Finished);
  EXPECT_THAT(Picnics().ReadyEvents(), ElementsAre("Weekly"));
  Picnics().DismissEvent("Weekly");
  InitializeOnMarch(18);
  EXPECT_EQ(Picnics().EventStart("Weekly"), DateTime(2027, 3, 22));
  EXPECT_EQ(Picnics().GetEventsState("Weekly"), EventState::None);
  EXPECT_FALSE(Picnics().IsDismissed("Weekly"));
}

TEST_F(SchedulerTest, AnExtensionKeepsASingleEventOpenToNewPlayers) {
  Weekly().EventRecurrence = {};
  Weekly().EventExtension = {TimeUnit::Day, 2};
  // The finish on the 3rd plus two days gives the 5th, so the event is still live on the 4th. Once
  // the finish date itself moves to the 9th, the seen flag set before no longer holds.
  InitializeOnMarch(4);
  EXPECT_EQ(Picnics().GetEventsState("Weekly"), EventState::Live);
  EXPECT_EQ(Picnics().EventEnd("Weekly"), DateTime(2027, 3, 5));
  Picnics().SetEventFTUESeen("Weekly");
  Weekly().EventFinishDate = "03/09/2027 00:00:00";
  InitializeOnMarch(4);
  EXPECT_FALSE(Picnics().GetEventFTUE("Weekly"));
}

TEST_F(SchedulerTest, ABadConfigKeepsTheRecordAndADamagedRecordIsReplaced) {
  InitializeOnMarch(2);
  Picnics().SetEventFTUESeen("Weekly");
  // Half a week is not a usable recurrence, and the next line adds a second event with the same
  // ID. Initializing with such a config must leave the single record and its seen flag alone.
  Weekly().EventRecurrence.Value = 0.5F;
  PicnicController::Configs().Events.push_back(Weekly());
  InitializeOnMarch(9);
  ASSERT_EQ(Picnics().Records.size(), 1);
  EXPECT_TRUE(Picnics().GetEventFTUE("Weekly"));

  Weekly().EventRecurrence.Value = 1;
  // An end date that cannot be parsed makes the record worthless, so it is built again from the
  // occurrence of 8 to 10 March.
  Picnics().Records.front().EndDate = "soon";
  InitializeOnMarch(9);
  EXPECT_EQ(Picnics().EventEnd("Weekly"), DateTime(2027, 3, 10));
}

TEST_F(SchedulerTest, AnEventIsReadyOnceUnlockedAndItsLookHasLoaded) {
  Picnics().Label = "Picnics";
  InitializeOnMarch(2);
  int notices = 0;
  Picnics().OnEventsReady.Subscribe({}, [&] { ++notices; });
  EXPECT_THAT(Picnics().ReadyEvents(), IsEmpty());
  RunFrames(3);
  EXPECT_EQ(notices, 1);
  EXPECT_THAT(Picnics().ReadyEvents(), ElementsAre("Weekly"));
  EXPECT_EQ(Picnics().GetEventColor("Weekly"), Color::White());

  // The unlock level affects readiness but not the state, which follows the schedule alone.
  PicnicController::Configs().EventUnlockLevel = 2;
  EXPECT_THAT(Picnics().ReadyEvents(), IsEmpty());
  EXPECT_EQ(Picnics().GetEventsState("Weekly"), EventState::Live);
}

}  // namespace
}  // namespace Pellmar::Testing
