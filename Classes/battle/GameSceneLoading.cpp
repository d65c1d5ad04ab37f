/// How a fight comes into being, and what it gives back when it leaves.

#include <glm/common.hpp>

#include "Classes/battle/EffectSheets.h"
#include "Classes/battle/FightEnd.h"
#include "Classes/battle/FightGlyphs.h"
#include "Classes/battle/GameScene.h"
#include "Classes/battle/TileArt.h"
#include "Classes/battle/effects/Fanfares.h"
#include "Classes/battle/hud/Digits.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Date.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"
#include "engine/scene/Backdrop.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/StillArea.h"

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

/// When each step of the loading runs, after the enter transition. Each has a frame of its own
/// while the overlay waits, so that no one frame is long: the files that the fight is built of,
/// the building (`lodingRES`), and then, while the overlay lingers, the sheets of the effects,
/// which hold most of a fight's pixels and which nothing shows before the overlay has gone. A step
/// also runs those before it that slow frames have left undone.
constexpr std::array kLoadingSteps = {0.02f, 0.04f, 0.06f, 0.08f, kLoadingDelay,
                                      0.2f,  0.3f,  0.4f,  0.5f,  0.6f};
constexpr int kBuildingStep = 4;
/// After the building, between the steps that load the effects.
constexpr float kFirstComingMember = 0.05f;
constexpr float kComingMembersApart = 0.1f;
static_assert(kLoadingSteps.size() == kBuildingStep + 1 + kMostEffectSheets);

constexpr std::array kDigitStrips = {digits::kLevel, digits::kYellow, digits::kGreen,
                                     digits::kBlue,  digits::kRed,    digits::kCritical};

/// The picture of the landscape, decoded as a large picture is, for `addLandscape` to take.
void takeLandscape(int level) {
    const PixelFormat format = assets().pixelFormat();
    assets().setPixelFormat(PixelFormat::RGB565);
    assets().texture(battleBackgroundFile(level));
    assets().setPixelFormat(format);
}

Node* addLandscape(Node& battle, int level) {
    // The picture of these two areas is drawn to stand a little higher than the others.
    const float lowerEdge = level == 104 || level == 105 ? 775 : 745;
    // The results of an area's fight show the same picture, and take it from the cache.
    Sprite* landscape = battle.add(
        make<Sprite>(CommFunc::sharedLargePicture(battleBackgroundFile(level))), depth::kLandscape);
    landscape->setPosition({windowCentre().x, (windowSize().y + lowerEdge) / 2});
    landscape->setScale(windowSize().x / kLandscapeWidth);
    return landscape;
}

/// The ground and its empty sockets go into the backdrop; the tiles have a node of their own.
Node* addEmptyBoard(Node& battle, Node& backdrop) {
    addPanel(backdrop, "bg_game.png", kBoardGroundCentre, {windowSize().x, kStageFloor}, {},
             depth::kBoardGround, TAG_GAME_BOARD_BG)
        ->setAnchor({0, 0});
    Node* sockets = backdrop.add(make<SpriteBatch>("gameNode.png"), depth::kBoard);
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        addSprite(*sockets, "bg_ele.png", board::socketCorner(cell))->setAnchor({0, 0});
    }
    return battle.add(make<SpriteBatch>("gameNode.png"), depth::kBoard, TAG_BOARD);
}

/// The ground and the sockets never move under the board, so they are drawn once into one
/// picture, which is copied under the board. The landscape is drawn as it is: it shakes when the
/// hero is hit, which would have the picture drawn again at each frame of the shake, and drawn or
/// copied it costs the same opaque pixels.
/// Between moves the tiles keep still too: what the board shows from the ground up to the tiles
/// is then copied, with the ground, while it stays the same.
Backdrop* addBackdrop(Node& battle, StillArea& board) {
    // Before all else, so that drawing the picture again comes before anything waits to be drawn.
    Backdrop* backdrop = battle.add(make<Backdrop>(), depth::kLandscape);
    battle.add(board.opening(), depth::kBoardGround);
    battle.add(backdrop->part({0, 0, windowSize().x, kStageFloor}), depth::kBoardGround);
    return backdrop;
}

/// Where the tiles lie at rest, on whole points.
Rect restingTiles() {
    const Vec2 half = Vec2{board::kTileWidth, board::kRowPitch} / 2.0f;
    Vec2 low = windowSize();
    Vec2 high{0, 0};
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        low = glm::min(low, board::centre(cell) - half);
        high = glm::max(high, board::centre(cell) + half);
    }
    low = glm::floor(low);
    return Rect::at(low, glm::ceil(high) - low);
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
    // The loader has the time until the switch, and the overlay's first frame, for a head start.
    LodingLayer::prefetch();
    battle->prefetchFight();
    return sceneOf(battle);
}

void GameScene::onReady() {
    LodingLayer::show(*this);
    if (setup_.monsterCount == 0) {
        after(kLoadingDelay, [this] { fight_.returnToChoice(); });
        return;
    }
    for (int step = 0; step < std::ssize(kLoadingSteps); ++step) {
        after(kLoadingSteps.at(step), [this, step] { loadUpTo(step); });
    }
}

void GameScene::prefetchFight() const {
    if (setup_.monsterCount == 0) {
        return;
    }
    // In the format in which the loading takes them, which the overlay's background leaves set.
    const PixelFormat format = assets().pixelFormat();
    assets().setPixelFormat(PixelFormat::RGBA4444);
    // In the order in which the loading takes them, so that what it needs first is read first.
    assets().prefetchPropertyList(CommFunc::getLocalDictionary("Language/language"));
    screens::prefetch(SCENE_GAME);
    for (const char* particles : battleParticles()) {
        assets().prefetchPropertyList(particles);
    }
    Boss::prefetch(setup_.monster);
    Hero::prefetch(SkillSet::stored());
    CommFunc::prefetchLargePicture(battleBackgroundFile(fight_.iLevel));
    for (const DigitStrip& strip : kDigitStrips) {
        assets().prefetchTexture(strip.file);
    }
    // The victory and what follows are decoded only as the fight is decided.
    for (const std::string_view sheet : effectSheetsFor(SkillSet::stored())) {
        assets().prefetchSheet(sheet);
    }
    fanfares::prefetch();
    prefetchAchievementSheets();
    achievements::prefetchRows();
    assets().setPixelFormat(format);
}

void GameScene::loadUpTo(int step) {
    for (; loadingSteps_ <= step; ++loadingSteps_) {
        switch (loadingSteps_) {
            case 0:
                prefetchParticlePictures();
                Hero::prefetchPictures(SkillSet::stored());
                break;
            case 1:
                screens::loadSheetsOf(SCENE_GAME);
                LodingLayer::report(*this, 0.4f);
                break;
            // The monsters' files are taken as they come on, the first one by the building.
            case 2: Hero::loadFiles(); break;
            case 3:
                takeLandscape(fight_.iLevel);
                // Held for the fight's whole life, since a purge would drop those not shown yet.
                for (const DigitStrip& strip : kDigitStrips) {
                    digitStrips_.push_back(assets().texture(strip.file));
                }
                LodingLayer::report(*this, 0.7f);
                break;
            case kBuildingStep: lodingRES(); break;
            default:
                if (const auto effect = static_cast<std::size_t>(loadingSteps_ - kBuildingStep - 1);
                    effect < effectSheets_.size()) {
                    assets().loadSheet(effectSheets_[effect]);
                }
                break;
        }
    }
}

void GameScene::prefetchParticlePictures() {
    for (const char* file : battleParticles()) {
        // The picture that a particle system of the file would take.
        const ParticleRecipe recipe = ParticleRecipe::from(assets().propertyList(file));
        const std::string picture = siblingOf(file, recipe.textureFile);
        if (!recipe.textureFile.empty() &&
            (recipe.embeddedTexture.empty() || hasContentFile(picture))) {
            assets().prefetchTexture(picture);
        }
    }
}

void GameScene::lodingRES() {
    SoundManager::sharedSoundManager()->playBattleMusic();
    if (fight_.bFuben) {
        saveDate(keys::kLastDungeonDate, today());
    }
    JiNeng::getJiNeng()->bZhudongOn.fill(false);

    prepareFightGlyphs();
    initProgressAndBg();
    initMenu();
    initJiNeng();
    initEle();
    if (!needsRecovery()) {
        tutorial().begin();
    }
    listenToBackKey();
    // The others that may come on, one a frame, while the overlay lingers.
    for (int member = 1; member < kGroupSize; ++member) {
        after(kFirstComingMember + kComingMembersApart * static_cast<float>(member - 1),
              [this] { boss_->loadNextComing(setup_.monsterCount); });
    }
    startUpdates();
    after(kOverlayLingers, [this] { addresFinishFN(); });
    LodingLayer::report(*this, 1);
}

void GameScene::initProgressAndBg() {
    stillBoard_ = make<StillArea>(restingTiles());
    Backdrop* backdrop = addBackdrop(*this, *stillBoard_);
    backdrop->makePicture();  // while the overlay hides it
    spBg = addLandscape(*this, fight_.iLevel);
    board_ = addEmptyBoard(*this, *backdrop);
    add(stillBoard_->closing(), depth::kBoard);

    iBossNum = setup_.monsterCount;
    boss_ = std::make_unique<Boss>(*this, setup_.monster);
    boss_->releaseIdleFiles(setup_.monsterCount);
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
    // A tutorial may slot a magic of its own; the loading's last steps load these, and the
    // workers decode meanwhile those that the stored slots did not ask for.
    effectSheets_ = effectSheetsFor(slotted);
    for (const std::string_view sheet : effectSheets_) {
        assets().prefetchSheet(sheet);
    }
    skills_ = std::make_unique<SkillBar>(*this, slotted, fight_.bFuben);
}

void GameScene::onExit() {
    // A fight that follows at once has asked ahead for these while they were still loaded, and
    // shows them again.
    const bool fightFollows = GameManager::sharedGameManager()->getCurrentScene() == SCENE_GAME;
    if (boss_ && !fightFollows) {
        boss_->releaseFiles();
        fightEnd::release();
        for (const std::string_view sheet : allEffectSheets()) {
            assets().releaseSheet(sheet);
        }
    }
}
