/*
 * Builds a tree of magics with its slots, and turns a touch into a tap, a drop or nothing. A
 * subclass calls addMagics() first and loadSlots() later; buttons_ is then indexed by magic id. A
 * press sets held_, and for a learned magic also draggedCopy_; endPress() clears both on release
 * or cancel. A drop has to pass mayDrop(), the search for a slot and slotAccepts() before it
 * reaches the store and the run-time slots.
 */
#include "Classes/hero/MagicTreeLayer.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "Classes/hero/JiNengUpLayer.h"
#include "Classes/hero/MagicTreeLayout.h"

using namespace engine;

namespace {

constexpr int kMagicZ = 4;
constexpr int kBadgeZ = 5;
constexpr int kFrontZ = 6;
constexpr TextStyle kLevelStyle{25, {196, 229, 190}};
/// Touches below this height belong to the bottom tab bar.
constexpr float kTabBarTop = 150;

// A third of the picture's size to the right and down: for a picture of 116 by 116 at (300, 500),
// about (338.7, 461.3).
Vec2 badgePlace(const Sprite& picture) {
    return picture.position() + Vec2{picture.width(), -picture.height()} / 3.0f;
}

}  // namespace

// slotKeys_ and slots_ are references, not copies: a change to slots_ is a change to JiNeng's own
// array for this kind.
MagicTreeLayer::MagicTreeLayer(MAGIC_KIND kind)
    : kind_(kind),
      pictures_(readMagicPictures(DataTable(kLevelTable), kind)),
      slotKeys_(kind == ZHUDONG_SCENE ? keys::kActiveSlot : keys::kPassiveSlot),
      slots_(kind == ZHUDONG_SCENE ? JiNeng::getJiNeng()->iZhudongSlot
                                   : JiNeng::getJiNeng()->iBeidongSlot) {
    listenToTouches(0);
}

float MagicTreeLayer::addSlotRow() {
    // Passive magics act without a slot, so their row is hidden.
    const bool isActive = kind_ == ZHUDONG_SCENE;
    Sprite* row = addSprite(*this, "bg_magic_kuang.png", {});
    row->setPosition({width() / 2, magicTree::kSlotRowBottom + row->height() / 2});
    row->setVisible(isActive);
    const std::string emptySlot = CommFunc::getLocalPngName(isActive ? "img_magscene_zhudong_kong"
                                                                     : "img_magscene_beidong_kong");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        addSprite(*this, emptySlot, magicTree::slotCentre(slot, size()))->setVisible(isActive);
    }
    // The height counts even while the row is hidden, since magicPosition() places the tree above
    // it.
    return row->height();
}

void MagicTreeLayer::addMagics(const LearnedHandler& onLearned) {
    const float rowHeight = addSlotRow();
    // What the hero's level reached since the last visit is learned in one save: each save waits
    // for the disk, and a hero may come with every passive magic reached at once.
    const UserDefault::Transaction oneSave;
    for (int magic = 0; magic < magicCount(kind_); ++magic) {
        // Learning comes before the level is read below, so that a magic learned just now shows 1
        // and not 0.
        const bool open = learnIfReached(magic, onLearned);
        const std::string& frame = (open ? pictures_.open : pictures_.closed)[magic];
        const Vec2 place = magicTree::magicPosition(kind_, magic, size(), rowHeight);
        buttons_.push_back(make<BtnSprite>(*this, kMagicZ, frame, frame, place.x, place.y, magic));
        buttons_.back()->bOpen = open;
        spDengjiBg(buttons_.back()->sprite(), open);
        ttfDengjiBg(buttons_.back()->sprite(), magicLevel(kind_, magic));
    }
    // Needs all the buttons in place, as positionOf() throws for a missing one. The line picture
    // is turned upright when both ends share a column.
    for (const auto& [from, to] : magicTree::kConnectors) {
        const bool isUpright = positionOf(from).x == positionOf(to).x;
        addSprite(*this, "img_line_open.png", (positionOf(from) + positionOf(to)) / 2.0f)
            ->setRotation(isUpright ? 90 : 0);
    }
}

bool MagicTreeLayer::learnIfReached(int magic, const LearnedHandler& onLearned) {
    if (magicLevel(kind_, magic) > 0) {
        return true;
    }
    const std::optional<MagicRow> first = MagicTable(kind_).row(magic, 1);
    if (!first || heroLevel() < first->heroLevel) {
        return false;
    }
    // Saved before onLearned() is told. The stored level also makes the first test succeed on
    // later visits, so that the magic is not announced again.
    UserDefault::saveIntCf(magicLevelKey(kind_, magic), 1);
    onLearned(magic);
    return true;
}

void MagicTreeLayer::spDengjiBg(const Sprite& picture, bool open) {
    addSprite(*this, "img_magscene_dengji_bg.png", badgePlace(picture), kBadgeZ);
    if (!open) {
        addSprite(*this, "magic_lock.png", badgePlace(picture), kFrontZ);
    }
}

void MagicTreeLayer::ttfDengjiBg(const Sprite& picture, int level) {
    addLabel(*this, std::to_string(level), kLevelStyle, badgePlace(picture), kBadgeZ);
}

void MagicTreeLayer::loadSlots() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int magic = UserDefault::getIntCfgByKey(slotKeys_[slot], SLOT_EMPTY);
        // An empty or unknown id in the store leaves the slot empty at run time; the store itself
        // is not changed.
        slots_[slot] = SLOT_EMPTY;
        if (isMagicId(kind_, magic)) {
            showInSlot(slot, magic);
        }
    }
}

void MagicTreeLayer::showInSlot(int slot, int magic) {
    slots_[slot] = magic;
    if (slotPictures_[slot]) {
        slotPictures_[slot]->remove();
    }
    slotPictures_[slot] =
        addSprite(*this, pictures_.open[magic], magicTree::slotCentre(slot, size()));
}

void MagicTreeLayer::openDialog(int magic) {
    parent()->add(make<JiNengUpLayer>(magicUpgrade(kind_, magic), pictures_.open[magic]),
                  JiNengUpLayer::kZ);
}

bool MagicTreeLayer::onTouchBegan(const Touch& touch) {
    if (touch.point.y < kTabBarTop) {
        return false;
    }
    // The loop stops at the first magic hit and does not start while one is held, so a second
    // finger cannot replace the press. An unlearned magic is held without a copy: it can be tapped
    // but not dragged.
    for (int magic = 0; magic < magicCount(kind_) && !held_; ++magic) {
        if (buttons_[magic]->bInside(touch.point.x, touch.point.y) && mayPick(magic)) {
            held_ = magic;
            if (isLearned(magic)) {
                buttons_[magic]->setPressed();
                creatBtnNew(magic);
            }
        }
    }
    return true;
}

void MagicTreeLayer::onTouchMoved(const Touch& touch) {
    if (draggedCopy_) {
        btnNewMmove(touch.point);
    }
}

void MagicTreeLayer::onTouchEnded(const Touch& touch) {
    const std::optional<int> magic = endPress();
    if (!magic) {
        return;
    }
    if (isLearned(*magic) && mayDrop(*magic)) {
        btnNewTouchend(touch.point, *magic);
    }
    if (buttons_[*magic]->bInside(touch.point.x, touch.point.y)) {
        tapped(*magic);
    }
}

void MagicTreeLayer::onTouchCancelled(const Touch& /*touch*/) {
    endPress();
}

std::optional<int> MagicTreeLayer::endPress() {
    if (draggedCopy_) {
        std::exchange(draggedCopy_, nullptr)->remove();
    }
    if (held_) {
        buttons_[*held_]->setNormal();
    }
    return std::exchange(held_, std::nullopt);
}

void MagicTreeLayer::creatBtnNew(int magic) {
    draggedCopy_ =
        addSprite(*this, pictures_.open[magic], positionOf(magic), kFrontZ, kDraggedTag + magic);
}

void MagicTreeLayer::btnNewMmove(Vec2 point) {
    const std::optional<int> slot = magicTree::slotAt(point, size());
    // Over a slot the copy snaps to its centre: in a window 640 wide, slot 0 is centred at (204,
    // 183), so a finger at (210, 190) shows the copy there.
    draggedCopy_->setPosition(slot ? magicTree::slotCentre(*slot, size()) : point);
}

void MagicTreeLayer::btnNewTouchend(Vec2 point, int magic) {
    const std::optional<int> slot = magicTree::slotAt(point, size());
    if (!slot) {
        return;
    }
    // Sounds over any slot, even one that slotAccepts() then refuses.
    playEffect(sounds::kMagicSlotted);
    if (slotAccepts(*slot)) {
        UserDefault::saveIntCf(slotKeys_[*slot], magic);
        showInSlot(*slot, magic);
        // Comes last, because slotFilled() may move the guide on, and slotAccepts() may answer by
        // the guide's step.
        slotFilled();
    }
}
