/// The level selection of one area: its entries along a path, the hero's head that jumps between
/// them, the star count with its prize, and the guides of the first two areas.
///
/// LevelScence.cpp builds the screen and works its buttons, LevelScenceEntries.cpp answers taps on
/// entries, and LevelScenceGuides.cpp runs the guides.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/battle/MonstersAhead.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "Classes/world/LevelSprite.h"
#include "engine/widgets/Menu.h"

inline constexpr int TAG_LEVEL_BACK = 0;
inline constexpr int TAG_LEVEL_HERO = 200;
inline constexpr int TAG_CHEST_REMINDER = 300;
inline constexpr int TAG_FX_HUIFU = 333;
inline constexpr int TAG_FX_BOX = 334;
inline constexpr int TAG_FX_PRIZE = 335;
inline constexpr int TAG_FX_LEVEL = 336;
inline constexpr int TAG_CHEST_REMINDER_OK = 353;
inline constexpr int TAG_GIFT_OK = 358;
inline constexpr int TAG_STAR_PRIZE = 1000;

class LevelScence : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene(int areaTag);

    explicit LevelScence(int areaTag);

protected:
    void onEnter() override;
    void onReady() override;
    void onExit() override;
    void onBackKey() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kDialogZ = 1000;

    enum GiftStep { kGiftInChest, kGiftShown, kGiftAccepted };

    /// Whether any of these stored flags is set; one that is absent counts as `fallback`.
    static bool anySet(std::initializer_list<keys::BoolKey> flags, bool fallback = true);

    // Building.
    void lodingRES();
    /// Has the loader read ahead the skeletons of the monsters that the open fights show.
    void readMonstersAhead();
    void addAreaName(const engine::Node& header);
    void addButtons(engine::Menu& menu);
    void addHero(engine::Vec2 start);
    void addEntry(const LevelRecord& record);
    void addStars(LevelSprite& marker);
    void addStarCount(engine::Menu& menu, const engine::Rect& panel);
    void showMessage(const std::string& text, MSG_KIND kind = MSG_NOTICE, int z = kDialogZ);
    void addOkButton(engine::Node& dialog, const engine::Node& panel, int tag);

    // Buttons.
    engine::MenuItem::Handler menuHandler();
    void doMenu(engine::MenuItem& item);
    void pressBack();
    void back() const;
    void pressHero() const;
    bool hasEveryStar() const;
    bool isPrizeClaimed() const;
    void claimStarPrize();

    // Entries.
    /// Puts the head (tou) on a point, and remembers it for the next visit.
    void placeHero(engine::Vec2 point);
    /// The head has shrunk (xiao) away.
    void touXiaoEnd();
    /// The head has grown (da) back, and the entry acts.
    void touDaEnd();
    void offerFight(const LevelSprite& marker);
    void showChestReminder();
    static void useUp(LevelSprite& marker);
    void openChest(LevelSprite& marker);
    void useStation(LevelSprite& marker);

    // Guides (bangzhu).
    void armGuide(const LevelSprite& marker);
    void showGuides();
    void showGuide(const char* textKey, const char* holeFrame, engine::Vec2 hole);
    void showEntryGuide(const char* textKey, const char* holeFrame, engine::Vec2 entry);
    void bangzhuHuifu(engine::Vec2 entry);      ///< the recovery station
    void bangzhuBaoxiang(engine::Vec2 entry);   ///< the chest
    void bangzhuZhuangbei(engine::Vec2 entry);  ///< the equipment gift
    void bangzhukuangnu(engine::Vec2 entry);    ///< the berserk teaching
    void bangzhu();                             ///< the way to the hero screen
    void showWayBack();
    static bool isGuiding();
    bool guideAllowsTouch(engine::Vec2 point) const;
    void pressTextBox();
    void endGuide(keys::BoolKey flag);
    bool isGiftDue() const;
    void advanceGuidesAtChest();
    void rewardFirstChest();
    void showGift();
    void acceptGift();

    int iAreaTag;
    MonstersAhead monstersAhead_;
    int iBattleNum = 0;  ///< the area's number of fights
    int iStarNum = 0;
    std::vector<LevelSprite*> ccArrLevelSprite;  ///< the entries in record order
    engine::SpriteItem* btnStarPrize = nullptr;
    engine::Sprite* spTou = nullptr;  ///< the hero's head
    bool bMoving = false;             ///< the head is jumping
    std::size_t iTouchIndex = 0;      ///< the entry that it jumps to

    int iHuifuStep = 0;
    int iBaoxiangStep = 0;
    GiftStep iZhuangbeiStep = kGiftInChest;
    /// The point of the entry that a guide is about.
    float fHelpX = 0;
    float fHelpY = 0;
    engine::Node* giftLayer = nullptr;
};
