/*
 * Plays through the level packs and offers them downloaded replacements, checking which level
 * follows which, how levels are numbered, and which files may take over from a bundled pack. The
 * first tests win, step or skip through the packs as they are bundled. The later ones serve a file
 * from a loopback server, name it in remote config, wait for the download to finish and then look
 * at Audrey's pack, where a refused file must leave the bundled levels in use.
 */
#include <thread>

#include "config/remote_config_controller.h"
#include "engine/net/http.h"
#include "gameplay/levels/character_levels_data.h"
#include "support/level_test.h"
#include "support/loopback_server.h"

namespace Pellmar::Gameplay {
namespace {

using LevelPacks = Testing::LevelTest;

TEST_F(LevelPacks, WinningLeadsThroughEveryLevelAndOnToEndlessRounds) {
  EXPECT_TRUE(Packs().IsFirstLevel(Packs().CurrentLevel()));
  const int levels = Packs().TotalLevels();
  for (int number = 1; number <= levels; ++number) {
    ASSERT_EQ(Packs().GetCurrentLevelNumber(), number);
    ASSERT_EQ(Packs().LevelWithNumber(number), Packs().CurrentLevel());
    ASSERT_FALSE(Meta().IsMetaCollectionCompleted());
    WinLevels(1);
  }
  EXPECT_TRUE(Meta().IsMetaCollectionCompleted());
  // The endless rounds have numbers of their own that start at 100001, not at one past the last
  // listed level.
  EXPECT_EQ(Packs().GetCurrentLevelNumber(), 100001);

  WinLevels(3);
  Relaunch();
  EXPECT_EQ(Packs().CurrentLevel(), (LevelKey{"INFINITE", 4}));
  EXPECT_EQ(Packs().NumCompletedLevels(), levels + 3);
}

TEST_F(LevelPacks, StepsCrossPacksAndStopAtTheEnds) {
  const int first_pack = Packs().NumLevels("Audrey");
  const std::pair<LevelKey, LevelKey> neighbours[] = {{{"Audrey", 4}, {"Audrey", 5}},
                                                      {{"Audrey", first_pack}, {"James", 1}}};
  for (const auto& [earlier, later] : neighbours) {
    EXPECT_EQ(Packs().NextLevel(earlier), later);
    EXPECT_EQ(Packs().PreviousLevel(later), earlier);
  }
  const LevelKey last_listed = *Packs().LevelWithNumber(Packs().TotalLevels());
  for (const LevelKey& last : {last_listed, LevelKey{"INFINITE", 2}}) EXPECT_EQ(Packs().NextLevel(last), last);
  EXPECT_EQ(Packs().PreviousLevel({"Audrey", 1}), (LevelKey{"Audrey", 1}));
  // An id past the pack's end gets the number of the last listed level, not that of James's first,
  // which is where counting on would lead.
  EXPECT_EQ(Packs().GetLevelNumber({"Audrey", Packs().NumLevels("Audrey") + 1}), Packs().TotalLevels());
}

TEST_F(LevelPacks, TestersCompletionsKeepStarsAndLevelsInStep) {
  Packs().SetNineteenLevelsCompleted();
  EXPECT_EQ(Packs().GetCurrentLevelNumber(), 26);
  // From level 26 this goes to the last of Audrey's levels and stops there, without crossing into
  // the next pack.
  Packs().CompleteCurrentCharacter(true);
  EXPECT_EQ(Packs().GetCurrentLevelNumber(), Packs().NumLevels("Audrey"));
  Packs().SetAllLevelsCompleted();
  EXPECT_EQ(Packs().CurrentLevel(), (LevelKey{"Tom", 1}));
  // The first call only got as far as Tom's first level; it takes a second to pass the remaining
  // levels and reach the endless rounds.
  Packs().SetAllLevelsCompleted();
  EXPECT_EQ(Packs().GetCurrentLevelNumber(), 100001);
}

class LevelFiles : public Testing::LevelTest {
 protected:
  /// Has remote config name a file for Audrey's pack, and waits for whatever download follows.
  void Publish(const std::string& name, const std::string& text) {
    server_.Serve("/Games/Pellmar/Levels/" + name, {text});
    // Both files have to be in place before `Initialize`: one says which server to ask, the other
    // which file to ask for.
    DataFolder().Write("services.json", Data::Map({{"level_server", server_.Url()}}).ToJson());
    DataFolder().Write("remote-config.json", Data::Map({{"AudreyLevels", name}}).ToJson());
    RemoteConfigController::Instance()->Initialize();
    // Lets a request get under way first, since the loop below ends at once when none is pending.
    RunSeconds(3);
    // The sleep gives the transfer real time between frames. The loop has no time limit of its
    // own.
    for (; Http::PendingCount() > 0; RunFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }

  Testing::LoopbackServer server_;
};

constexpr const char* ShortPack = R"({"characterIndex": 99, "levelsData": {"PackID": "Audrey", "Levels": [
    {"LevelNo": 1, "Time": 45, "Difficulty": 2, "Items": [{"ID": "AU_Cherries", "Category": 2, "Type": 1, "Count": 3}]}]}})";

/// The file of Audrey's bundled pack, with `change` made to its first level.
std::string AudreyFile(const std::function<void(Data& first)>& change = {}) {
  Data pack = ToData(*LevelPacksModel::Instance()->GetPack("Audrey"));
  Data first = pack["Levels"][0];
  if (change) change(first);
  Data levels = Data::List({first});
  // The other levels go in unaltered, so only `change` can set the file apart from the bundled
  // pack.
  for (int index = 1; index < static_cast<int>(pack["Levels"].Size()); ++index) levels.Push(pack["Levels"][index]);
  pack.Set("Levels", levels);
  return Data::Map({{"levelsData", pack}}).ToJson();
}

TEST_F(LevelFiles, ADownloadOfTheWholePackReplacesIt) {
  // The wins come before the download, to show that the player's place at level 4 outlasts the
  // exchange.
  WinLevels(3);
  Publish("longer.json", AudreyFile([](Data& first) { first.Set("Time", 45); }));

  EXPECT_EQ(Packs().GetLevel("Audrey", 1)->Time, 45);
  EXPECT_EQ(Packs().NumLevels("Audrey"), 30);
  EXPECT_EQ(Packs().GetLevelNumber({"James", 1}), 31);
  EXPECT_EQ(Packs().CurrentLevel(), (LevelKey{"Audrey", 4}));
}

TEST_F(LevelFiles, APackThatCouldNotStandInForTheBundledOneIsRefused) {
  const auto items = [](const std::string& json) {
    return [json](Data& first) { first.Set("Items", Data::ParseJson(json)); };
  };
  const std::string item = R"({"ID": "AU_Cherries", "Category": 2, "Type": 1, "Count": )";
  // The last two keep the pack's 30 entries but spoil its numbering: one has no level 1, the other
  // no level 1 and two of level 2.
  const std::vector<std::pair<std::string, std::string>> files{
      {"short.json", ShortPack},
      {"stranger.json", R"({"levelsData": {"PackID": "Nobody", "Levels": []}})"},
      {"james.json", R"({"levelsData": {"PackID": "James"}})"},
      {"bare.json", R"({"characterIndex": 2})"},
      {"empty.json", AudreyFile(items("[]"))},
      {"four.json", AudreyFile(items("[" + item + "4}]"))},
      {"unknown.json", AudreyFile(items(R"([{"ID": "NoSuchThing", "Category": 2, "Type": 1, "Count": 3}])"))},
      {"hurried.json", AudreyFile([](Data& first) { first.Set("Time", 1); })},
      {"renumbered.json", AudreyFile([](Data& first) { first.Set("LevelNo", 31); })},
      {"twice.json", AudreyFile([](Data& first) { first.Set("LevelNo", 2); })},
  };
  const std::string bundled = ToJson(*Packs().GetLevel("Audrey", 1));
  for (const auto& [name, text] : files) {
    Publish(name, text);
    EXPECT_EQ(Packs().NumLevels("Audrey"), 30) << name;
    EXPECT_EQ(Packs().GetLevelNumber({"James", 1}), 31) << name;
    EXPECT_EQ(ToJson(*Packs().GetLevel("Audrey", 1)), bundled) << name;
  }
}

TEST_F(LevelFiles, WithoutAServerNothingIsAskedForOrAwaited) {
  server_.Serve("/Games/Pellmar/Levels/short.json", {ShortPack});
  DataFolder().Write("remote-config.json", Data::Map({{"AudreyLevels", "short.json"}}).ToJson());
  RemoteConfigController::Instance()->Initialize();
  RunFrames(2);
  EXPECT_EQ(Http::PendingCount(), 0);
  RunSeconds(3);
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_EQ(Packs().NumLevels("Audrey"), 30);
}

TEST_F(LevelFiles, UnsafeNamesAndBrokenFilesLeaveThePackAlone) {
  Publish("../short.json", ShortPack);
  EXPECT_TRUE(server_.Requests().empty());
  // Unlike the name above, this one is asked for, so the refusal comes from reading the file.
  Publish("broken.json", "{\"levelsData\": ");
  EXPECT_FALSE(server_.Requests().empty());
  EXPECT_EQ(Packs().NumLevels("Audrey"), 30);
}

TEST_F(LevelFiles, AFileThatNoBoardCanHoldLeavesThePackAlone) {
  // The whole pack, so that nothing but the first level's counts or time can be what refuses it.
  const auto level = [](const std::string& time, const std::string& counts) {
    return AudreyFile([&](Data& first) {
      first.Set("Time", Data::ParseJson(time));
      first.Set("Items", Data::ParseJson("[" + counts + "]"));
    });
  };
  // The counts are all multiples of three, so that is not what refuses them. In `sum.json` each
  // count fits an int, but together they make 4294967292, which wraps to -4 in 32 bits.
  const std::string item = R"({"ID": "AU_Cherries", "Category": 2, "Type": 1, "SkillLevel": 1, "Count": )";
  // Time enough for any of these counts; the last, which a board holds, is taken.
  const struct {
    std::string name;
    std::string text;
    // The file that is taken has to come last: from then on the level's time is 4500, which would
    // make a later refusal look like a success.
    bool taken = false;
  } files[] = {
      {"sum.json", level("4500", item + "2147483646}, " + item + "2147483646}")},
      {"many.json", level("4500", item + "3000}")},
      {"negative.json", level("4500", item + "-3}")},
      {"backwards.json", level("-45", item + "3}")},
      {"held.json", level("4500", item + "3}"), true},
  };
  for (const auto& [name, text, taken] : files) {
    Publish(name, text);
    EXPECT_EQ(Packs().NumLevels("Audrey"), 30) << name;
    EXPECT_EQ(Packs().GetLevel("Audrey", 1)->Time == 4500, taken) << name;
  }
}

}  // namespace
}  // namespace Pellmar::Gameplay
