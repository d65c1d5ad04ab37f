/*
 * Draws the panels, bars and values of both fighters, and the numbers that rise when a value
 * changes. The table kLooks describes each bar, and addBars walks it once to build the widgets and
 * file them by index. Afterwards show and runTo address a bar by its tag, which indexOf turns into
 * that index. Both set the text at once and differ only in whether the bar jumps or glides. The
 * rising numbers are not kept anywhere: each removes itself when its actions end.
 */
#include "Classes/battle/hud/StatBars.h"

#include "Classes/battle/hud/Digits.h"

using namespace engine;

namespace {

struct BarColour {
    const char* empty;
    const char* full;
    // Used for increases only; losses take their digits from floatNumber, whatever the bar.
    DigitStrip gains;
};
constexpr BarColour kYellow{"pro_yellow_null.png", "pro_yellow_full.png", digits::kYellow};
// Gains on the blood bar are green, since red digits stand for losses.
constexpr BarColour kRed{"pro_red_null.png", "pro_red_full.png", digits::kGreen};
constexpr BarColour kBlue{"pro_blue_null.png", "pro_blue_full.png", digits::kBlue};

struct BarLook {
    BarColour colour;
    bool mirrored;  ///< the monster's bars grow from right to left
    /// How far it starts outward of the bar above it; 0 for the first bar of a panel.
    float outdent;
    int labelTag;
    float labelSize;
    Vec2 labelOffset;  ///< from the middle of the bar's inner end
    float numberOffset;
    float numberScale;
};

/// In the order of StatBars::kAll.
constexpr std::array<BarLook, StatBars::kAll.size()> kLooks = {{
    {kYellow, false, 0, TAG_LABEL_HERO_HUJIA, 13.5f, {16, 3}, 10, 0.8f},
    {kRed, false, 3, TAG_LABEL_HERO_BLOOD, 13.5f, {6, 2}, 0, 0.75f},
    {kBlue, false, 7, TAG_LABEL_HERO_MAGIC, 13.5f, {0, 2}, -10, 0.8f},
    {kYellow, true, 0, TAG_LABEL_BOSS_HUJIA, 13.5f, {18, 3}, -60, 0.8f},
    {kRed, true, 3, TAG_LABEL_BOSS_BLOOD, 13, {5, 2}, -60, 0.8f},
}};

constexpr float kPanelOverhang = 10;
constexpr float kLevelScale = 0.8f;
constexpr float kRunSeconds = 1;
constexpr float kRiseSeconds = 0.7f;
constexpr Vec2 kRise{0, 80};

}  // namespace

void StatBars::prepareGlyphs() {
    for (const BarLook& look : kLooks) {
        prepareNumbers({look.labelSize});
    }
}

namespace {

// Works only while the tags in kAll are consecutive numbers in the same order as the list.
std::size_t indexOf(STAT_BAR bar) {
    return bar - StatBars::kAll.front();
}

}  // namespace

StatBars::StatBars(Node& battle, int heroLevel, int monsterLevel) : battle_(battle) {
    const float right = windowSize().x;
    Sprite* hero = addSprite(battle, "level_bg_hero.png", {}, depth::kPanels);
    Sprite* monster = addSprite(battle, "level_bg_boss.png", {}, depth::kPanels);
    // The panel's centre lies two thirds of its height below the stage floor. With a height of 90
    // that is 60 below, which puts lowerEdge_ 105 below the floor.
    const float y = kStageFloor - 2 * (hero->height() / 3);
    // Each panel sticks out 10 beyond its side of the window.
    hero->setPosition({hero->width() / 2 - kPanelOverhang, y});
    monster->setPosition({right - monster->width() / 2 + kPanelOverhang, y});
    lowerEdge_ = y - hero->height() / 2;

    addSprite(battle, "img_game_lv.png", {30, y + 30}, depth::kPanels);
    addSprite(battle, "img_game_lv.png", {right - 30, y + 30}, depth::kPanels);
    digits::kLevel.addCentred(battle, heroLevel, {40, y - 10}, kLevelScale, depth::kPanels);
    // A negative monster level is shown as 0.
    digits::kLevel.addCentred(battle, std::max(monsterLevel, 0), {right - 40, y - 10}, kLevelScale,
                              depth::kPanels);
    addBars({hero->width() / 4, y - 5}, {right - monster->width() / 4, y - 5});
}

void StatBars::addBars(Vec2 heroArmourCorner, Vec2 monsterArmourCorner) {
    // Carried from one bar to the next, so the bars of a panel must follow each other in kAll,
    // armour first.
    Vec2 corner{};
    for (const STAT_BAR tag : kAll) {
        const BarLook& look = kLooks[indexOf(tag)];
        const float inward = look.mirrored ? -1 : 1;
        Sprite* trough = addSprite(battle_, look.colour.empty, {}, depth::kBars);
        ProgressBar* bar = battle_.add(make<ProgressBar>(look.colour.full), depth::kBars, tag);
        if (look.outdent == 0) {
            corner = look.mirrored ? monsterArmourCorner : heroArmourCorner;
        } else {
            // Moves one trough down and outward. The hero's blood bar starts 3 left of the armour
            // bar and the mana bar another 7 left; for the monster the sign turns, so its blood
            // bar starts 3 to the right.
            corner -= Vec2{inward * look.outdent, trough->height()};
        }
        for (Node* part : std::initializer_list<Node*>{trough, bar}) {
            part->setAnchor({0, 0});
            part->setPosition(corner);
            part->setMirrored(look.mirrored);
        }
        const Vec2 offset = Vec2{trough->width(), trough->height() / 2} + look.labelOffset;
        Label* value =
            addLabel(battle_, "", {look.labelSize, colours::kAmber},
                     corner + Vec2{inward * offset.x, offset.y}, depth::kPanels, look.labelTag);
        // The text is anchored at the end next to its bar, so longer numbers grow toward the
        // middle of the window.
        value->setAnchor({look.mirrored ? 1 : 0, 0.5f});
        bars_[indexOf(tag)] = bar;
        values_[indexOf(tag)] = value;
    }
}

void StatBars::show(STAT_BAR bar, Gauge gauge) {
    // Ends a run started by runTo, which would otherwise go on moving the bar away from the new
    // value.
    bars_[indexOf(bar)]->stopActions();
    bars_[indexOf(bar)]->setPercent(100 * gauge.fraction());
    values_[indexOf(bar)]->setText(std::to_string(gauge.value));
}

void StatBars::runTo(STAT_BAR bar, Gauge gauge) {
    bars_[indexOf(bar)]->stopActions();
    bars_[indexOf(bar)]->run(progressTo(kRunSeconds, 100 * gauge.fraction()));
    values_[indexOf(bar)]->setText(std::to_string(gauge.value));
}

void StatBars::floatNumber(STAT_BAR bar, int change, bool critical, Vec2 at) {
    // Spent mana returns here before anything is created; gained mana still shows its number.
    if (change == 0 || (change < 0 && bar == TAG_BAR_HERO_MAGIC)) {
        return;
    }
    const BarLook& look = kLooks[indexOf(bar)];
    const DigitStrip& losses = critical ? digits::kCritical : digits::kRed;
    // The sign is put in front by hand, so the digits come from the absolute value: a change of
    // -25 becomes the minus glyph followed by 25.
    const std::string text =
        (change > 0 ? digits::kPlus : digits::kMinus) + std::to_string(std::abs(change));
    Node& number =
        (change > 0 ? look.colour.gains : losses)
            .add(battle_, text, at + Vec2{look.numberOffset, 0}, look.numberScale, depth::kPanels);
    // Replaces the scale from the table. The rise takes 0.7 seconds and the shrinking from 1.4 to
    // 1.1 a full second, so the number rests at the top for 0.3 seconds before it goes. A critical
    // gain keeps its bar's colour but moves the same way.
    if (critical) {
        number.setScale(1.4f);
        number.run(sequence(together(moveBy(kRiseSeconds, kRise), scaleTo(1, 1.1f)), removeSelf()));
    } else {
        number.run(sequence(moveBy(kRiseSeconds, kRise), removeSelf()));
    }
}
