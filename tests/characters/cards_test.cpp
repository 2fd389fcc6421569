/*
 * Shows two kinds of character pop-up in ten languages and measures how their texts fit. Each
 * round opens a pop-up, sets one character's data on it, lets it run for a second and then checks
 * the text nodes named in the card table for overflow, size and height.
 */
#include "characters/character_pop_ups.h"
#include "config/config_controller.h"
#include "localization/tessiv.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::Testing {
namespace {

using CharacterCards = MenuTest;

// Each line keeps to one line and stays readable, however long a language makes it.
TEST_F(CharacterCards, LikesAndDislikesKeepToOneReadableLineInEveryLanguage) {
  constexpr float SmallestBody = 36;
  // The new neighbour's card writes each value at 80% of its heading.
  constexpr float ValueScale = 0.8F;
  struct Card {
    PopUpType type;
    std::vector<std::string> lines;
    int line_count;
    // Multiplies the fitted size before the minimum is checked: at 0.8 the text must fit at 45 or
    // more, as 45 * 0.8 = 36.
    float value_scale;
  };
  const Card cards[] = {{PopUpType::Character_Start, {"Likes", "Dislikes"}, 1, 1},
                        {PopUpType::Character_New, {"Info"}, 3, ValueScale}};
  EnterMenu();
  for (const char* language : {"en", "de", "ru", "fr", "pt_BR", "es", "it", "hi", "ar", "ja"}) {
    Tessiv::ChangeSelectedLanguageId(language);
    for (const CharacterData& character : Config<CharacterConfigs>().Datas) {
      // Without a likes key a character is left out of both cards, not just the one with likes.
      if (character.LikesKey.empty()) continue;
      for (const Card& card : cards) {
        SCOPED_TRACE(fmt::format("{}, {}, {}", language, character.CharacterID, EnumName(card.type)));
        const Ref<PopUp> popup = PopUpsManager::ShowPopUp(card.type);
        ASSERT_TRUE(popup);
        popup.As<CharacterPopUp>()->SetCharacterData(character);
        RunSeconds(1);
        for (const std::string& name : card.lines) {
          const Ref<Text> text = popup->GetNode().FindDeep(name)->Get<Text>();
          EXPECT_FALSE(text->Overflows()) << name;
          EXPECT_GE(text->FittedSize() * card.value_scale, SmallestBody) << text->PlainText();
          // A line counts as 1.2 times the fitted size, with half a line to spare: at size 40 a
          // line is 48, so one line must stay below 72 and three below 168.
          const float line = text->FittedSize() * 1.2F;
          EXPECT_LT(text->InkRect().Height, (static_cast<float>(card.line_count) + 0.5F) * line) << text->PlainText();
        }
        PopUpsManager::Destroy(popup);
        RunFrames();
      }
    }
  }
}

}  // namespace
}  // namespace Pellmar::Testing
