/*
 * Switches a node's highlight at once or fades its strength with a tween, remembering the last
 * request so that only a change starts a new fade.
 */
#include "gameplay/items/item_outline.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(ItemOutline)

namespace {
constexpr float FadeSeconds = 0.25F;
}  // namespace

void ItemOutline::OnStart() {
  if (ReloadAtStart) Selected(selected_, true);
}

void ItemOutline::Selected(bool selected, bool instant) {
  const Ref<Highlight> effect = Get<Highlight>();
  if (!effect) return;
  const bool changed = std::exchange(selected_, selected) != selected;
  if (KeepHighlited || instant) {
    // A fade still running would go on writing the strength and could end by switching the
    // highlight off.
    Tweens::Kill(effect);
    effect->Highlighted = KeepHighlited || selected;
    effect->Strength = effect->Highlighted ? 1 : 0;
    return;
  }
  // A finger asks in every frame, which must not start the fade over.
  if (!changed) return;
  Tweens::Kill(effect);
  // On for a fade-out too, or there would be nothing to see fading; the callback switches it off
  // at the end.
  effect->Highlighted = true;
  Tweens::Member(effect, &Highlight::Strength, selected ? 1 : 0, FadeSeconds)
      .Eased(Ease::OutQuart)
      .OnComplete([effect, selected] { effect->Highlighted = selected; });
}

void ItemOutline::SetOutlineWidth(float width_size) {
  if (const Ref<Highlight> effect = Get<Highlight>()) effect->Width = width_size;
}

float ItemOutline::GetOutlineWidth() const {
  const Ref<Highlight> effect = Get<Highlight>();
  return effect ? effect->Width : 0;
}

}  // namespace Pellmar::Gameplay
