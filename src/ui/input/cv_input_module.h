#pragma once

#include "core/namespaces.h"
#include "engine/canvas/input_module.h"

namespace CorvaneGames::EventSystems {

/// The game's input module. While its whitelist holds anything, a new press reaches only the listed nodes.
class CvInputModule : public InputModule {
  PELLMAR_CLASS(CvInputModule, InputModule)

 public:
  /// The one created last.
  static Ref<CvInputModule> Instance() { return instance_; }

  /// Adds to the whitelist. Listing a control admits everything inside it.
  void RestrictInput(const std::vector<Ref<Node>>& targets);
  void ResetRestriction() { acceptInputTargets.clear(); }
  bool IsRestricted() const { return !acceptInputTargets.empty(); }

 protected:
  void OnCreate() override { instance_ = this; }
  bool Accepts(const Ref<Node>& hit) const override;

 private:
  bool Lists(const Ref<Node>& node) const;

  static inline Ref<CvInputModule> instance_;
  std::vector<Ref<Node>> acceptInputTargets;
};

}  // namespace CorvaneGames::EventSystems
