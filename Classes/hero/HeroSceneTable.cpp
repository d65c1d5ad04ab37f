/// The hero screen's equipment table: one row for each part.

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/EquipUpgradeLayer.h"
#include "Classes/hero/HeroScene.h"
#include "Classes/hero/HeroWidgets.h"

using namespace engine;

namespace {

constexpr Vec2 kRowSize{290, 193};
constexpr Vec2 kTableCorner{20, 150};
constexpr Vec2 kFramePlace{72, 108};
constexpr float kStatWidth = 130;
constexpr int kShadeOpacity = 178;
constexpr int kMessageZ = 1000;
/// `zhuangbeiTableView` above this opens the table at its end.
constexpr int kLastUpperRow = 3;

/// Adds the part's name, level and stats around its frame.
void initWord(Node& row, const EquipPart& part, const Sprite& frame) {
    const int level = partLevel(part);
    const EquipGrade& grade = gradeOf(level);
    const Rect box = frame.bounds();

    addLabel(row, partName(part, level), {25, grade.colour}, {box.x + 10, box.y - 10})
        ->setAnchor({0, 0.5f});
    Label* levelLabel =
        addCornerLabel(row, grade.levelText("hero_lv_", level), {20, grade.colour}, {});
    // Placed only now because its own height is needed: it stands one label height above the
    // frame's y, where the stat lines begin.
    levelLabel->setPosition({box.right(), frame.y() + levelLabel->height()});

    // A level without a row in the table falls back to a default `EquipRow`, so the stat lines are
    // still drawn.
    const EquipRow bonuses = readEquipRow(part.type, level).value_or(EquipRow{});
    const std::string armourFormat =
        CommFunc::getLocalString(part.type == EQUIP_WUQI ? "hero_weapon_shelter" : "hero_shelter");
    float y = frame.y();
    // The grade decides how many stats are listed, so `statsShown` must not exceed the entries of
    // `part.stats`.
    for (int line = 0; line < grade.statsShown; ++line) {
        Label* stat = addLabel(row, statText(part.stats[line], bonuses, armourFormat),
                               {20, grade.colour}, {box.right(), y});
        stat->setAnchor({0, 0.5f});
        wrapLabel(*stat, kStatWidth, 1);
        // The height is read after wrapping, so a stat that takes two lines pushes the next one
        // down by both.
        y -= stat->height();
    }
}

/// Only a row's frame, which carries the row's index as its tag, reacts to touches.
bool isOnFrame(const TableCell& cell, Vec2 point) {
    // The child is looked up by tag and used unchecked, so `buildCell` must have given the frame
    // the row's index as its tag.
    return isInside(*cell.child(cell.index()), point);
}

}  // namespace

void HeroScene::addTable() {
    // Needs `spWaiKuang` to be set already. The table starts at y 150 and ends 20 below the
    // frame's top: a top of 900 gives a height of 730, which reaches 880.
    const Vec2 size{kRowSize.x, spWaiKuang->bounds().top() - 170};
    // `TableSource` is a private base, so the conversion has to be made here, inside the class.
    TableView* tableView = add(make<TableView>(static_cast<TableSource&>(*this), size));
    tableView->setPosition(kTableCorner);
    if (JiNeng::getJiNeng()->zhuangbeiTableView > kLastUpperRow) {
        tableView->setOffset({0, 0});
    }
}

Vec2 HeroScene::cellSize() const {
    return kRowSize;
}

void HeroScene::buildCell(TableCell& cell) {
    const EquipPart& part = kEquipParts[cell.index()];
    const int level = partLevel(part);
    addSprite(cell, "bg_heroscene_zhuangbei_kuang.png", {})->setAnchor({0, 0});
    const Sprite* frame = addSprite(cell, gradeOf(level).frame(), kFramePlace, 0, cell.index());
    // While this guide runs, rows whose part is not at level 1 are shaded.
    if (isFlagSet(keys::kIsThird) && level != 1) {
        cell.add(make<ColourLayer>(kBlack, kShadeOpacity))->setSize(kRowSize);
    }
    addSprite(cell, WitchEquip(part, level), kFramePlace);
    initWord(cell, part, *frame);
}

void HeroScene::cellHighlighted(TableCell& cell, Vec2 point) {
    if (isOnFrame(cell, point)) {
        // The offset keeps this tag apart from the frame's: row 2 has its frame under tag 2 and
        // its highlight under 1002.
        addSprite(cell, "heroscene_btn_pass.png", kFramePlace, 0, TAG_ROW_HIGHLIGHT + cell.index());
    }
}

void HeroScene::cellUnhighlighted(TableCell& cell) {
    cell.removeChild(TAG_ROW_HIGHLIGHT + cell.index());
}

void HeroScene::cellTouched(TableCell& cell, Vec2 point) {
    if (!isOnFrame(cell, point)) {
        return;
    }
    playEffect(sounds::kButton);
    // Comes before the dialog opens, so that `guideToUpgradeButton` no longer finds the flag of a
    // guide that has just ended.
    endHopelessGuide();
    const EquipPart& part = kEquipParts[cell.index()];
    if (heroLevelAllowsUpgrade(part)) {
        baySomething(part);
    } else {
        add(make<NoMoneyLayer>(CommFunc::getLocalString("equip_below_hero"), MSG_EQUIP_LOCKED),
            kMessageZ);
    }
}

void HeroScene::baySomething(const EquipPart& part) {
    // The dialog opens even for an upgrade that cannot be made now; only the guide's hand depends
    // on `canUpgrade`. The callback keeps `this`, so the dialog must not outlive the screen.
    add(make<EquipUpgradeLayer>(part, [this] { upgraded(); }));
    if (canUpgrade(part)) {
        guideToUpgradeButton();
    }
}

void HeroScene::upgraded() {
    if (isFlagSet(keys::kIsThird)) {
        // Stored before the screen is built anew, because `addGuides` reads the step then and
        // picks the second text by it.
        UserDefault::saveIntCf(keys::kIsThirdStep, 1);
    }
    if (isFlagSet(keys::kEquipGuide)) {
        heroHelpBack();
        UserDefault::saveBoolCf(keys::kEquipGuide, false);
        showWaitingBanners(*this);  // The guide stays on this screen.
    } else {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_HERO, false);
    }
}
