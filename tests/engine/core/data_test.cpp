/*
 * Takes records with inheritance, nesting, lists and maps through JSON and back, and pins down the
 * exact text as well as the values. Strict reading leaves a mistyped field as it was, lenient
 * reading salvages what it can and reports the rest, and limits bound what the parser accepts. The
 * random stream is checked here too.
 */
#include "engine/core/json_error.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

// Foil's number, 4, differs from its position, 1, so mixing up the two would show.
PELLMAR_ENUM(Wrapping, Paper, Foil = 4)

struct Label {
  std::string Text = "none";
  float Weight = 0.1F;
  PELLMAR_FIELDS(Text, Weight)
};

struct Parcel : Label {
  PELLMAR_CLASS(Parcel, Label)
  Wrapping Wrap = Wrapping::Paper;
  Label Front;
  StableList<int> Stamps{1, 2};
  // Entries keep the order in which they were put in: Foil is written before Paper although its
  // number is higher.
  OrderedMap<Wrapping, int> Prices;
  PELLMAR_FIELDS(Wrap, Front, Stamps, Prices)
};

TEST(DataTest, ARecordSurvivesJson) {
  Parcel parcel;
  parcel.Text = "\"fragile\" ✓";
  parcel.Wrap = Wrapping::Foil;
  parcel.Prices = {{Wrapping::Foil, 3}, {Wrapping::Paper, 1}};
  // The base's fields come first. An enumerator is written as its number when it is a value, but
  // by name when it is a key.
  EXPECT_EQ(ToJson(parcel), R"({"Text":"\"fragile\" ✓","Weight":0.1,"Wrap":4,"Front":{"Text":"none","Weight":0.1},)"
                            R"("Stamps":[1,2],"Prices":{"Foil":3,"Paper":1}})");
  Parcel read;
  EXPECT_FALSE(SameFields(read, parcel));
  // Writes with names this time, so reading has to understand both a name as a value and a name as
  // a key.
  OverwriteFromJson(ToData(parcel).ToJson(Data::EnumStyle::Names), read);
  EXPECT_TRUE(SameFields(read, parcel));
}

TEST(DataTest, OneLineJsonWritesEveryKindOfValueAsTheLibraryWould) {
  struct Case {
    Data Value;
    const char* Json;
  };
  // The smallest integer is written as a subtraction because its digits without the sign do not
  // fit a signed 64-bit literal. The 7f byte sits in an ordinary string between raw ones, which
  // would keep the escape as text. A byte that is not valid UTF-8 becomes the replacement
  // character, ef bf bd.
  const Case cases[] = {
      {Data(), "null"},
      {Data(true), "true"},
      {Data(std::int64_t{-9'223'372'036'854'775'807} - 1), "-9223372036854775808"},
      {Data(0.1), "0.1"},
      {Data(2.0), "2.0"},
      {Data(-0.0), "-0.0"},
      {Data(1e20), "1e+20"},
      {Data(1.5e-7), "1.5e-07"},
      {Data(std::nan("")), "null"},
      {Data(std::string("a\"b\\c\n\t\x01\x7f é")), R"("a\"b\\c\n\t\u0001)"
                                                   "\x7f"
                                                   R"( é")"},
      {Data(std::string("bad \xff byte")), "\"bad \xef\xbf\xbd byte\""},
      {Data::List(), "[]"},
      {Data::Map(), "{}"},
      {Data::Map({{"list", Data::List({Data(1), Data::Map({{"in", Data("x")}}), Data::List()})}, {"b", Data(false)}}),
       R"({"list":[1,{"in":"x"},[]],"b":false})"},
      {Data::Enumerator(4, "Foil"), "4"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(each.Value.ToJson(), each.Json);
    // The other way of writing must carry the same value, so its text is parsed and written out on
    // one line again.
    EXPECT_EQ(each.Value.ToJson(), Data::ParseJson(each.Value.ToJson(Data::EnumStyle::Numbers, 0)).ToJson());
  }
  EXPECT_EQ(Data::Map({{"Wrap", Data::Enumerator(4, "Foil")}}).ToJson(Data::EnumStyle::Names), R"({"Wrap":"Foil"})");
}

TEST(DataTest, AnOverwriteKeepsWhatItDoesNotNameOrMistypes) {
  // One bad entry spoils the whole list here: [3,"x"] leaves the default stamps and does not keep
  // the 3.
  for (const char* json : {R"({"Unknown":1})", R"({"Front":null})", R"({"Front":[]})", R"({"Stamps":[3,"x"]})",
                           R"({"Stamps":[1e30]})", R"({"Text":7})", R"({"Weight":"heavy"})", R"({"Wrap":"Silk"})"}) {
    Parcel parcel;
    OverwriteFromJson(json, parcel);
    EXPECT_TRUE(SameFields(parcel, Parcel())) << json;
  }
  Parcel parcel;
  // A nested record is merged, not replaced: its text stays, and the whole number 2 is accepted
  // for a float.
  OverwriteFromJson(R"({"Front":{"Weight":2}})", parcel);
  EXPECT_EQ(ToJson(parcel.Front), R"({"Text":"none","Weight":2.0})");
  // What is not an object at the top throws. So does the very deep nesting, which must not exhaust
  // the stack instead.
  for (const std::string& json :
       {std::string("null"), std::string("[]"), std::string("{"), std::string(100'000, '[')}) {
    EXPECT_THROW(OverwriteFromJson(json, parcel), DataError);
  }
}

TEST(DataTest, ASavesReadLeavesOutOnlyWhatItCannotReadAndSaysSo) {
  struct Case {
    const char* Json;
    const char* Read;
    std::size_t Unread;
  };
  // Null and unknown fields are passed over without a report, so the first case counts only the
  // "x". In the second, the unknown key Silk and the mistyped price of Paper make two.
  for (const Case& salvage : {
           Case{R"({"Stamps":[3,"x",4],"Front":null})", R"("Stamps":[3,4])", 1},
           Case{R"({"Prices":{"Foil":3,"Silk":1,"Paper":"x"}})", R"("Prices":{"Foil":3})", 2},
           Case{R"({"Stamps":5,"Weight":"heavy","Unknown":1})", R"("Stamps":[1,2])", 2},
       }) {
    Parcel parcel;
    std::vector<std::string> unread;
    ReadData(Data::ParseJson(salvage.Json), parcel, {.Lenient = true, .Unread = &unread});
    EXPECT_THAT(ToJson(parcel), testing::HasSubstr(salvage.Read)) << salvage.Json;
    EXPECT_EQ(unread.size(), salvage.Unread) << salvage.Json;
  }
}

TEST(DataTest, JsonKeepsToItsLimitsAndLeavesOutOnlyTheEntriesBeyondThemWhenAsked) {
  struct Case {
    std::string Json;
    /// What is read when entries may be left out; empty when the text is refused even so.
    std::string Read;
    std::size_t LeftOut;
  };
  // The last case breaks the limit on values: the outer list, three inner ones and nine numbers
  // make 13. Too much depth or too many values refuses the text even when entries may be left out.
  const JsonLimits limits{.MostDepth = 3, .MostEntries = 3, .MostValues = 12};
  for (const Case& text : {
           Case{R"([1,[2,[3]],{"a":{}}])", R"([1,[2,[3]],{"a":{}}])", 0},
           Case{R"([1,2,3,[4,5,6,7],8,9])", "[1,2,3]", 1},
           Case{R"({"a":{"b":1,"c":2,"d":3,"e":[4]},"f":[5,6,7,8]})", R"({"a":{"b":1,"c":2,"d":3},"f":[5,6,7]})", 2},
           Case{R"([[[[]]]])", "", 0},
           Case{R"([[1,2,3],[4,5,6],[7,8,9]])", "", 0},
       }) {
    SCOPED_TRACE(text.Json);
    const auto refuses = [&text](const JsonLimits& given) {
      try {
        Data::ParseJson(text.Json, given);
        return false;
      } catch (const JsonError&) {
        return true;
      }
    };
    // Without a list to report to, too many entries are an error like the other limits.
    EXPECT_EQ(refuses(limits), text.Read.empty() || text.LeftOut > 0);
    if (text.Read.empty()) continue;
    std::vector<std::string> left_out;
    JsonLimits salvaging = limits;
    salvaging.LeftOut = &left_out;
    EXPECT_EQ(Data::ParseJson(text.Json, salvaging).ToJson(), text.Read);
    // There is one report for each container cut short, not for each entry dropped: the second
    // case loses three entries and reports once.
    EXPECT_EQ(left_out.size(), text.LeftOut);
  }
  std::vector<std::string> left_out;
  Data::ParseJson(R"({"Economy":{"Currencies":[1,2,3,4]}})", {.MostEntries = 3, .LeftOut = &left_out});
  EXPECT_THAT(left_out, testing::ElementsAre("Economy.Currencies holds more than 3 entries; the rest is left out"));
}

TEST(DataTest, InJsonTheLastOfARepeatedKeyCountsAndTheFirstKeepsItsPlace) {
  // With three keys, k0, k1, k2 and a second k1 of -1 must read as 0, -1, 2 in the places of k0,
  // k1, k2.
  for (const int keys : {3, 40}) {
    std::string json = "{";
    std::string read = "{";
    for (int key = 0; key < keys; ++key) {
      json += fmt::format(R"("k{}":{},)", key, key);
      read += fmt::format(R"("k{}":{}{})", key, key == 1 ? -1 : key, key + 1 < keys ? "," : "}");
    }
    json += R"("k1":-1})";
    EXPECT_EQ(Data::ParseJson(json).ToJson(), read) << keys << " keys";
  }
}

TEST(RandomTest, NeighbouringSeedsGiveUnrelatedFirstDraws) {
  for (const int stride : {1, 1000}) {
    std::array<int, 4> counts{};
    // Each seed gives only its first draw, so 400 seeds should put about 100 in each of four
    // values. The upper end is exclusive, which keeps the index within the array.
    for (int seed = 0; seed < 400; ++seed) ++counts.at(RandomStream(std::int64_t{seed} * stride).Range(0, 4));
    for (const int count : counts) EXPECT_NEAR(count, 100, 30);
  }
  // An empty or reversed range gives its lower end.
  EXPECT_EQ(RandomStream(1).Range(5, 5), 5);
  EXPECT_EQ(RandomStream(1).Range(5, 2), 5);
}

}  // namespace
}  // namespace Pellmar::Testing
