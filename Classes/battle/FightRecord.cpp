/*
 * Counts a fight's rounds and turns its outcome into saved progress, a result screen and a report
 * for the Java part. `countRound` runs during play. After a win, `storeWin` has to run before
 * `showResult`, because it sets the `bFirstClear` that the result screen is given. Dungeon fights
 * store no progress here.
 */
#include "Classes/battle/FightRecord.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

namespace {

// The first wins that bring the hero a new magic, and so start the guide to it.
constexpr int kMagicGuideArea = 101;
constexpr int kMagicGuideEntry = 4;
constexpr int kBerserkGuideEntry = 5;

constexpr int kEndOfAreaTags = 300;

int entryState(int area, int entry) {
    return UserDefault::getIntCfgByKey(keys::entryState(area, entry), LEVEL_STATE_CLOSED);
}

}  // namespace

void FightRecord::countRound(bool isSwordRound) {
    ++iRound;
    // Sword, sword, other, sword gives 1, 2, 0, 1, while `iMaxCombo` stays at 2.
    iCombo = isSwordRound ? iCombo + 1 : 0;
    iMaxCombo = std::max(iMaxCombo, iCombo);
}

void FightRecord::storeWin(std::span<const int> opens, engine::Node& screen) {
    if (bFuben) {
        return;
    }
    // Has to be a named object: it lives until the function returns and so spans the star and all
    // the entries stored below.
    const UserDefault::Transaction oneSave;
    const int stars = entryState(iLevel, iWitchLevel);
    // Only a win at the lowest difficulty not yet cleared counts. A saved state equal to the
    // difficulty goes up by one, so the same win again no longer matches and stores nothing. A
    // closed entry falls outside the range.
    if (stars == iStarCount && stars >= DIFF_EASY && stars <= DIFF_HELL) {
        storeFirstClear(screen);
    }
    for (const int entry : opens) {
        // Only closed entries are written; an entry already played holds its stars in the same
        // value, and opening it again would erase them.
        if (entryState(iLevel, entry) == LEVEL_STATE_CLOSED) {
            UserDefault::saveIntCf(keys::entryState(iLevel, entry), LEVEL_STATE_OPEN);
        }
    }
}

void FightRecord::storeFirstClear(engine::Node& screen) {
    bFirstClear = true;
    UserDefault::saveIntCf(keys::entryState(iLevel, iWitchLevel), iStarCount + 1);
    if (iLevel == kMagicGuideArea && iStarCount == DIFF_EASY) {
        if (iWitchLevel == kMagicGuideEntry) {
            UserDefault::saveBoolCf(keys::kMagicGuide, true);
        } else if (iWitchLevel == kBerserkGuideEntry) {
            UserDefault::saveBoolCf(keys::kBerserkGuide, true);
        }
    }
    // Relies on the clear achievements following `ACHIEVE_EASY_CLEARS` in the order of the
    // difficulties.
    achievements::add(static_cast<ACHIEVE_ID>(ACHIEVE_EASY_CLEARS + iStarCount), 1, &screen);
}

void FightRecord::showResult(bool won) const {
    GameManager::sharedGameManager()->runSceneWithIDByTransitionFade(
        won ? SCENE_WIN : SCENE_FAIL, won ? 0.2f : 1.0f, engine::kBlack, iLevel, iWitchLevel,
        iRound, iMaxCombo, bFuben, iStarCount, bFirstClear);
    javaPart::resultInfo(summary(won));
    // Reads and clears the flag in one step, since a native may set it from another thread; one
    // signal shows one advertisement at most.
    if (JiNeng::getJiNeng()->bShowPopAD.exchange(false)) {
        javaPart::displayPopAD();
    }
}

std::string FightRecord::summary(bool won) const {
    // A level that was never saved is reported as 1.
    const auto level = [](keys::IntKey key) { return UserDefault::getIntCfgByKey(key, 1); };
    /// `iFuhuoBaoshi`: the result counts no recovery as paid with diamonds.
    constexpr int kRecoveriesForDiamonds = 0;
    // The fields are told apart by position alone, so their order must not change. The third is 0
    // for a win and 1 for a loss.
    const std::array fields = {iLevel,
                               iWitchLevel,
                               won ? 0 : 1,
                               itemsUsed[ITEM_JIAN],
                               itemsUsed[ITEM_DUN],
                               itemsUsed[ITEM_XUE],
                               itemsUsed[ITEM_LAN],
                               itemsUsed[ITEM_REPLAY],
                               level(keys::kHeroLevel),
                               level(keys::kEquipLevel[EQUIP_SHOES]),
                               level(keys::kEquipLevel[EQUIP_HEAD]),
                               level(keys::kEquipLevel[EQUIP_KUIJIA]),
                               level(keys::kEquipLevel[EQUIP_JIEZHI]),
                               level(keys::kEquipLevel[EQUIP_WUQI]),
                               iFuhuoJinbi,
                               kRecoveriesForDiamonds};
    // The last field gets a bar too: 101, 4 and 0 alone would give "101|4|0|".
    return fmt::format("{}|", fmt::join(fields, "|"));
}

void FightRecord::returnToChoice() const {
    GameManager& screens = *GameManager::sharedGameManager();
    if (bFuben) {
        screens.runSceneWithID(SCENE_FUBEN);
    } else {
        // Tags from `kFirstArea` up to 299 open their own area; any other value falls back to the
        // first one.
        const bool isArea = iLevel >= kFirstArea && iLevel < kEndOfAreaTags;
        screens.runSceneWithID(SCENE_LEVEL, isArea ? iLevel : kFirstArea);
    }
}
