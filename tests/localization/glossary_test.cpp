/*
 * Holds the shipped tables to a fixed word list and to one typographic rule of Russian. The first
 * test reads all ten tables and uses the English one as the index: where an English text matches a
 * term's pattern, the text under the same key in each other language must contain one of that
 * language's words. The position in the language list ties this together, since it picks both the
 * table and the word. The second test walks the Russian texts character by character. Both read
 * the tables from the settings asset, so the currently selected language plays no part.
 */
#include <array>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "engine/text/utf8.h"
#include "localization/tessiv.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

// The order is a contract: position 0 must stay English, because that table drives the search, and
// each term lists its words in this same order. A language put in the middle shifts the words of
// those after it onto the wrong table. A new language needs a larger size here and in `words`, and
// a word in each term: an entry left out would be a null pointer, from which no std::string can be
// made.
constexpr std::array<const char*, 10> Languages{"en", "de", "fr", "es", "it", "pt_BR", "ru", "ja", "ar", "hi"};

/// One entry of the game's glossary (docs/localization.md): wherever the English text names the term, each language's
/// text names it by its own word, any of the forms split by "|" that its grammar asks for.
struct Term {
  // An ECMAScript regular expression, not a plain word. The `\\b` at both ends keeps "Tom" from
  // matching inside "Tomorrow".
  const char* english;
  // When false, the capital is part of the match: "Freeze" is the term and "freeze" is only a
  // verb.
  bool any_case;
  std::vector<std::string> unlike;  // keys that use the English word in another sense
  // Pieces of text in the order of Languages, matched with their case. Many lack their first
  // letter or their ending so that one piece covers several forms: "oneda" is found in both
  // "Moneda" and "monedas". Entry 0 is not compared, as the check starts at index 1.
  std::array<const char*, 10> words;
};

/// Zero-width spaces mark the phrases of Japanese and say nothing of the words.
std::string Plain(const std::string& text) {
  // Decoding turns the three bytes of U+200B into one element that can be erased. Left in, a mark
  // inside a term would split it and the search in NamesAny would miss it.
  std::u32string characters = Engine::DecodeUtf8(text);
  std::erase(characters, U'\u200B');
  return Engine::EncodeUtf8(characters);
}

// Tries the forms from left to right and stops at the first one found. For "Münze|münze" it
// searches "Münze", moves `start` past the bar, finds no further bar and ends with "münze". An
// empty form, such as a trailing bar would leave, is found in every text and would switch the
// check off for that language.
bool NamesAny(const std::string& text, const std::string& words) {
  for (std::size_t start = 0;;) {
    const std::size_t bar = words.find('|', start);
    // With no bar left, `bar - start` is still a huge count, which substr cuts at the end of the
    // string, so the last form needs no case of its own.
    if (text.find(words.substr(start, bar - start)) != std::string::npos) return true;
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}

using GlossaryTest = EngineTest;

// The check runs one way: a translation that uses a term's word where the English text does not
// name the term goes unnoticed.
TEST_F(GlossaryTest, EveryTextCallsANameATermAPowerUpACurrencyAndAFeatureByTheGlossarysWord) {
  const Term glossary[] = {
      {"\\bAudrey\\b",
       false,
       {},
       {"Audrey", "Audrey", "Audrey", "Audrey", "Audrey", "Audrey", "Одри", "オードリー", "أودري", "ऑड्री"}},
      {"\\bDaniel\\b",
       false,
       {},
       {"Daniel", "Daniel", "Daniel", "Daniel", "Daniel", "Daniel", "Дэниел", "ダニエル", "دانيال", "डैनियल"}},
      {"\\bJames\\b",
       false,
       {},
       {"James", "James", "James", "James", "James", "James", "Джеймс", "ジェームズ", "جيمس", "जेम्स"}},
      {"\\bMolly\\b",
       false,
       {},
       {"Molly", "Molly", "Molly", "Molly", "Molly", "Molly", "Молли", "モリー", "مولي", "मॉली"}},
      {"\\bTom\\b", false, {}, {"Tom", "Tom", "Tom", "Tom", "Tom", "Tom", "Том", "トム", "توم", "टॉम"}},
      {"\\bPellmar\\b",
       false,
       {"REVIEW_TITLE"},
       {"Pellmar", "Pellmar", "Pellmar", "Pellmar", "Pellmar", "Pellmar", "Пеллмар", "ペルマー", "بيلمار", "पेलमार"}},
      {"\\bUndo\\b",
       false,
       {},
       {"Undo", "Rückgängig", "Défaire", "Deshacer", "Annulla mossa", "Desfazer", "Шаг", "やり直し", "تراجع", "अनडू"}},
      {"\\bMagnet\\b",
       false,
       {"TUTORIAL_MAGNET"},
       {"Magnet", "Magnet", "Aimant|aimant", "Imán|imán", "Calamita|calamita", "Ímã|ímã", "Магнит", "マグネット",
        "مغناطيس", "चुंबक"}},
      {"\\bShuffle\\b",
       false,
       {"ACH_EVERYDAY_IM_SHUFFLING"},
       {"Shuffle", "Mischen", "Mélanger", "Mezclar", "Mescola", "Embaralhar", "Перемешать", "シャッフル", "خلط",
        "शफ़ल"}},
      {"\\bRemove Items\\b",
       false,
       {},
       {"Remove Items", "Entfernen", "Retirer", "Quitar objetos", "Rimuovi", "Remover", "Убрать", "アイテム除去",
        "إزالة الأغراض", "चीज़ें हटाएँ"}},
      {"\\bFreeze\\b",
       false,
       {"FREEZE_TIME"},
       {"Freeze", "Einfrieren", "Geler", "Congelar", "Congela", "Congelar", "Заморозк|Заморозок", "フリーズ", "تجميد",
        "फ़्रीज़"}},
      {"\\bExtra Time\\b",
       false,
       {},
       {"Extra Time", "Extrazeit", "Temps bonus", "Tiempo extra", "Tempo extra", "Tempo extra", "Доп. время",
        "タイム追加", "وقت إضافي", "अतिरिक्त समय"}},
      {"\\bBox Tower\\b",
       false,
       {},
       {"Box Tower", "Kartonturm", "Tour de cartons", "Torre de cajas", "Torre di scatole", "Torre de caixas", "Башн",
        "ボックスタワー", "برج الصناديق", "डिब्बों की मीनार"}},
      {"\\bGarage Sale\\b",
       false,
       {},
       {"Garage Sale", "Flohmarkt", "ide-grenier", "ercadillo", "ercatino", "azar", "распродаж", "ガレージセール",
        "تخفيضات", "गैराज सेल"}},
      {"\\bGolden Pig\\b",
       false,
       {},
       {"Golden Pig", "Goldschwein", "Cochon doré|cochon doré", "Cerdito dorado|cerdito dorado",
        "Porcellino d’oro|porcellino d’oro", "Porquinho dourado|porquinho dourado", "Золотая свинка|Золотую свинку",
        "金のブタ", "الحصّالة الذهبية|حصّالتك الذهبية", "सुनहरी गुल्लक"}},
      {"\\bShopping Run\\b",
       false,
       {"NOTIFICATION_SR_2_TEXT"},
       {"Shopping Run", "Einkaufsrennen", "Course aux courses", "Carrera de compras", "Corsa agli acquisti",
        "Corrida das compras", "Забег|забег", "ショッピングラン", "سباق التسوق|سباق تسوق|السباق", "शॉपिंग दौड़"}},
      {"\\bMusic Lessons\\b",
       false,
       {},
       {"Music Lessons", "Musikstunden", "Cours de musique", "Clases de música", "Lezioni di musica", "Aulas de música",
        "Урок", "音楽レッスン", "دروس الموسيقى", "संगीत कक्षा"}},
      {"\\bMemory Lane\\b",
       false,
       {},
       {"Memory Lane", "Erinnerungen", "Souvenirs", "Recuerdos", "Ricordi", "Recordações", "Тропа воспоминаний",
        "思い出の小道", "درب الذكريات", "यादों की गली"}},
      {"\\bBlock Party\\b",
       false,
       {},
       {"Block Party", "Straßenfest", "Fête des voisins", "Fiesta del barrio", "Festa di quartiere", "Festa do Bairro",
        "Праздник улицы", "ブロックパーティー", "حفلة الحيّ", "मोहल्ला पार्टी"}},
      {"\\bthe pass\\b",
       false,
       {},
       {"pass", "Pass", "pass", "pase", "pass", "passe", "пропуск|Пропуск", "パス", "البطاقة", "पास"}},
      {"\\bsalesman\\b",
       true,
       {},
       {"alesman", "Händler", "archand", "endedor", "ercante", "ascate", "оргов", "行商人", "بائع", "फेरीवाल"}},
      {"\\bcoins?\\b",
       true,
       {"TS_SPEECH_ANY_SPARE", "COIN_PACK"},
       {"oin", "Münze|münze", "ièce", "oneda", "onet", "oeda", "онет", "コイン", "عمل", "सिक्क"}},
      {"\\b(lives|life)\\b",
       true,
       {"JA_CHAPTER_9_TEXT", "JA_ITEM_1"},
       {"ife|ives", "Leben|leben", "ie", "ida", "it", "ida", "изн", "ライフ", "روح|أرواح", "लाइफ़"}},
      {"\\blamps?\\b",
       true,
       {},
       {"amp", "Lampe", "lampe", "lámpara", "lampad", "luminária", "ламп", "ランプ", "مصابيح|مصباح", "लैंप"}},
      {"\\bkeys?\\b",
       true,
       {"JA_CHAPTER_8_TEXT"},
       {"key", "Schlüssel|schlüssel", "clé", "llave", "chiav", "chave", "ключ", "カギ", "مفاتيح|مفتاح", "चाबि|चाबी"}},
      {"\\btickets?\\b",
       true,
       {},
       {"icket", "Los|los", "icket", "oleto", "igliett", "ilhete", "илет", "チケット", "تذكر|تذاكر", "टिकट"}},
      {"\\bcrates?\\b",
       true,
       {},
       {"rate", "Kiste", "aisse", "ajón|ajones", "cass|Cass", "aixote", "ящик|Ящик", "木箱", "خشبي", "क्रेट"}},
      {"\\bbox(es)?\\b",
       true,
       {"EMERGENCY_BOX", "BUNDLE1", "BUNDLE3"},
       {"ox", "Karton|karton", "arton", "aja", "catol", "aixa", "оробк|оробок", "箱|ボックス", "صندوق|صناديق|صندوقًا",
        "डिब्ब"}},
      {"\\bpower-?ups?\\b",
       true,
       {},
       {"ower-up", "Power-up", "onus", "otenciador", "otenziament", "oder", "силител", "パワーアップ", "القوى الخاصة",
        "पावर-अप"}},
      {"\\bboosters?\\b",
       true,
       {},
       {"ooster", "Booster", "ooster", "yuda", "iut", "eforço", "устер", "ブースター", "معزّز|معزز", "बूस्टर"}},
  };
  Tessiv::Init();
  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  std::vector<TranslationTable> tables;
  // value() throws when a language has no table, so the test ends here instead of going on with
  // tables that no longer line up with Languages.
  for (const char* language : Languages) tables.push_back(settings->ReadTable(language).value());

  for (const Term& term : glossary) {
    const std::regex english(term.english,
                             term.any_case ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript);
    // Counts the English texts that were really checked. A pattern that matches nothing would
    // otherwise pass without a single comparison.
    int named = 0;
    for (const auto& [key, text] : tables[0]) {
      // Plural forms are left out because each language has its own set: a form that English has
      // may be absent elsewhere, and `at` below would throw. Keys in `unlike` are compared whole,
      // so "BUNDLE1" does not also exclude a key that merely starts that way.
      if (key.find('#') != std::string::npos || std::ranges::find(term.unlike, key) != term.unlike.end()) continue;
      if (!std::regex_search(text, english)) continue;
      ++named;
      for (std::size_t language = 1; language < Languages.size(); ++language) {
        // The search sees the text without its zero-width marks, while the message prints it as it
        // stands in the table. EXPECT lets the loops go on, so one run lists all the texts that
        // stray.
        EXPECT_TRUE(NamesAny(Plain(tables[language].at(key)), term.words[language]))
            << key << " in " << Languages[language] << " does not call " << term.english << " " << term.words[language]
            << ": " << tables[language].at(key);
      }
    }
    EXPECT_GT(named, 0) << term.english << " is named nowhere";
  }
}

/// No Russian line ends with a word of one letter or starts with a dash: the table joins each to its neighbour by a
/// no-break space.
TEST_F(GlossaryTest, RussianKeepsAWordOfOneLetterAndADashWithTheirNeighbours) {
  Tessiv::Init();
  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  const std::u32string one_letter_words = U"вксуоиаяВКСУОИАЯ";
  // Ё and ё lie outside the range from А to я in Unicode and have to be named. The bound of 0x80
  // keeps isalnum to values it is defined for. The hyphen counts as part of a word, so a single
  // letter after one is not taken for a word of its own.
  const auto in_word = [](char32_t character) {
    return (character >= U'А' && character <= U'я') || character == U'ё' || character == U'Ё' ||
           (character < 0x80 && (std::isalnum(static_cast<int>(character)) != 0 || character == U'-'));
  };
  const TranslationTable russian = settings->ReadTable("ru").value();
  for (const auto& [key, text] : russian) {
    const std::u32string characters = Engine::DecodeUtf8(text);
    // Written as a sum because `size() - 1` would wrap round for an empty text.
    for (std::size_t at = 0; at + 1 < characters.size(); ++at) {
      // In "дом и сад" the "и" at index 4 has a space before it and a plain space after it, so it
      // is reported; with U+00A0 after it, it passes. The test for index 0 must come first, as
      // there is no character before it to read.
      const bool lone_word = one_letter_words.find(characters[at]) != std::u32string::npos &&
                             (at == 0 || !in_word(characters[at - 1])) && characters[at + 1] == U' ';
      // Only a plain space before the dash counts, so a dash that opens the text or follows a line
      // break passes.
      const bool leading_dash = characters[at] == U' ' && characters[at + 1] == U'—';
      EXPECT_FALSE(lone_word || leading_dash) << key << ": " << text;
    }
  }
}

}  // namespace
}  // namespace Pellmar::Testing
