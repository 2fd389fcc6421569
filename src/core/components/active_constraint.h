#pragma once

#include "core/namespaces.h"

namespace CorvaneFramework::Core::ObjectContrains {

/// Announces when it is enabled and disabled.
class CvConstraintSource : public Component {
  PELLMAR_CLASS(CvConstraintSource, Component)

 public:
  Event<bool> OnActiveChanged;

 protected:
  void OnEnable() override { OnActiveChanged.Raise(true); }
  void OnDisable() override { OnActiveChanged.Raise(false); }
};

class CvConstraintObject : public Component {
  PELLMAR_CLASS(CvConstraintObject, Component)

 public:
  void SetSource(Ref<CvConstraintSource> source) { ConstrainSet(std::exchange(Source, source)); }

 protected:
  virtual void ConstrainSet(Ref<CvConstraintSource> previous_source) = 0;

  Ref<CvConstraintSource> Source;

  PELLMAR_FIELDS(Source)
};

/// Keeps its node active exactly while its source is. A new source takes effect with its next change.
class CvActiveConstraint : public CvConstraintObject {
  PELLMAR_CLASS(CvActiveConstraint, CvConstraintObject)

 protected:
  void OnCreate() override;
  void ConstrainSet(Ref<CvConstraintSource> previous_source) override;

 private:
  void OnActiveChanged(bool active) { SetActive(active); }
};

}  // namespace CorvaneFramework::Core::ObjectContrains
