/*
 * Builds the five-row prize box and lets the row of the current streak day be pressed to collect
 * its prize. The constructor lays out the rows through addRow(), then registers that row and the
 * close picture as buttons. claim() pays through claimDailyPrize(), redraws the row as taken and
 * rebuilds the button list with the close button alone. The sprites are found again by tag, so
 * rows, chests and marks have to keep their tag bases plus the day.
 */
#include "Classes/world/EverydayPrize.h"

#include <fmt/core.h>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kBackdropOpacity = 178;
constexpr int kParticleZ = 119;
constexpr float kFirstRowBelowTop = 193.8F;
constexpr float kRowGap = 10;
constexpr float kRowPadding = 20;
constexpr float kDayScale = 0.55F;
constexpr float kDayRise = 15;
constexpr float kCoinsFromCentre = -70;
constexpr float kDiamondsFromCentre = 40;
/// Long enough to see the chest open.
constexpr float kSelfCloseSeconds = 0.7F;

constexpr const char* kPlainRow = "everyday_item_bg_normal.png";

struct RowLook {
    std::string background;
    std::string chest;
    std::string mark;
};

RowLook lookOf(PRIZE_STATE state) {
    switch (state) {
        case PRIZE_TAKEN: return {kPlainRow, "everyday_box_open.png", "everyday_ok.png"};
        case PRIZE_TODAY:
            return {"everyday_item_bg_click.png", "everyday_box_fill.png",
                    CommFunc::getLocalPngName("everyday_lingqu")};
        case PRIZE_LOCKED: break;
    }
    return {kPlainRow, "everyday_box_closed.png", "everyday_lock.png"};
}

// With the streak at 2, days 0 and 1 are taken, 2 is today's, and 3 and 4 are locked.
PRIZE_STATE stateOf(int day) {
    const int next = nextPrizeDay();
    if (day == next) {
        return PRIZE_TODAY;
    }
    return day < next ? PRIZE_TAKEN : PRIZE_LOCKED;
}

bool isNewPlayer() {
    return isFlagSet(keys::kFirstWinPending);
}

/// `iWitch` tells which element was pressed, by its tag.
void acknowledge(int iWitch) {
    playEffect(sounds::kButton);
    log("iWitch----------={}", iWitch);
}

}  // namespace

EverydayPrize::EverydayPrize() {
    loadSheets({kSheet});
    addBackdrop(kBackdropOpacity);
    const float top =
        addSprite(*this, CommFunc::getLocalPngName("everyday_bg"), windowCentre())->bounds().top();

    // Holds the last row's bounds after the loop; the close picture is placed by its left edge and
    // height.
    Rect row;
    // Rows take the tags 0 to 4 and the close picture has 5, so a sixth row would share its tag.
    for (int day = 0; day < kPrizeDays; ++day) {
        row = addRow(day, top - kFirstRowBelowTop)->bounds();
    }
    addSprite(*this, "btn_map_back1.png", {row.x - kRowPadding, top - row.height + kRowPadding}, 0,
              TAG_PRIZE_CLOSE)
        ->setVisible(!isNewPlayer());

    // Copied into the press action, since claiming moves nextPrizeDay() on.
    const int day = nextPrizeDay();
    buttons().add(*child<Sprite>(TAG_PRIZE_ROW + day), kPlainRow, [this, day] { claim(day); });
    armCloseButton();
}

Sprite* EverydayPrize::addRow(int day, float firstRowY) {
    const RowLook look = lookOf(stateOf(day));
    Sprite* row = addSprite(*this, look.background, {}, 0, TAG_PRIZE_ROW + day);
    row->setPosition(
        {width() / 2, firstRowY - static_cast<float>(day) * (row->height() + kRowGap)});

    auto* name = add(make<BitmapLabel>(CommFunc::getLocalString(fmt::format("login_day_{}", day)),
                                       "everyday_prize_day.fnt"));
    name->setScale(kDayScale);
    name->setPosition(row->position() + Vec2(0, kDayRise));

    const Rect area = row->bounds();
    // Chest and mark are children of the layer, not of the row, hence positions taken from the
    // row's bounds.
    Sprite* chest = addSprite(*this, look.chest, {}, 0, TAG_PRIZE_BOX + day);
    placeLeftEdge(*chest, {area.x + kRowPadding, row->y()});
    Sprite* mark = addSprite(*this, look.mark, {}, 0, TAG_PRIZE_MARK + day);
    placeLeftEdge(*mark, {area.right() - kRowPadding - mark->width(), row->y()});

    const DailyPrize& prize = prizes_.at(static_cast<std::size_t>(day));
    addAmount(prize.coins, "equip_jinbi.png", row->x() + kCoinsFromCentre, *row);
    addAmount(prize.diamonds, "img_shop_jinbi_diamond.png", row->x() + kDiamondsFromCentre, *row);
    return row;
}

void EverydayPrize::addAmount(int amount, const char* icon, float x, const Node& row) {
    Label* label = addLabel(*this, std::to_string(amount), {27, colours::kGold});
    label->setAnchor({0, 0});
    label->setPosition({x, row.bounds().y + label->height() / 2});
    // The icon follows the number, whose width depends on its digits.
    addSprite(*this, icon, label->position() + Vec2(label->width(), 3))->setAnchor({0, 0});
}

void EverydayPrize::showState(int day, PRIZE_STATE state) {
    const RowLook look = lookOf(state);
    child<Sprite>(TAG_PRIZE_ROW + day)->setFrame(look.background);
    child<Sprite>(TAG_PRIZE_BOX + day)->setFrame(look.chest);
    child<Sprite>(TAG_PRIZE_MARK + day)->setFrame(look.mark);
}

void EverydayPrize::armCloseButton() {
    buttons().add(*child<Sprite>(TAG_PRIZE_CLOSE), "btn_map_back2.png", [this] {
        acknowledge(TAG_PRIZE_CLOSE);
        remove();
    });
}

void EverydayPrize::claim(int day) {
    acknowledge(TAG_PRIZE_ROW + day);
    claimDailyPrize(prizes_.at(static_cast<std::size_t>(day)));
    // The state is passed outright, as the streak stops at 4 and stateOf() would still call that
    // day today's after its claim.
    showState(day, PRIZE_TAKEN);
    addParticles(*this, "lizi_box.plist", child(TAG_PRIZE_BOX + day)->position(), kParticleZ)
        ->removeWhenFinished();

    // The row is a button no longer, which is what stops a second claim.
    buttons() = {};
    // Emptying the list dropped the close button too.
    armCloseButton();
    // A new player sees no close button, so the box goes away by itself.
    if (isNewPlayer()) {
        run(sequence(delay(kSelfCloseSeconds), call([this] { firstFN(); })));
    }
}
