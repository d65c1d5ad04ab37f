/// How a fight comes into being, and what it gives back when it leaves.

#include "Classes/battle/EffectSheets.h"
#include "Classes/battle/FightEnd.h"
#include "Classes/battle/GameScene.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Date.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Lets the loading overlay be drawn before the work starts.
constexpr float kLoadingDelay = 0.1f;
/// As long as the overlay stays after the work is done.
constexpr float kOverlayLingers = 1;

constexpr float kLandscapeWidth = 480;
constexpr Rect kBoardGroundCentre{200, 200, 240, 394};

std::optional<FightSetup> readSetup(const FightRecord& fight) {
    const auto row = readFightRow(fight.bFuben, fight.iLevel, fight.iWitchLevel);
    if (!row) {
        return std::nullopt;
    }
    auto setup =
        fight.bFuben ? dungeonFight(*row, fight.iLevel) : levelFight(*row, fight.iStarCount);
    if (!setup) {
        fault("{}: fight {}/{} has no monster group or no blood", fightTableFile(fight.bFuben),
              fight.iLevel, fight.iWitchLevel);
    }
    return setup;
}

/// What the fight and its dialogs show; the switch to the next screen keeps what that one shows.
void loadSharedSheets() {
    screens::loadSheetsOf(SCENE_GAME);
}

/// The sheets of the effects hold most of a fight's pixels. They load in frames of their own while
/// the overlay waits, so that no one frame is long. Only those of the slotted magics' casts load.
void loadEffectSheetsOn(GameScene& battle) {
    const std::vector<std::string_view> sheets = effectSheetsFor(SkillSet::stored());
    float wait = 0;
    for (const std::string_view sheet : sheets) {
        wait += kLoadingDelay / static_cast<float>(sheets.size() + 1);
        battle.after(wait, [sheet] { assets().loadSheet(sheet); });
    }
}

Node* addLandscape(Node& battle, int level) {
    // The picture of these two areas is drawn to stand a little higher than the others.
    const float lowerEdge = level == 104 || level == 105 ? 775 : 745;
    Sprite* landscape = battle.add(
        make<Sprite>(CommFunc::largePicture(battleBackgroundFile(level))), depth::kLandscape);
    landscape->setPosition({windowCentre().x, (windowSize().y + lowerEdge) / 2});
    landscape->setScale(windowSize().x / kLandscapeWidth);
    return landscape;
}

Node* addEmptyBoard(Node& battle) {
    addPanel(battle, "bg_game.png", kBoardGroundCentre, {windowSize().x, kStageFloor}, {},
             depth::kBoardGround, TAG_GAME_BOARD_BG)
        ->setAnchor({0, 0});
    Node* tiles = battle.add(make<SpriteBatch>("gameNode.png"), depth::kBoard, TAG_BOARD);
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        addSprite(*tiles, "bg_ele.png", board::socketCorner(cell))->setAnchor({0, 0});
    }
    return tiles;
}

}  // namespace

Ref<Scene> GameScene::scene(bool bFuben, int iLevel, int iWitchLevel, int iStarCount) {
    assets().purge();
    const auto battle = make<GameScene>(FightRecord{
        .bFuben = bFuben, .iLevel = iLevel, .iWitchLevel = iWitchLevel, .iStarCount = iStarCount});
    if (const auto setup = readSetup(battle->fight_)) {
        battle->setup_ = *setup;
        tutorials::armFor(iLevel, iWitchLevel);
    }
    return sceneOf(battle);
}

void GameScene::onReady() {
    LodingLayer::show(*this);
    loadEffectSheetsOn(*this);
    after(kLoadingDelay, [this] {
        if (setup_.monsterCount > 0) {
            lodingRES();
        } else {
            fight_.returnToChoice();
        }
    });
}

void GameScene::lodingRES() {
    loadSharedSheets();
    LodingLayer::report(*this, 0.4f);

    SoundManager::sharedSoundManager()->playBattleMusic();
    if (fight_.bFuben) {
        saveDate(keys::kLastDungeonDate, today());
    }
    JiNeng::getJiNeng()->bZhudongOn.fill(false);
    LodingLayer::report(*this, 0.7f);

    initProgressAndBg();
    initMenu();
    initJiNeng();
    initEle();
    if (!needsRecovery()) {
        tutorial().begin();
    }
    listenToBackKey();
    startUpdates();
    after(kOverlayLingers, [this] { addresFinishFN(); });
    LodingLayer::report(*this, 1);
}

void GameScene::initProgressAndBg() {
    spBg = addLandscape(*this, fight_.iLevel);
    board_ = addEmptyBoard(*this);

    iBossNum = setup_.monsterCount;
    boss_ = std::make_unique<Boss>(*this, setup_.monster);
    boss_->releaseIdleSheets(setup_.monsterCount);
    hero_ = std::make_unique<Hero>(*this);
    hero_->takeTheStage();
    tutorial_ = tutorials::choose(*this);
    tutorial().prepareHero(*hero_);

    bars_ =
        std::make_unique<StatBars>(*this, isFirstFight() ? 1 : heroLevel(), setup_.monsterLevel);
    for (const STAT_BAR bar : StatBars::kAll) {
        bars_->runTo(bar, gauge(bar));
    }
    cover_ = add(make<ColourLayer>(kBlack, 127), depth::kCover, TAG_MAGIC_BTN_COVER);
    cover_->setSize({windowSize().x, bars_->lowerEdge()});
    statusIcons_ = std::make_unique<StatusIcons>(*this);
}

void GameScene::initMenu() {
    const auto press = [this](MenuItem& item) { doMenu(item.tag()); };
    Menu* menu = add(make<Menu>(), depth::kHud, TAG_HUD_MENU);
    SpriteItem* pause = addItem(*menu, "btn_finish_replay1.png", "btn_finish_replay2.png", {},
                                TAG_PAUSE_BTN, press);
    pause->setAnchor({0, 0});
    pause->setPosition(windowSize() - pause->size());

    // The first area and the dungeons, whose numbers lie below it, keep the drawer closed.
    drawer_ = std::make_unique<ItemDrawer>(*this, *menu, press, fight_.iLevel <= kFirstArea);
    countdowns_ = std::make_unique<Countdowns>(*this, pause->x(), boss_->stats());
}

void GameScene::initJiNeng() {
    SkillSet slotted = SkillSet::stored();
    tutorial().prepareSkills(slotted);
    // A tutorial may slot a magic of its own.
    for (const std::string_view sheet : effectSheetsFor(slotted)) {
        assets().loadSheet(sheet);
    }
    skills_ = std::make_unique<SkillBar>(*this, slotted, fight_.bFuben);
}

void GameScene::onExit() {
    if (boss_) {
        boss_->releaseSheets();
        fightEnd::release();
        for (const std::string_view sheet : kEffectSheets) {
            assets().releaseSheet(sheet);
        }
    }
}
