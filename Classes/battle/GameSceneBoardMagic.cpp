/// The monster's curses, locks and magic tiles: how they come, how they spread, and whom they hit.

#include <algorithm>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/TileArt.h"
#include "Classes/battle/hud/Explanations.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/battle/rules/BoardMagic.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/Widgets.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kSpellFlightSeconds = 0.3f;
/// Shorter than a fall, so that every removed tile has hit before the round is resolved.
constexpr float kTileFlightSeconds = 0.5f;
constexpr float kBubbleSeconds = 2;
/// Beyond this area the player is taken to know the monsters' marks.
constexpr int kLastExplainedArea = 102;

void addFlight(Node& battle, ELE_NAME kind, Vec2 from, Vec2 to, float seconds) {
    addParticles(battle, tileArt(kind).flight, from, depth::kFlights)
        ->run(sequence(moveTo(seconds, to), removeSelf()));
}

// Takes a member function as well as a lambda, and returns the cells in rising order.
template <typename Predicate>
std::vector<int> cellsWhere(TileList tiles, Predicate holds) {
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(tiles); ++cell) {
        if (std::invoke(holds, tiles[cell])) {
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace

void GameScene::startMagic() {
    if (!bothStand()) {
        return;
    }
    if (countdowns_->takeCurse()) {
        placeMark(drawCurseTarget(tileStates(), engine::random), &EleSprite::curse);
    }
    // The cast hands the turn to the player itself, at once or after its flight, so only the other
    // branch does it here.
    if (countdowns_->takeMagic()) {
        castBoardMagic();
    } else {
        setPlaying();
    }
}

void GameScene::placeMark(std::optional<int> cell, void (EleSprite::*mark)()) {
    // Without a target nothing happens, not even a sound, and the caller simply goes on.
    if (cell) {
        (tileAt(*cell).*mark)();
        playEffect(sounds::kPoison);
        magicInfo(*cell);
    }
}

void GameScene::castBoardMagic() {
    // A tutorial that names a cell gets fire on it; otherwise both the type and the target are
    // drawn.
    const std::optional<int> taughtCell = tutorial().fireCell();
    const MAGIC_TYPE type = taughtCell ? MAGIC_TYPE_FIRE : drawBoardMagic(engine::random);
    const auto cell = taughtCell ? taughtCell : drawMagicTarget(tileStates(), engine::random);
    // Drawing no magic puts a lock on the target instead. Without a target there is no mark at
    // all, but the player still gets the turn.
    if (!cell || type == MAGIC_TYPE_NONE) {
        placeMark(cell, &EleSprite::lock);
        setPlaying();
        return;
    }
    // Leaves the waiting state, so the hero cannot cast while the spell is in flight.
    enterState(STATE_GAME_BossTurn);
    addFlight(*this, magicKind(type), boss_->position(), tileAt(*cell).centre(),
              kSpellFlightSeconds);
    after(kSpellFlightSeconds, [this, type, target = *cell] {
        sendMagic(type, target);
        magicInfo(target);
        setPlaying();
    });
}

void GameScene::sendMagic(MAGIC_TYPE type, int cell) {
    tileAt(cell).enchant(type);
    playEffect(tileArt(magicKind(type)).sound);
}

void GameScene::magicInfo(int cell) {
    if (!fight_.bFuben && fight_.iLevel >= kFirstArea && fight_.iLevel <= kLastExplainedArea) {
        explanations::addTileBubble(*this, tileAt(cell), cell)
            .run(sequence(delay(kBubbleSeconds), removeSelf()));
    }
}

void GameScene::flyOff(const TileState& tile) {
    const Vec2 target = tile.bToHero ? hero_->position() : boss_->position();
    addFlight(*this, tile.eleName, tile.centre(), target, kTileFlightSeconds);
    if (tile.isMagic()) {
        playEffect(sounds::kCast);
        // The capture copies the tile's plain data and the target point, so the impact does not
        // depend on the sprite, which has left the board by then.
        after(kTileFlightSeconds, [this, tile, target] { liziBack(tile, target); });
    }
}

void GameScene::liziBack(const TileState& tile, Vec2 at) {
    playEffect(sounds::kCast);
    addParticles(*this, tileArt(tile.eleName).arrival, at, depth::kFlights)->removeWhenFinished();
    const int damage = magicTileDamage(tile, boss_->stats().HitMax);
    // The direction is asked first: weakness only matters on the way to the hero, where it takes
    // the place of damage. The monster is hit for the damage whatever the type.
    if (!tile.bToHero) {
        boss_->bossHited(damage);
    } else if (tile.iMagicType == MAGIC_TYPE_XURUO) {
        hero_->weaken();
        statusIcons_->show(TAG_HERO_XURUO, hero_->weaknessRounds());
    } else {
        hero_->heroHited(damage);
    }
}

bool GameScene::isMagicIceSecond() const {
    return std::ranges::any_of(eleArray, &EleSprite::iceBursts);
}

void GameScene::MacigIcebaoDown() {
    // The sources are listed once, so ice made in this loop does not burst in it. The victims are
    // chosen from a fresh snapshot for each source, which includes what the earlier ones froze.
    for (const int source : cellsWhere(tileStates(), &TileState::iceBursts)) {
        playEffect(sounds::kIce);
        for (const int cell : spreadVictims(tileStates(), std::array{source})) {
            tileAt(cell).enchant(MAGIC_TYPE_ICE);
            tileAt(cell).bIceSpread = true;
        }
        tileAt(source).markForRemoval();
    }
    // Set before the removal, which reads it for the starting height of the refills; the settling
    // then reads it to skip the countdown.
    bIceBao = true;
    // Called directly, because going through SomeEleDis would count the curses down again and
    // replace the length of the player's link with the number of burst tiles.
    removeMarkedTiles();
}

void GameScene::newMagicDu() {
    // The list is still that of before the fall: the removed tiles are counted, the new ones not.
    const std::vector<TileState> tiles = tileStates();
    // The sources come from the snapshot, so a tile poisoned below does not pass the poison on in
    // the same pass.
    const auto sources =
        cellsWhere(tiles, [](const TileState& tile) { return tile.iDuNum == kMagicTileRounds; });
    for (const int index : spreadVictims(tiles, sources)) {
        eleArray[index]->enchant(MAGIC_TYPE_DU);
    }
    // All poison then goes off together.
    for (const auto& tile : eleArray) {
        if (tile->iMagicType == MAGIC_TYPE_DU) {
            tile->iDuNum = kMagicTileRounds;
        }
    }
    playEffect(sounds::kPoison);
}
