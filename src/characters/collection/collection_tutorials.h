#pragma once

namespace Pellmar::CharacterItems {

class CharacterItem;
class CharacterPack;

/// The three lessons of the first backpack. Each is shown once, and only when its own level is the next to play.
namespace CollectionTutorials {

void TryShowStarProgress(CharacterItem& polaroid);
void TryShowBackPackInteraction(CharacterPack& pack);
void TryShowCharacterItems(CharacterPack& pack);

}  // namespace CollectionTutorials
}  // namespace Pellmar::CharacterItems
