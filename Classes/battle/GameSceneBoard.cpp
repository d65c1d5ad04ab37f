/// The cycle that the board goes through after every move: tiles are marked and removed, the others
/// fall, new ones drop in, and the marks count down.

#include <algorithm>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/TileArt.h"
#include "Classes/battle/rules/BoardFill.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/Widgets.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

/// Just before the removed tiles reach the hero.
constexpr float kAbsorbDelay = 0.4f;

}  // namespace

void GameScene::initEle(const BoardLayout* layout) {
    restoreLink();
    // The exchange leaves the array empty for the new tiles, so that each one's index is again its
    // cell.
    for (const auto& tile : std::exchange(eleArray, {})) {
        tile->takeOffBoard();
    }
    curseNameArray.clear();
    const auto kinds =
        dealBoard({hero_->blood(), hero_->armour(), hero_->mana()}, layout, engine::random);
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        eleArray.push_back(EleSprite::createSprite(*this, kinds[cell], cell));
    }
}

std::vector<TileState> GameScene::tileStates() const {
    std::vector<TileState> states;
    states.reserve(eleArray.size());
    for (const auto& tile : eleArray) {
        // Copies only the plain part of the sprite, so later changes to the tile do not reach the
        // snapshot.
        states.push_back(static_cast<const TileState&>(*tile));
    }
    return states;
}

int GameScene::markedCount() const {
    return static_cast<int>(std::ranges::count_if(eleArray, &EleSprite::isSelected));
}

void GameScene::MagicHit() {
    for (const auto& tile : eleArray) {
        if (tile->expires()) {
            tile->markForRemoval();
        }
    }
}

void GameScene::curseMagic() {
    for (const auto& tile : eleArray) {
        // A curse that bursts is not counted down as well, and its kind is noted for the
        // resolution of the round.
        if (tile->curseBursts()) {
            curseNameArray.push_back(tile->eleName);
            tile->markForRemoval();
        } else if (tile->iCurseNum > 0) {
            --tile->iCurseNum;
            tile->showCountdown();
        }
    }
}

bool GameScene::SomeEleDis(ELE_NAME kind, bool cursesCounted) {
    // Asked before the curses are touched, so a call without marked tiles counts nothing down.
    if (markedCount() == 0) {
        return false;
    }
    DIS_ELE_NAME = kind;
    if (!cursesCounted) {
        curseMagic();
    }
    // Counted after the curses, because the tiles they burst add to the number: three linked tiles
    // and one burst elsewhere give 4.
    iLinkNum = markedCount();
    removeMarkedTiles();
    celebrateRemoval();
    return true;
}

void GameScene::removeMarkedTiles() {
    enterState(STATE_GAME_Dis);
    moveRunning_ = true;
    clearLink();

    std::vector<int> removed;
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        if (tileAt(cell).isSelected()) {
            removed.push_back(cell);
            tileAt(cell).takeOffBoard();
            // A removed tile stays in the array until the board settles, so its data can still be
            // read for the flight.
            flyOff(tileAt(cell));
        }
    }
    downCount(removed);
    after(0, [this] { baoEnd(); });
}

void GameScene::downCount(std::span<const int> removedCells) {
    const board::FallPlan plan = board::planFall(removedCells);
    INUM = static_cast<int>(removedCells.size());
    iMoveNum = iDownEndNum = 0;
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        if (const int rows = plan.rows[cell]; rows > 0) {
            // Lower rows have a smaller y, so a fall of two rows aims at the present height less
            // twice the row pitch.
            tileAt(cell).aimFall(rows, tileAt(cell).fY - board::kRowPitch * rows);
            ++iMoveNum;
        }
    }
    for (const board::Refill& refill : plan.refills) {
        auto tile = EleSprite::createSprite(*this, uniformKind(engine::random), refill.removedCell);
        // After a burst of ice, all come from the height of the board's first column.
        tile->setY(board::refillStartY(bIceBao ? 0 : board::column(refill.removedCell)));
        tile->setVisible(false);
        tile->aimFall(refill.rows, refill.targetY);
        // Kept apart from the board, since the old tiles hold their cells until the fall is over.
        newEleArray.push_back(std::move(tile));
    }
}

void GameScene::celebrateRemoval() {
    if (DIS_ELE_NAME != SNAME_NONE) {
        playEffect(tileArt(DIS_ELE_NAME).sound);
        // The kind is copied, as the member may have changed when the delay ends.
        after(kAbsorbDelay, [this, kind = DIS_ELE_NAME] { liziHeroBao(kind); });
    }
}

void GameScene::liziHeroBao(ELE_NAME kind) {
    const Vec2 at = hero_->position();
    addParticles(*this, tileArt(kind).arrival, at + Vec2{20, 0}, depth::kHud)->removeWhenFinished();
    addParticles(*this, tileArt(kind).arrivalGlow, at + Vec2{25, 40}, depth::kHud)
        ->removeWhenFinished();
}

void GameScene::baoEnd() {
    enterState(STATE_GAME_BaoEnd);
    eleDownBegin();
}

void GameScene::eleDownBegin() {
    for (const Tiles* tiles : {&eleArray, &newEleArray}) {
        for (const auto& tile : *tiles) {
            // Tiles without a fall get this call too, but the count of landings leaves them out,
            // so they must not report one.
            tile->eleDown();
        }
    }
}

void GameScene::tileLanded() {
    // With 3 tiles removed and 5 others falling, the eighth landing settles the board.
    if (++iDownEndNum == iMoveNum + INUM) {
        settleBoard();
    }
}

// Ends a fall, and is also called directly by a cast that removes nothing. A burst of ice sends
// the board through another removal and fall, which ends here again, so the round is resolved only
// once no ice is left to burst.
void GameScene::settleBoard() {
    enterState(STATE_GAME_Landed);
    UpDataList();
    // Cleared after the update of the list has read it, and before a new burst can set it again.
    bIceBao = false;
    if (isDecided()) {
        return;
    }
    if (isMagicIceSecond()) {
        MacigIcebaoDown();
    } else {
        hurtUpdata();
    }
}

void GameScene::UpDataList() {
    // Poison spreads by the old cells, so this has to come before the tiles take their new places.
    newMagicDu();

    Tiles allEleArray = std::exchange(newEleArray, {});
    std::ranges::copy_if(eleArray, std::back_inserter(allEleArray),
                         [](const auto& tile) { return tile->iState != ELE_STATE_REMOVED; });
    // This list holds references of its own, so overwriting a cell cannot lose a tile that has yet
    // to be placed.
    for (const auto& tile : allEleArray) {
        const int cell = board::getEleIndex(tile->centre());
        eleArray.at(cell) = tile;
        tile->settleIn(cell);
        // A burst of ice is a part of the move before it, whose round has been counted.
        if (!bIceBao) {
            tile->countDown();
        }
        tile->showCountdown();
    }
}
