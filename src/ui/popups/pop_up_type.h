#pragma once

#include <string_view>

#include "ui/popups/pop_up_type_fwd.h"

namespace CorvaneGames::UI::PopUps {

/// `ByName` is for the popups that are shown only by name or class. Names are matched as text: the spelling must stay.
PELLMAR_EXTERN_ENUM(PopUpType, None = -1, Quit = 0, CloudSave = 1, InfoPopUp = 3, LevelBegin = 4, LevelComplete = 5,
                    LevelFailOutOfTime = 6, LevelFailOutOfSpace = 7, YouWillLose = 8, LevelFail = 9, Pause = 10,
                    Gift = 11, Upgrade = 12, ReffilLives = 13, QuitLevel = 14, Settings = 15, LevelBeginHard = 16,
                    StoreSuccess = 17, StoreChest = 19, Purchase_PowerUp_Magnet = 20, Purchase_PowerUp_Undo = 21,
                    Purchase_PowerUp_RemoveItems = 22, Purchase_PowerUp_ExtraTime = 23, Purchase_PowerUp_Shuffle = 24,
                    Purchase_PowerUp_Freeze = 25, ComingSoonLibrary = 26, ComingSoonMeta = 27, ChapterView = 28,
                    CharacterItemDescription = 29, Purchase_Coins = 30, Character_Start = 31, Character_End = 32,
                    Character_New = 33, StreakCrown = 34, StarterPack = 35, BoosterReveal = 36, DailyPackage = 37,
                    InGameNotificationsPermission = 38, Survey = 39, BackPackInformationOverlay = 40,
                    ChapterJournal = 41, InfiniteChapterJournal = 42, LevelBeginVeryHard = 43, BoxTowerLocked = 44,
                    BoxTowerUnlocked = 45, BoxTowerNewChallenge = 46, BoxTowerWeeklyContest = 47,
                    BoxTowerWeeklyContestInfo = 48, BoxTowerSupportCrafting = 49, BoxTowerSupportCraftingInfo = 50,
                    BoxTowerMilestoneReached = 51, PlayerProfile = 52, TowerWillFall = 53, GoldenPigInfo = 54,
                    GoldenPigBreak = 55, GarageSaleInfo = 56, ShoppingRunRoundStart = 57, ShoppingRunMain = 58,
                    ShoppingRunBottomBar = 59, ChainOfferMusicLessons = 60, ChainOfferMemoryLanes = 61,
                    TravellingSalesmanInfo = 63, IntroStoryA = 64, ChpaterViewPrologue = 65, PickYourPackingBundle = 66,
                    TranstionScreen = 67, ByName = 100)

namespace PopUpUtils {

/// The lowest type whose name contains `value`; `None` when there is none.
PopUpType ToPopUpType(std::string_view value);

}  // namespace PopUpUtils
}  // namespace CorvaneGames::UI::PopUps
