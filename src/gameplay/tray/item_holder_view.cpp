#include "gameplay/tray/item_holder_view.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(ItemHolderView)

namespace {
constexpr float ShadowFadeSeconds = 0.25F;
}  // namespace

bool ItemHolderView::Collect(const Ref<Gameplay::Item>& item) {
  if (item_) return false;
  item_ = item;
  item->GetNode().SetParent(GetNode());
  item->Holder = this;
  FadeShadow(ShadowAlpha);
  return true;
}

bool ItemHolderView::Drop() {
  if (!item_) return false;
  // When the row closes a gap, the holder to the left has taken the item already.
  if (item_->Holder == this) item_->Holder = nullptr;
  item_ = nullptr;
  FadeShadow(0);
  return true;
}

void ItemHolderView::Bump() const {
  Get<Animator>()->Play("Bump");
}

void ItemHolderView::FadeShadow(float alpha) const {
  Tweens::Kill(Shadow);
  Tweens::Fade(Shadow, alpha, ShadowFadeSeconds);
}

}  // namespace Pellmar::Gameplay
