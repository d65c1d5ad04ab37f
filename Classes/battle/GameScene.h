/// The one layer of a fight. It owns the board, the two fighters and the controls, and runs the
/// round: a move removes tiles, the board falls and refills, the round is resolved, blows are
/// exchanged, the monster works on the board, and the player moves again.
///
/// Each group of operations below has a source file of its own. The arithmetic is in `rules/`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Classes/battle/Boss.h"
#include "Classes/battle/EleSprite.h"
#include "Classes/battle/FightRecord.h"
#include "Classes/battle/FightView.h"
#include "Classes/battle/Hero.h"
#include "Classes/battle/hud/Countdowns.h"
#include "Classes/battle/tutorials/BattleTutorial.h"
#include "engine/scene/Layer.h"
#include "engine/scene/StillArea.h"

class ItemDrawer;
class SkillBar;
class StatBars;
class StatusIcons;
struct BoardLayout;

class GameScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene(bool bFuben, int iLevel, int iWitchLevel,
                                            int iStarCount);
    /// The fight on the stage; null when there is none, or it has not loaded yet.
    static GameScene* loaded();

    explicit GameScene(const FightRecord& fight);
    ~GameScene() override;

    const FightRecord& fight() const { return fight_; }
    FightView view() const;

    // The rest of the public part is for the fighters, the tiles and the tutorials, and is valid
    // once the fight has loaded.

    Hero& hero() const { return *hero_; }
    Boss& boss() const { return *boss_; }
    EleSprite& tileAt(int cell) const { return *eleArray.at(cell); }
    engine::Node& boardNode() const { return *board_; }
    Countdowns& countdowns() const { return *countdowns_; }
    ItemDrawer& drawer() const { return *drawer_; }
    SkillBar& skills() const { return *skills_; }
    StatusIcons& statusIcons() const { return *statusIcons_; }
    /// The tutorial that runs, or else one that allows everything and does nothing.
    BattleTutorial& tutorial() const;

    bool isWaiting() const { return iGameState == STATE_GAME_Wait; }
    bool isDecided() const { return iGameState == STATE_GAME_Fail || iGameState == STATE_GAME_Win; }
    bool bothStand() const { return !isDecided() && iGameState != STATE_GAME_BossDead; }
    /// The very first fight carries nothing over to the next.
    static bool isFirstFight();
    /// The number of tiles that the round's gain or strike counts.
    int linkLength() const { return iLinkNum; }
    /// The frame, 0 to 11, that all linked tiles show.
    int tileFrame() const { return iEleFrame; }

    void after(float seconds, std::function<void()> action);
    /// The same, unless by then the hero or the present monster has fallen.
    void whileBothStand(float seconds, std::function<void()> action);

    /// Shows a stat as it stands now, with its change as a rising number (baoji: critical). Every
    /// change of a stat passes through here, which is where a fighter is found to have fallen.
    /// Whether the number shows (`bShowNum`) follows from the bar: spent mana shows none.
    void setProgress(STAT_BAR bar, int iDiference = 0, bool bBaoji = false);
    /// Adds to a stat, or takes from it, within its limits, and shows that.
    void raise(STAT_BAR bar, int amount);
    /// A blow is on its way to the hero: when it may fell him, the lost fight's screen is decoded
    /// while he recoils, as it is once he falls.
    void blowComing();

    /// Replaces every tile, with a tutorial's layout if one is given.
    void initEle(const BoardLayout* layout = nullptr);
    /// Removes the marked tiles as a move of `kind`, counting the curses down unless the move
    /// has done so already. Does nothing and returns false without any.
    bool SomeEleDis(ELE_NAME kind, bool cursesCounted = false);
    /// The fall is over, and every tile at rest (`isUpData`), when the count of landed tiles is
    /// full, so no tile's state needs to be asked.
    void tileLanded();

    /// The monster's attack if it is due, and then its turn on the board.
    void monsterTurn();
    /// The monster's curse and magic if they are due, and then the player's turn.
    void startMagic();
    /// The monster's magic takes hold of a tile: one function for `sendMagicIce`, `sendMagicFire`,
    /// `sendMagicDu` and `sendMagicXueRuo`.
    void sendMagic(MAGIC_TYPE type, int cell);

    /// The handler of every button of the battle; `tag` is that of the pressed item (the sender).
    void doMenu(int tag);

protected:
    void onEnter() override;
    void onReady() override;
    void onExit() override;
    void update(float seconds) override;
    void onBackKey() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    using Tiles = std::vector<engine::Ref<EleSprite>>;

    // GameScene.cpp: time and state.
    /// Has the Java part prepare an advertisement for the end of the fight.
    static void initPopAD();
    void updateEle(float seconds);
    /// A knock-out and the fight's end outrank the states of a move.
    void enterState(GAME_STATE state);
    void setPlaying();

    // GameSceneLoading.cpp
    /// Has the loader read ahead everything that the fight may show.
    void prefetchFight() const;
    /// Runs the loading's steps up to `step` that have not run yet.
    void loadUpTo(int step);
    /// Once their files are read, the pictures that the particles of the battle show.
    static void prefetchParticlePictures();
    void lodingRES();
    void initProgressAndBg();
    void initMenu();
    void initJiNeng();

    // GameSceneRecovery.cpp
    bool needsRecovery() const;
    void addresFinishFN();
    void buyRecovery();
    void takeRecoveryResult();
    void recover();
    void SuccessFuhuo();
    void beginFight();

    // GameSceneLink.cpp: the finger. A finger is on the board (`bTouchEle`) while the link holds
    // a tile, and a tutorial that lets a touch start a link (`helpTouchBegan`) answers
    // `TouchRule::Ordinary`.
    void showExplanations(int cell, engine::Vec2 point);
    void leaveTrail(engine::Vec2 point);
    void startLink(int cell);
    void extendLink(EleSprite& tile, engine::Vec2 point);
    void stepBack();
    void showLinkLength();
    void clearLink();
    void restoreLink();
    void releaseLink();
    void defuseAround(engine::Vec2 centre);

    // GameSceneBoard.cpp: removal, fall and refill.
    std::vector<TileState> tileStates() const;
    int markedCount() const;
    /// Marks the magic tiles that are in their last round.
    void MagicHit();
    /// Marks the curses that burst, and counts the others down.
    void curseMagic();
    void removeMarkedTiles();
    void celebrateRemoval();
    void liziHeroBao(ELE_NAME kind);
    void downCount(std::span<const int> removedCells);
    /// All removals of a fall end here at once, so no count of them (`iBaoEndNum`) is kept.
    void baoEnd();
    void eleDownBegin();
    void settleBoard();
    void UpDataList();

    // GameSceneBoardMagic.cpp: the monster's marks.
    void placeMark(std::optional<int> cell, void (EleSprite::*mark)());
    void castBoardMagic();
    /// The bubble that names the magic, which removes itself (`magicInfoEnd`).
    void magicInfo(int cell);
    void flyOff(const TileState& tile);
    void liziBack(const TileState& tile, engine::Vec2 at);
    bool isMagicIceSecond() const;
    void MacigIcebaoDown();
    void newMagicDu();

    // GameSceneRound.cpp
    void hurtUpdata();
    void passCooldowns();
    void passTimedMagics();
    void passWeakness();
    void applyDirectMagics();
    void applyCurseBursts();
    bool applyGain(ELE_NAME kind);
    void kuangnuHit();
    void kuangnuHitEnd(int damage);
    void regenerate();
    /// To the strike, the monster, or a knock-out that has waited for the move.
    void handOver(bool isSwordRound);

    // GameSceneCast.cpp
    void doMagic(int id);
    /// Returns whether it has counted the curses down.
    bool markTilesForCast(HERO_ZHUDONG magic);
    void payForCast(HERO_ZHUDONG magic);
    void shifaBack(ELE_NAME kind, bool cursesCounted);

    // GameSceneMenu.cpp
    void pressHudButton(int tag);
    void pressItem(ITEM_TYPE item);
    void useItem(ITEM_TYPE item);
    bool witchEleDis(ELE_NAME kind);
    void offerFreeCoins(std::function<void()> onBack);
    void openPause();

    // GameSceneStats.cpp
    Gauge gauge(STAT_BAR bar) const;
    void showHurt(STAT_BAR bar, bool critical);

    // GameSceneOutcome.cpp: knock-outs, and the fight's end.
    void KoOut();
    void KOBack();
    void heroFalls();
    void decide(GAME_STATE outcome);
    void loseFight();
    void winFight();
    void winAnimBack();
    void back();

    FightRecord fight_;
    /// Read from the fight's row (`levelDataArray`); without monsters when the row is of no use.
    FightSetup setup_;
    int loadingSteps_ = 0;  ///< of the loading, that have run
    /// Of the effects that the slotted magics may show, which the loading's last steps load.
    std::vector<std::string_view> effectSheets_;
    /// The digits of the numbers that fly up, of which the fight may show any at any time.
    std::vector<engine::Ref<engine::Texture>> digitStrips_;

    GAME_STATE iGameState = STATE_GAME_Loading;
    int iBossNum = 0;  ///< monsters still to knock out
    /// From the start of a move until its round is resolved.
    bool moveRunning_ = false;
    /// The knock-out has played, and waits for the running move before it goes on.
    bool knockOutWaits_ = false;
    /// The berserk strike flies, and the player's turn waits for it to land.
    bool strikeUnderWay_ = false;
    bool turnWaitsForStrike_ = false;
    bool bUpDate = false;  ///< the fight is decided, and the next update is to end it
    bool bPause = false;
    bool bShake = false;  ///< the next change of a bar shakes the landscape
    int iMagicRound = 0;  ///< rounds left of the last timed magic's aura

    /// The board, in cell order. The cells' tags and centres (the records `OriginalItem` of
    /// `originalArray`) are worked out by `board::cellTag` and `board::centre`, and the ice tiles
    /// (`iceEleArray`) are found on it by `TileState::iceBursts`.
    Tiles eleArray;
    Tiles newEleArray;  ///< the refills of the running fall
    /// The link, from its first tile to its last, whose centre is `lastLinkX`, `lastLinkY`.
    Tiles linkEleArray;
    std::vector<engine::Ref<engine::Node>> arrowArray;
    std::vector<ELE_NAME> curseNameArray;  ///< the kinds of the curses that burst in this move
    ELE_NAME DIS_ELE_NAME = SNAME_NONE;    ///< the kind that is linked or removed
    int iLinkNum = 0;
    int INUM = 0;          ///< tiles removed for the running fall, and so the number of its refills
    int iMoveNum = 0;      ///< remaining tiles that fall in it
    int iDownEndNum = 0;   ///< tiles of both sorts that have landed
    bool bIceBao = false;  ///< the running fall follows a burst (bao) of ice
    int iEleFrame = 0;
    float fEleTime = 0;
    int iTrailCount = 0;

    std::unique_ptr<Hero> hero_;
    std::unique_ptr<Boss> boss_;
    /// The five bars, `proHeroHuJia`, `proHeroBlood`, `proHeroMagic`, `proBossHuJia` and
    /// `proBossBlood`, by their `STAT_BAR` tags.
    std::unique_ptr<StatBars> bars_;
    std::unique_ptr<Countdowns> countdowns_;
    std::unique_ptr<ItemDrawer> drawer_;
    std::unique_ptr<SkillBar> skills_;
    std::unique_ptr<StatusIcons> statusIcons_;
    std::unique_ptr<BattleTutorial> tutorial_;
    std::unique_ptr<BattleTutorial> noTutorial_;
    engine::Node* spBg = nullptr;
    engine::Node* board_ = nullptr;
    /// The board from its ground up to its tiles, copied while it keeps still.
    engine::Ref<engine::StillArea> stillBoard_;
    /// Dims the board and the skills while they are out of reach: each update shows it outside the
    /// waiting state and hides it within, in place of the flags `bShowCover` and `bHideCover`.
    engine::Node* cover_ = nullptr;
};
