/// The finger on the battle: it presses skills, asks for explanations, and draws and releases
/// links.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/hud/Explanations.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

/// A move of swords that removes this many tiles shakes the landscape.
constexpr int kShakingRemoval = 12;
// Only the first of every five moves leaves a spark: moves 1, 6, 11 and so on.
constexpr int kMovesPerTrailSpark = 5;
constexpr int kLoneTileGlow = 102;

// A touch asks about a fighter when it is this high, and this far to his side of the middle.
constexpr float kFightersAbove = 800;
constexpr float kFightersGap = 30;

// A light that follows the end of a long link. `showLinkLength` finds it again by its tag, so each
// entry needs a tag of its own.
struct LongLinkLight {
    int tag;
    const char* file;
};
constexpr LongLinkLight kLongLinkLights[] = {{TAG_LINK_GUANG1, "lizi_ele_guang1.plist"},
                                             {TAG_LINK_GUANG2, "lizi_ele_guang2.plist"},
                                             {TAG_LINK_QUAN, "lizi_ele_guang_xiaoquan.plist"}};

// `releaseLink` adds 1 to `first` for the link itself and the number of its tiles to `tiles`.
struct LinkAchievements {
    ACHIEVE_ID first;
    ACHIEVE_ID tiles;
};
/// By kind.
constexpr LinkAchievements kLinkAchievements[] = {{ACHIEVE_FIRST_SHIELD_LINK, ACHIEVE_SHIELD_TILES},
                                                  {ACHIEVE_FIRST_SWORD_LINK, ACHIEVE_SWORD_TILES},
                                                  {ACHIEVE_FIRST_MANA_LINK, ACHIEVE_MANA_TILES},
                                                  {ACHIEVE_FIRST_BLOOD_LINK, ACHIEVE_BLOOD_TILES}};

/// Half bright, and a tenth more for each tile.
int linkGlow(int tiles) {
    // Three tiles give 0.8 of `kOpaque` and five give all of it; from the sixth on, the product
    // would pass `kOpaque`, so it is capped.
    return std::min(static_cast<int>(static_cast<float>((tiles * 0.1 + 0.5) * kOpaque)), kOpaque);
}

}  // namespace

// The tutorial is asked before the state of the fight is looked at, so it can claim a touch even
// when the battle is not waiting for a move.
bool GameScene::onTouchBegan(const Touch& touch) {
    using Rule = BattleTutorial::TouchRule;
    const int cell = board::getEleIndex(touch.point);
    const Rule rule = tutorial().touchBegan(cell, touch.point);
    if (rule == Rule::Claim) {
        return true;
    }
    if (rule == Rule::Refuse || !isWaiting()) {
        return false;
    }
    if (rule == Rule::Ordinary) {
        startLink(cell);
        showExplanations(cell, touch.point);
    }
    // The press reaches the skill bar under every rule that gets this far, but the explanation of
    // the skill opens only under `Ordinary`.
    if (const auto magic = skills_->press(touch.point); magic && rule == Rule::Ordinary) {
        explanations::initShuoMingJIneng(*this, *magic);
    }
    return true;
}

void GameScene::showExplanations(int cell, Vec2 point) {
    if (cell != board::kNoCell && tileAt(cell).hasMark()) {
        explanations::addTileBubble(*this, tileAt(cell), cell).setTag(TAG_ELE_SHUOMING);
        tutorial().bubbleShown();
    }
    // Touches at this height or lower ask about no fighter. Above it, a strip of 30 to each side
    // of the middle belongs to neither: with the middle at 320, x = 340 opens no panel and x = 351
    // may open the monster's.
    if (point.y <= kFightersAbove) {
        return;
    }
    if (point.x > windowCentre().x + kFightersGap && child(TAG_BOSS_DIZZY)) {
        explanations::addMonsterPanel(*this);
    } else if (point.x < windowCentre().x - kFightersGap && statusIcons_->isHeroShuoMing()) {
        explanations::addHeroPanel(*this, statusIcons_->shown());
    }
}

void GameScene::onTouchMoved(const Touch& touch) {
    skills_->slide(touch.point);
    leaveTrail(touch.point);
    const int cell = board::getEleIndex(touch.point);
    // A link grows only if the touch began on a tile that could join; a finger that slides onto
    // the board from elsewhere starts none.
    if (!linkEleArray.empty() && cell != board::kNoCell && tutorial().allowsCell(cell)) {
        extendLink(tileAt(cell), touch.point);
    }
}

void GameScene::leaveTrail(Vec2 point) {
    if (iTrailCount == 0) {
        addParticles(*this, "lizi_down.plist", point, depth::kSparks)->removeWhenFinished();
    }
    iTrailCount = (iTrailCount + 1) % kMovesPerTrailSpark;
}

// A released skill takes precedence over a link: the drawn link is undone and the tutorial's link
// rule is not asked for.
void GameScene::onTouchEnded(const Touch& touch) {
    explanations::removeAll(*this);
    if (const auto magic = skills_->release(touch.point)) {
        restoreLink();  // the buttons reach up to the board's lowest tiles
        doMagic(*magic);
        return;
    }
    using Rule = BattleTutorial::LinkRule;
    const int tiles = static_cast<int>(linkEleArray.size());
    const Rule rule = tutorial().touchEnded(tiles, touch.point);
    // An accepted link that is too short is undone like a rejected one. `Keep` leaves the tiles
    // linked although the finger has gone.
    if (rule == Rule::Accept && tiles >= board::kShortestLink) {
        releaseLink();
    } else if (rule != Rule::Keep) {
        restoreLink();
    }
}

// `openPause` calls this too, with an empty touch, so nothing here may depend on where the touch
// was.
void GameScene::onTouchCancelled(const Touch& /*touch*/) {
    explanations::removeAll(*this);
    skills_->cancel();
    restoreLink();
}

void GameScene::startLink(int cell) {
    if (cell == board::kNoCell || !tileAt(cell).canJoinLink()) {
        return;
    }
    EleSprite& tile = tileAt(cell);
    tile.joinLink();
    tile.setGlow(kLoneTileGlow);
    linkEleArray.emplace_back(&tile);
    // The first tile fixes the kind: `extendLink` takes only tiles of this kind, and `releaseLink`
    // picks the achievements by it.
    DIS_ELE_NAME = tile.eleName;
}

// Either adds the tile under the finger or, if it cannot follow the last one, takes the last one
// back when the finger has returned to the tile before it. There is one arrow fewer than there are
// tiles, as the first tile gets none.
void GameScene::extendLink(EleSprite& tile, Vec2 point) {
    const auto arrow = board::linkArrow(linkEleArray.back()->centre(), tile.centre());
    if (arrow && tile.eleName == DIS_ELE_NAME && tile.canJoinLink()) {
        tile.joinLink();
        linkEleArray.emplace_back(&tile);
        arrowArray.emplace_back(
            addSprite(*board_, "img_jiantou.png", arrow->position, boardDepth::kTile));
        // The size is tested first because `rbegin()[1]` needs a second tile.
        arrowArray.back()->setRotation(arrow->rotation);
    } else if (linkEleArray.size() >= 2 &&
               board::stepsBackInto(linkEleArray.rbegin()[1]->centre(), point)) {
        stepBack();
    } else {
        // Nothing changed, so a finger moving about within one tile does not repeat the sound.
        return;
    }
    playEffect(sounds::kPass);
    showLinkLength();
}

// Needs at least two tiles, which `extendLink` has checked: four tiles and three arrows become
// three and two. The first tile can thus not be taken back this way.
void GameScene::stepBack() {
    linkEleArray.back()->leaveLink();
    linkEleArray.pop_back();
    arrowArray.back()->remove();
    arrowArray.pop_back();
}

// Also called with an empty link, by `clearLink`; then there is no last tile to place a light on,
// and the lights are removed.
void GameScene::showLinkLength() {
    const int tiles = static_cast<int>(linkEleArray.size());
    for (const auto& tile : linkEleArray) {
        tile->setGlow(linkGlow(tiles));
    }
    for (const auto& [tag, file] : kLongLinkLights) {
        // The lights show from the same length at which `releaseLink` defuses, and go again if
        // stepping back makes the link shorter.
        if (tiles < board::kDefusingLink) {
            removeChild(tag);
        } else if (Node* light = child(tag)) {
            // A light already burning is moved to the new end instead of being started afresh.
            light->setPosition(linkEleArray.back()->centre());
        } else {
            add(make<ParticleSystem>(file), depth::kFlights, tag)
                ->setPosition(linkEleArray.back()->centre());
        }
    }
}

// Both lists are emptied by the exchange before their old contents are worked through, so the
// closing call sees no tiles and puts out the lights. The kind in `DIS_ELE_NAME` is left alone.
void GameScene::clearLink() {
    for (const auto& tile : std::exchange(linkEleArray, {})) {
        tile->shedLinkLook();
    }
    for (const auto& arrow : std::exchange(arrowArray, {})) {
        arrow->remove();
    }
    showLinkLength();
}

void GameScene::restoreLink() {
    // Callers need not know whether a link is drawn. Without one, `DIS_ELE_NAME` keeps its value.
    if (linkEleArray.empty()) {
        return;
    }
    // The tiles must leave the link before `clearLink` empties the list that names them.
    for (const auto& tile : linkEleArray) {
        tile->leaveLink();
    }
    clearLink();
    DIS_ELE_NAME = SNAME_NONE;
}

void GameScene::releaseLink() {
    // The length is noted first, so that the achievements below do not depend on the list after
    // the removal.
    iLinkNum = static_cast<int>(linkEleArray.size());
    if (iLinkNum >= board::kDefusingLink) {
        // Must come before `removeMarkedTiles`, so that the defused tiles go in the same removal
        // as the link.
        defuseAround(linkEleArray.back()->centre());
    }
    curseMagic();
    MagicHit();
    // The marks are counted while the tiles still stand. A shake already asked for is kept,
    // whatever this link is.
    bShake |= DIS_ELE_NAME == SNAME_ELE_JIAN && markedCount() >= kShakingRemoval;
    removeMarkedTiles();
    celebrateRemoval();

    {
        // Each save waits for the disk.
        const UserDefault::Transaction oneSave;
        achievements::add(kLinkAchievements[DIS_ELE_NAME].first, 1, this);
        achievements::add(kLinkAchievements[DIS_ELE_NAME].tiles, iLinkNum, this);
    }
    drawer_->closeAfterMove();
    if (rollLinkStun(Hero::magics(), engine::random)) {
        boss_->stun(1);
    }
}

// Each defused tile counts towards all three achievements: two tiles make six additions, which
// share one transaction.
void GameScene::defuseAround(Vec2 centre) {
    const UserDefault::Transaction oneSave;
    for (const auto& tile : eleArray) {
        if (tile->isMagic() && board::withinReach(tile->centre(), centre)) {
            tile->bToHero = false;
            tile->markForRemoval();
            for (const auto id : {ACHIEVE_FIRST_DEFUSE, ACHIEVE_DEFUSE_100, ACHIEVE_DEFUSE_500}) {
                achievements::add(id, 1, this);
            }
        }
    }
}
