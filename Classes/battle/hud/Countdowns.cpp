#include "Classes/battle/hud/Countdowns.h"

#include <algorithm>

#include "Classes/battle/BattleIds.h"
#include "Classes/battle/hud/Digits.h"

using namespace engine;

namespace {

constexpr std::array kIcons = {"img_round_hit.png", "img_round_magic.png", "img_round_curse.png"};
constexpr Vec2 kFirstIcon{40, 850};
constexpr float kRowPitch = 30;
constexpr float kLabelScale = 0.4f;
/// The width of the bubble on the icon that the count is centred on. A longer count shrinks to it,
/// so that it never runs past the window's edge.
constexpr float kCountRoom = 19;

}  // namespace

Countdowns::Countdowns(Node& battle, float left, const MonsterStats& monster) : monster_(monster) {
    const auto iconPlace = [left](int row) { return kFirstIcon + Vec2{left, -kRowPitch * row}; };
    // All icons come before all labels, so that each kind is drawn in one call.
    for (int row = 0; row < std::ssize(kIcons); ++row) {
        addSprite(battle, kIcons[row], iconPlace(row), depth::kHud);
    }
    for (int row = 0; row < std::ssize(labels_); ++row) {
        labels_[row] = &digits::kLevel.add(battle, "", iconPlace(row) - kIconFromLabel, kLabelScale,
                                           depth::kHud);
        labels_[row]->setAnchor({0.5f, 0.5f});
        labels_[row]->setTag(TAG_ROUND_HIT + row);
    }
    reload();
}

void Countdowns::reload() {
    ROUND_HIT = monster_.iRoundHit;
    ROUND_MAGIC = monster_.iRountMagic;
    ROUND_CURSE = monster_.iRoundLock;
    show();
}

void Countdowns::passRound() {
    --ROUND_HIT;
    --ROUND_MAGIC;
    --ROUND_CURSE;
    show();
}

bool Countdowns::take(int& countdown, int period) {
    if (countdown != 0) {
        return false;
    }
    countdown = period;
    show();
    return true;
}

void Countdowns::show() {
    const std::array values = {ROUND_HIT, ROUND_MAGIC, ROUND_CURSE};
    for (std::size_t row = 0; row < values.size(); ++row) {
        if (values[row] >= 0) {
            StripLabel& label = *labels_[row];
            label.setText(std::to_string(values[row]));
            label.setScale(std::min(kLabelScale, kCountRoom / label.width()));
        }
    }
}
