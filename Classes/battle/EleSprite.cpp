/*
 * Shows a tile and takes it through its states: at rest, linked, marked, falling and removed. The
 * link's look and the mark are nodes beside the tile, not its children, so hiding, moving or
 * removing the tile does nothing to them. `shedLinkLook` and `clearMark` take them away, and
 * `eleChildDown` moves the mark. A fall needs `aimFall` first and then `eleDown`, and ends with a
 * call to the scene's `tileLanded`.
 */
#include "Classes/battle/EleSprite.h"

#include "Classes/battle/GameScene.h"
#include "Classes/battle/TileArt.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/Widgets.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kSecondsPerRow = 0.04f;
/// Longer than the fall of seven rows, so that a short fall can wait for a long one.
constexpr float kLongestFall = 0.3f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kBounceHeight = 10;

constexpr float kGlowScale = 1.1f;
constexpr float kGlowTurnSeconds = 6;
constexpr int kCurseOpacity = 160;
constexpr TextStyle kCountStyle{30, kWhite};
/// Sets the count off toward the tile's lower right.
constexpr Vec2 kCountAnchor{-1, 1};

template <class T>
void discard(Ref<T>& node) {
    // The reference is emptied as well, because null is how the other methods know that nothing is
    // shown; a second call then does nothing.
    if (node) {
        node->remove();
        node = nullptr;
    }
}

}  // namespace

void EleSprite::prepareGlyphs() {
    prepareNumbers(kCountStyle);
}

Ref<EleSprite> EleSprite::createSprite(GameScene& scene, ELE_NAME kind, int cell) {
    auto tile = make<EleSprite>(scene, kind);
    scene.boardNode().add(tile, boardDepth::kTile);
    tile->settleIn(cell);
    return tile;
}

EleSprite::EleSprite(GameScene& scene, ELE_NAME kind) : Sprite(tileArt(kind).frame), pScene(scene) {
    eleName = kind;
}

void EleSprite::settleIn(int cell) {
    const Vec2 at = board::centre(cell);
    fX = at.x;
    fY = at.y;
    setPosition(at);
    iCellTag = board::cellTag(cell);
    // A cell tag of 12 gives the node the tag 1012, so the tag must be set again whenever the tile
    // changes cell.
    setTag(TAG_TILE + iCellTag);
}

void EleSprite::joinLink() {
    iState = ELE_STATE_SELECTED;
    eleRock();
    createGuang();
}

void EleSprite::eleRock() {
    setVisible(false);
    // The frame number comes from the scene, which keeps all linked tiles in step whenever they
    // joined.
    iFrame = pScene.tileFrame();
    spRock = addSprite(pScene, formatText(tileArt(eleName).linkedFrames, iFrame), position(),
                       depth::kBoard);
    startUpdates();
}

void EleSprite::updateEleSelf() {
    // The file name is formatted and the picture changed only when the scene's frame has moved on,
    // not at every update.
    if (spRock && iFrame != pScene.tileFrame()) {
        iFrame = pScene.tileFrame();
        spRock->setFrame(formatText(tileArt(eleName).linkedFrames, iFrame));
    }
}

void EleSprite::createGuang() {
    spGuang = addSprite(pScene.boardNode(), "img_ele_guang.png", centre(), boardDepth::kGlow);
    spGuang->setScale(kGlowScale);
    spGuang->run(forever(rotateBy(kGlowTurnSeconds, 360)));
}

void EleSprite::setGlow(int opacity) {
    if (spGuang) {
        spGuang->setOpacity(opacity);
    }
}

void EleSprite::shedLinkLook() {
    stopUpdates();
    discard(spRock);
    discard(spGuang);
    setVisible(true);
}

void EleSprite::leaveLink() {
    shedLinkLook();
    iState = ELE_STATE_REST;
}

void EleSprite::lock() {
    // Must come before the count is set, since it clears the countdowns along with the old mark's
    // nodes. `curse` and `enchant` keep the same order.
    clearMark();
    iLockNum = kLockRounds;
    spLock = addSprite(pScene.boardNode(), "img_lock.png", centre(), boardDepth::kLock);
    addCountLabel();
}

void EleSprite::curse() {
    clearMark();
    iCurseNum = kCurseRounds;
    bCurse = true;
    spCurse = addSprite(pScene.boardNode(), "img_zuzhou.png", centre(), boardDepth::kCurse);
    spCurse->setOpacity(kCurseOpacity);
    addCountLabel();
}

void EleSprite::enchant(MAGIC_TYPE type) {
    clearMark();
    // Comes before the art is looked up, so that `eleName` is read as the magic leaves it.
    becomeMagic(type);
    const TileArt& art = tileArt(eleName);
    setFrame(art.frame);
    // Art without an aura leaves `lzMagic` null, which `discard` and `eleChildDown` both allow
    // for.
    if (art.aura) {
        lzMagic = addParticles(pScene, art.aura, centre(), depth::kTileAuras);
    }
    addCountLabel();
}

void EleSprite::addCountLabel() {
    ttfNum =
        addLabel(pScene, std::to_string(countdown()), kCountStyle, centre(), depth::kTileCounts);
    ttfNum->setAnchor(kCountAnchor);
}

void EleSprite::showCountdown() {
    if (!hasMark()) {
        clearMark();
    } else if (ttfNum) {
        ttfNum->setText(std::to_string(countdown()));
    }
}

void EleSprite::clearMark() {
    clearCountdowns();
    discard(spLock);
    discard(spCurse);
    discard(lzMagic);
    discard(ttfNum);
}

void EleSprite::markForRemoval() {
    iState = ELE_STATE_SELECTED;
    clearMark();
}

void EleSprite::takeOffBoard() {
    shedLinkLook();
    clearMark();
    iState = ELE_STATE_REMOVED;
    // Comes last, once the nodes beside the tile are gone; they would otherwise stay on the screen
    // without it.
    remove();
}

void EleSprite::aimFall(int rows, float targetY) {
    iState = ELE_STATE_FALLING;
    iDropIndex = rows;
    fTargetY = targetY;
}

Action EleSprite::slide() const {
    return moveTo(iDropIndex * kSecondsPerRow, {fX, fTargetY});
}

Action EleSprite::drop() const {
    return sequence(slide(), jumpTo(kBounceSeconds, {fX, fTargetY}, kBounceHeight, 1));
}

void EleSprite::eleDown() {
    // Lets the caller start the whole board at once: tiles that were not aimed stay where they
    // are.
    if (iState != ELE_STATE_FALLING) {
        return;
    }
    setVisible(true);
    // The wait evens out the falls: 3 rows take 0.12 + 0.3 + 0.18 s and 7 rows take 0.28 + 0.3 +
    // 0.02 s, both 0.6 s. An eighth row would make the wait negative, so `kLongestFall` has to
    // grow with the board.
    run(sequence(drop(), delay(kLongestFall - iDropIndex * kSecondsPerRow),
                 call([this] { eleDownEnd(); })));
    eleChildDown();
}

void EleSprite::eleChildDown() {
    const std::initializer_list<Node*> marks = {spLock.get(), spCurse.get(), lzMagic.get(),
                                                ttfNum.get()};
    // Each mark runs an action of its own to the tile's target, with the same seconds per row, and
    // so stays over the tile while it slides.
    for (Node* mark : marks) {
        if (mark) {
            mark->run(isMagic() ? drop() : slide());
        }
    }
}

void EleSprite::eleDownEnd() {
    iDropIndex = 0;
    // The tile is at rest before the scene hears of the landing, so `tileLanded` finds it in its
    // final state. Its cell and tag are left to `settleIn`.
    iState = ELE_STATE_REST;
    fY = fTargetY;
    pScene.tileLanded();
}
