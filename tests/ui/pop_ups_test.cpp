/*
 * Opens, closes, stacks and queues popups through the PopUpsManager functions and checks which
 * instance comes back, what is visible and which events were raised. Closed popups stay in a pool
 * and are handed out again, so many checks compare references, not just types. Close plays a
 * closing animation and needs time to run, whereas Closed finishes at once. The fixture writes its
 * own templates before it builds the canvas that shows them.
 */
#include "ui/popups/info_pop_up.h"
#include "ui/popups/pop_up_buttons.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/ui_test.h"

namespace Pellmar::Testing {
namespace {

using namespace PopUpsManager;

// A popup class of its own, so that lookups by class cannot match other popups. Variant is a
// declared field, which lets the templates set it and the predicates tell them apart.
class SamplePopUp : public PopUp {
  PELLMAR_CLASS(SamplePopUp, PopUp)

 public:
  int Variant = 0;
  PELLMAR_FIELDS(Variant)
};
PELLMAR_REGISTER(SamplePopUp)

class PopUpsTest : public UiTest {
 protected:
  PopUpsTest() {
    // The folder is searched in order, so these come before the game's own.
    WriteAsset("Popups/0.set.yaml", R"(
0Single: {extends: UI/PopUp, PopUp: {Type: CloudSave}}
0Many: {extends: UI/PopUp, PopUp: {Type: StoreChest, CanHaveMultiple: true}}
0Easy: {extends: UI/PopUp, SamplePopUp: {Variant: 1}}
0Hard: {extends: UI/PopUp, SamplePopUp: {Variant: 2}}
0Bare: {extends: UI/PopUp, /Black_Overlay: remove}
)");
    Build(R"(
Canvas:
/Opener: {size: 200, pos: [0, 800], Button: , PopUpButton: {PopUpType: CloudSave}}
/PopUps: {PopUpsCanvas: }
)");
    Watch(OnPopupShow, "show");
  }
};

TEST_F(PopUpsTest, OpensByTapClosesByButtonOrBackKeyAndIsReused) {
  Tap(PointOf("Opener"));
  const Ref<PopUp> popup = IsOpen(PopUpType::CloudSave);
  ASSERT_TRUE(popup);
  // The tap has already run its frames, so OnOpen must come later than the opening itself for this
  // subscription to hear it.
  Watch(popup->OnOpen, "open");
  Watch(popup->OnClosed, "closed");
  RunSeconds(0.3);
  // The popup is open, so this tap must not raise a second show.
  Tap(PointOf("Opener"));
  Tap(PointOf("Close"));
  RunSeconds(0.3);
  EXPECT_EQ(Heard(), "show open closed");
  EXPECT_FALSE(PopUpOpen());

  Tap(PointOf("Opener"));
  RunSeconds(0.3);
  EXPECT_EQ(IsOpen(PopUpType::CloudSave), popup);
  // A lock stops both the back key and the close button, while SetSystemBackInput further down
  // governs the back key alone.
  popup->InputLocked(true);
  PressBack();
  Tap(PointOf("Close"));
  RunSeconds(0.3);
  EXPECT_TRUE(PopUpOpen());
  popup->InputLocked(false);
  popup->SetSystemBackInput(false);
  PressBack();
  RunSeconds(0.3);
  EXPECT_TRUE(PopUpOpen());
  popup->SetSystemBackInput(true);
  PressBack();
  RunSeconds(0.3);
  // The first round was already taken out by the earlier check, so this is the second round only.
  EXPECT_EQ(Heard(), "show open closed");
}

TEST_F(PopUpsTest, AnOpenSinglePopUpRefusesUntilItHasReallyClosed) {
  const Ref<PopUp> first = ShowPopUp(PopUpType::CloudSave);
  // The popup no longer counts as open but has not really closed, so its type stays occupied and
  // requests by type or by name get null.
  first->VirtualClosed();
  EXPECT_FALSE(PopUpOpen());
  EXPECT_FALSE(ShowPopUp(PopUpType::CloudSave, true));
  EXPECT_FALSE(ShowPopUp("0Single"));
  EXPECT_FALSE(ShowPopUp(PopUpType::None));
  EXPECT_FALSE(GetPopUp(PopUpType::CloudSave));
  EXPECT_EQ(CurrentPopUp(), first);
  EXPECT_EQ(Heard(), "show");
  // Asking by name for a fresh instance must not hand back the one that is still closing.
  EXPECT_NE(ShowPopUp("0Single", true), first);
}

TEST_F(PopUpsTest, SeveralInstancesStackByOrderAndAreReusedInPoolOrder) {
  const Ref<PopUp> first = ShowPopUp(PopUpType::StoreChest);
  // The last argument is the sibling index: 0 puts the popup behind the others, where it also gets
  // the larger z.
  const Ref<PopUp> second = ShowPopUp(PopUpType::StoreChest, false, 0);
  EXPECT_EQ(second->GetNode().SiblingIndex(), 0);
  EXPECT_LT(first->GetNode().LocalPosition().z, second->GetNode().LocalPosition().z);
  second->Closed();
  first->Closed();
  // The second was closed first, yet the first comes back, because the pool is searched in its own
  // order and not in order of closing.
  EXPECT_EQ(ShowPopUp(PopUpType::StoreChest), first);
  // True asks for a new instance although the second is free, so the pool grows to three and
  // destroying one leaves two.
  ShowPopUp(PopUpType::StoreChest, true);
  EXPECT_EQ(GetPopUp(PopUpType::StoreChest), second);
  Destroy(second);
  EXPECT_EQ(PopUpsPool().size(), 2);
}

TEST_F(PopUpsTest, ClassAndTemplateFormsChooseByPredicate) {
  const auto hard = [](const SamplePopUp& popup) { return popup.Variant == 2; };
  const Ref<SamplePopUp> easy = ShowPopUp<SamplePopUp>();
  // While a popup of the class is open it is returned as it is, even though its Variant of 1 fails
  // the predicate, and no further show is raised.
  EXPECT_EQ(ShowPopUp<SamplePopUp>(hard, hard), easy);
  EXPECT_FALSE(ShowPopUp(Template<SamplePopUp>("Popups/0Hard")));
  easy->Closed();
  EXPECT_EQ(ShowPopUp<SamplePopUp>(hard, hard)->Variant, 2);
  EXPECT_EQ(Heard(), "show show");
}

TEST_F(PopUpsTest, AMissingTemplateClearsTheCurrentPopUp) {
  ShowPopUp(PopUpType::CloudSave);
  EXPECT_FALSE(ShowPopUp("Nowhere"));
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_EQ(LastFault(), "NoPopUp found, of name: Nowhere");
  EXPECT_FALSE(CurrentPopUp());
  EXPECT_FALSE(ShowPopUp(Template<SamplePopUp>()));
  EXPECT_EQ(Heard(), "show");
}

TEST_F(PopUpsTest, AnInfoPopUpIsNotPooledAndAlwaysObeysTheBackKey) {
  const Ref<InfoPopUp> info = ShowInfoPopUp("Moving day", "OK");
  // The manager does not count an info popup as open, and it raises no show event either.
  EXPECT_FALSE(PopUpOpen());
  info->InputLocked(true);
  PressBack();
  RunSeconds(0.3);
  EXPECT_FALSE(info->IsActiveAndEnabled());
  EXPECT_EQ(Heard(), "");
}

TEST_F(PopUpsTest, APopUpWithAnOverlayHidesThoseBehindItUntilItBeginsToClose) {
  const Ref<PopUp> below = ShowPopUp(PopUpType::CloudSave);
  RunSeconds(0.3);
  const Ref<PopUp> bare = ShowPopUp("0Bare");
  RunSeconds(0.3);
  EXPECT_EQ(below->CanvasGroup()->Alpha, 1) << "a popup without an overlay hides nothing";
  bare->Close();
  const Ref<PopUp> above = ShowPopUp("0Easy");
  RunSeconds(0.1);
  EXPECT_GT(below->CanvasGroup()->Alpha, 0);
  EXPECT_LT(below->CanvasGroup()->Alpha, 1);
  RunSeconds(0.2);
  EXPECT_EQ(below->CanvasGroup()->Alpha, 0);
  EXPECT_EQ(above->CanvasGroup()->Alpha, 1);

  // One shown behind the others is hidden as well.
  const Ref<PopUp> behind = ShowPopUp(PopUpType::StoreChest, false, 0);
  RunSeconds(0.3);
  EXPECT_EQ(behind->CanvasGroup()->Alpha, 0);
  above->Close();
  // The popups behind come back at once instead of fading, and as soon as the closing starts. The
  // rearmost stays hidden because the one now in front has an overlay too.
  RunFrames();
  EXPECT_EQ(below->CanvasGroup()->Alpha, 1);
  EXPECT_EQ(behind->CanvasGroup()->Alpha, 0);
}

TEST_F(PopUpsTest, TurnsWaitForNoPopUpAndAShownOwnerAndEndWithTheOwner) {
  const Ref<Node> opener = root_->FindDeep("Opener");
  Component& owner = *On<PopUpButton>("Opener");
  // The inner function runs when its turn comes, long after this call has returned, so it keeps
  // its own copy of the name. It notes the name first, which puts it before the show event.
  const auto show = [this](std::string name) {
    return [this, name] {
      heard_.push_back(name);
      return ShowPopUp(name);
    };
  };
  const Ref<PopUp> open = ShowPopUp(PopUpType::CloudSave);
  ShowInTurn(owner, show("0Easy"));
  ShowInTurn(owner, show("0Hard"));
  RunSeconds(0.5);
  EXPECT_EQ(TurnsWaiting(), 2);
  open->Close();
  RunSeconds(0.5);
  EXPECT_TRUE(IsOpen("0Easy"));
  EXPECT_FALSE(IsOpen("0Hard"));

  opener->SetActive(false);
  IsOpen("0Easy")->Close();
  RunSeconds(0.5);
  EXPECT_FALSE(IsOpen("0Hard")) << "its owner is hidden";
  opener->SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(IsOpen("0Hard"));
  EXPECT_EQ(TurnsWaiting(), 0);

  ShowInTurn(owner, show("0Bare"));
  // The owner goes away before its turn, so the turn is dropped without being run. The reference
  // to the owner must not be used from here on.
  opener->Destroy();
  IsOpen("0Hard")->Close();
  RunSeconds(0.5);
  EXPECT_EQ(TurnsWaiting(), 0);
  EXPECT_FALSE(IsOpen("0Bare"));
  EXPECT_EQ(Heard(), "show 0Easy show 0Hard show");
}

TEST(PopUpUtilsTest, FindsTheLowestTypeThatContainsAText) {
  EXPECT_EQ(PopUpUtils::ToPopUpType("Magnet"), PopUpType::Purchase_PowerUp_Magnet);
  EXPECT_EQ(PopUpUtils::ToPopUpType("LevelBegin"), PopUpType::LevelBegin);
  // The text is found inside "Notifications". None contains it too but is not accepted as a match;
  // it is the answer when nothing fits, as for the lower-case text below.
  EXPECT_EQ(PopUpUtils::ToPopUpType("No"), PopUpType::InGameNotificationsPermission);
  EXPECT_EQ(PopUpUtils::ToPopUpType("magnet"), PopUpType::None);
}

}  // namespace
}  // namespace Pellmar::Testing
