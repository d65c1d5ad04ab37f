/*
 * Builds the upgrade dialog once, from the level and the next row read at construction, and
 * carries out the purchase. The order of building matters: the columns hang from `btnUpgrade` and
 * `spEquipFrame`, so the buttons come before `initSp`, which adds the frame before either column.
 * `buy` pays, stores the new level and only then tells the owner, while `close` may refuse to go
 * as long as the guide is waiting for an upgrade.
 */
#include "Classes/hero/EquipUpgradeLayer.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/HeroWidgets.h"

using namespace engine;

namespace {

constexpr Colour kPale{235, 229, 209};
constexpr Colour kShortOfMoney{230, 0, 18};
constexpr float kLineGap = 5;
/// The value of `zhuangbeiTableView` that reopens the table at its end.
constexpr int kTableEnd = 5;

/// Each counts the parts that have reached its level.
constexpr std::pair<int, ACHIEVE_ID> kLevelAchievements[] = {{10, ACHIEVE_EQUIP_LEVEL_10},
                                                             {20, ACHIEVE_EQUIP_LEVEL_20},
                                                             {30, ACHIEVE_EQUIP_LEVEL_30},
                                                             {40, ACHIEVE_EQUIP_LEVEL_40}};

/// Has the rebuilt table show the part again. The body armour, in the middle, shows either way.
void rememberTablePlace(EQUIP_TYPE part) {
    if (part != EQUIP_KUIJIA) {
        // These two are the last rows of `kEquipParts`. For the shoes and the head the table opens
        // at 0, and for the body armour the stored place is left as it was.
        const bool isLowRow = part == EQUIP_JIEZHI || part == EQUIP_WUQI;
        JiNeng::getJiNeng()->zhuangbeiTableView = isLowRow ? kTableEnd : 0;
    }
}

}  // namespace

// `part_` is a reference, so the part must outlive the dialog, as the entries of `kEquipParts` do.
EquipUpgradeLayer::EquipUpgradeLayer(const EquipPart& part, std::function<void()> onUpgraded)
    : part_(part),
      onUpgraded_(std::move(onUpgraded)),
      level_(partLevel(part)),
      next_(nextRow(part)),
      bEnabled(canUpgrade(part)) {
    addBackdrop();
    addButtons(addSprite(*this, kUpgradePanelFrame, windowCentre())->bounds());
    initSp();
}

void EquipUpgradeLayer::addButtons(const Rect& panel) {
    btnUpgrade = addSprite(*this, bEnabled ? kButtonFrame : kLockedButtonFrame,
                           {panel.centre().x, panel.y}, 0, 0);
    addLabel(*this, CommFunc::getLocalString("btn_qianghua"), {30, kPale, kDefaultFont},
             btnUpgrade->position());
    // A locked button is only a picture with a caption: with no handler added, `buy` cannot be
    // reached from it.
    if (bEnabled) {
        buttons().add(*btnUpgrade, kButtonPressedFrame, [this] { buy(); });
    }

    Sprite* btnClose = addSprite(*this, "btn_map_back1.png", {}, 0, 1);
    btnClose->setPosition({panel.x + btnClose->width() / 3, panel.top() - btnClose->height() / 4});
    buttons().add(*btnClose, "btn_map_back2.png", [this] { close(); });
}

void EquipUpgradeLayer::initSp() {
    const EquipGrade& grade = gradeOf(level_);
    spEquipFrame = addSprite(*this, grade.frame(), {});
    spEquipFrame->setPosition({spEquipFrame->width(), height() / 2 + spEquipFrame->height() / 4});
    const Rect frame = spEquipFrame->bounds();
    addSprite(*this, WitchEquip(part_, level_), frame.centre());
    Label* name =
        addLabel(*this, partName(part_, level_), {27, grade.isCommon() ? kWhite : grade.colour});
    name->setBox({180, 80});
    name->setAnchor({0.5f, 0.72f});
    name->setPosition({frame.centre().x, frame.y - name->height() / 2});

    const Vec2 corner{btnUpgrade->bounds().x, frame.top()};
    const EquipRow current = readEquipRow(part_.type, level_).value_or(EquipRow{});
    // At the end of the table there is no next row, and a default one stands in so that the column
    // and the cost row can still be laid out.
    const EquipRow next = next_.value_or(EquipRow{});
    addSeparator(*this, corner, 2);
    const Rect lastLine = addColumn("magic_current", corner, level_, current, kPale);
    addSeparator(*this, lastLine.origin(), 2);
    addColumn("magic_strengthened", {width() * 3 / 4 - 50, corner.y}, level_ + 1, next, kWhite);
    // Placed from the left column's third line, which is reported even when fewer stats show, so
    // the price stays put from grade to grade.
    addCostRow(*this, next.price, lastLine.origin() - Vec2{0, 2 * lastLine.height}, kShortOfMoney);

    Sprite* arrow = addSprite(*this, "equip_jiantou.png", {});
    arrow->setPosition(windowCentre() + arrow->size() * Vec2{1.5f, 0.5f});
    swing(*arrow);
}

Rect EquipUpgradeLayer::addColumn(const char* titleKey, Vec2 corner, int level,
                                  const EquipRow& bonuses, Colour commonColour) {
    constexpr float kSeparatorRoom = 16;
    const EquipGrade& grade = gradeOf(level);
    // Only the common grade takes the caller's colour. From level 9 to 10 the left column is pale
    // and the right one has the blue of grade 1.
    const TextStyle style{25, grade.isCommon() ? commonColour : grade.colour};
    addCornerLabel(*this, CommFunc::getLocalString(titleKey), {27, kPale, kDefaultFont}, corner);
    Label* levelLabel = addCornerLabel(*this, grade.levelText("equip_lv_", level), style, corner);
    const float lineHeight = levelLabel->height();
    // The label has to exist before it can be placed, since its own height sets how far it drops
    // below the separator.
    levelLabel->setY(corner.y - kSeparatorRoom - lineHeight);

    const std::string armourFormat = CommFunc::getLocalString("equip_hujia");
    const auto lineCorner = [&](int line) {
        return Vec2{corner.x,
                    spEquipFrame->y() - 15 - static_cast<float>(line) * (lineHeight + kLineGap)};
    };
    // The columns may differ in length: at level 39 the current one shows two stats and the one
    // for level 40 shows three.
    for (int line = 0; line < grade.statsShown; ++line) {
        addCornerLabel(*this, statText(part_.stats[line], bonuses, armourFormat), style,
                       lineCorner(line));
    }
    return Rect::at(lineCorner(kStatsPerPart - 1), levelLabel->size());
}

void EquipUpgradeLayer::buy() {
    // Declared first so that it lasts until `buy` returns, spanning the payment, the new level and
    // the achievements.
    const UserDefault::Transaction oneSave;
    // The row is tested before its price is read, and a failed payment leaves before the level is
    // touched.
    if (!next_ || !wallet::pay(next_->price)) {
        return;
    }
    playEffect(sounds::kEquipUpgraded);
    rememberTablePlace(part_.type);
    UserDefault::saveIntCf(keys::kEquipLevel[part_.type], level_ + 1);
    for (const auto& [level, achievement] : kLevelAchievements) {
        // The hero screen is built anew after an upgrade, and the banner waits for that.
        if (level == level_ + 1 && achievements::add(achievement, 1, nullptr)) {
            announceOnNextScreen(achievement);
        }
    }
    remove();
    // Called after the level is stored, so a screen that is rebuilt here reads the new one.
    onUpgraded_();
}

void EquipUpgradeLayer::close() {
    // The dialog stays open only when the guide's flag is set, the button was live from the start,
    // and the upgrade can still be made now. `bEnabled` dates from construction, hence the fresh
    // `canUpgrade`.
    playEffect(sounds::kButton);
    // The guide insists on an upgrade, but only on one that can be made.
    if (!isFlagSet(keys::kEquipGuide) || !bEnabled || !canUpgrade(part_)) {
        remove();
    }
}
