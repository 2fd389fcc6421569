#include "core/components/active_constraint.h"

namespace CorvaneFramework::Core::ObjectContrains {

PELLMAR_REGISTER(CvConstraintSource)
PELLMAR_REGISTER(CvConstraintObject)
PELLMAR_REGISTER(CvActiveConstraint)

void CvActiveConstraint::OnCreate() {
  if (!Source) return;
  ConstrainSet(nullptr);
  // The source may be of the same branch, and then is about to be enabled.
  SetActive(Source->GetNode().IsActive() && Source->IsEnabled());
}

void CvActiveConstraint::ConstrainSet(Ref<CvConstraintSource> previous_source) {
  if (previous_source) previous_source->OnActiveChanged.Unsubscribe(this);
  if (Source) Source->OnActiveChanged.Subscribe(this, &CvActiveConstraint::OnActiveChanged);
}

}  // namespace CorvaneFramework::Core::ObjectContrains
