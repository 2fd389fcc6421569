#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "events/recurring/packing/pick_your_packing_bundle_controller.h"
#include "events/recurring/scheduler/event_views.h"

namespace Pellmar::RecurringEvents {

/// One bundle's card: its rewards and a take button that works once in an event. `BundleID` is the offers' bundle
/// that taking it grants; its animator has the bool "Taken".
class PickYourPackingBundleOfferView : public Component {
  PELLMAR_CLASS(PickYourPackingBundleOfferView, Component)

 public:
  RecurringEvents::BundleData BundleData;
  std::string BundleID;

  void Initialize(const std::string& event_id, const RecurringEvents::BundleData& bundle);
  void Take();

 private:
  void ShowTaken(bool taken) const;

  std::vector<Ref<Rewards::SimpleRewardView>> SimpleRewardViews;
  Ref<CorvaneButton> TakeButton;
  std::string event_id_;

  PELLMAR_FIELDS(SimpleRewardViews, TakeButton, BundleID)
  PELLMAR_OPERATIONS(Take)
};

/// The bundles of an event side by side, with the time left as a limited offer. The time is written as it opens.
class PickYourPackingBundlePopUpView : public EventPopUpView {
  PELLMAR_CLASS(PickYourPackingBundlePopUpView, EventPopUpView)

 public:
  using EventPopUpView::Initialize;
  void Initialize(const std::string& event_id, bool ftue) override;

 private:
  PickYourPackingBundleController& EventsController() const override {
    return *PickYourPackingBundleController::Instance();
  }
  void Refresh() const;

  std::vector<Ref<TessivTmpUiText>> TimerTextMeshes;
  std::vector<Ref<PickYourPackingBundleOfferView>> PickYourPackingBundleOfferViews;

  PELLMAR_FIELDS(TimerTextMeshes, PickYourPackingBundleOfferViews)
};

/// Leads to the popup until it has opened by itself; inert while the kind is locked. While its event is live it counts
/// down at each second.
class PickYourPackingBundleButtonView : public EventFloatingButtonView {
  PELLMAR_CLASS(PickYourPackingBundleButtonView, EventFloatingButtonView)

 public:
  void Initialize(const std::string& event_id) override;
  void Refresh() override;

 private:
  PickYourPackingBundleController& EventsController() const override {
    return *PickYourPackingBundleController::Instance();
  }
  int ParticlesToReceive() const override { return 0; }
  int Multiplier() const override { return 0; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void EventStateChanged(const std::string& event_id, EventState state) override;
  /// The button's look for the latest live event, with its time left.
  void ShowOffer();
  /// Writes the time left of its event, again at the next second while the event is live or yet to begin.
  void Tick();

  Ref<TessivTmpUiText> TimerTextMesh;
  WallClock::Alarm countdown_;

  PELLMAR_FIELDS(TimerTextMesh)
};

}  // namespace Pellmar::RecurringEvents
