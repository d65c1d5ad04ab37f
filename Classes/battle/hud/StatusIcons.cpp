/*
 * Keeps the status icons of both fighters as tagged children of the battle node. The hero's
 * conditions share four slots in statusSlots, which show fills and frees and shown reads back. The
 * monster's stun has a fixed place and its own tags, so it takes no slot and never appears among
 * the hero's conditions. Whether an icon exists is asked of the battle node by tag, so that node
 * and the slots must change together.
 */
#include "Classes/battle/hud/StatusIcons.h"

#include <algorithm>

#include "Classes/comm/FrameEffect.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr Status kWeakness{TAG_HERO_XURUO, "element_magic_xuruo1.png",
                           "game_hero_zhuangtai_shuoming_xuruo"};

/// The count is a child of its icon, and so is measured in the unscaled picture.
struct IconLook {
    // Scales the whole icon, including the count on it. A magic's count of size 70 ends up at 21,
    // the weakness's 55 at 22, so both look about equally large.
    float scale;
    float countSize;
    Vec2 countPlace;
};
constexpr IconLook kMagicLook{0.3f, 70, {100, 40}};
constexpr IconLook kWeaknessLook{0.4f, 55, {80, 30}};

constexpr Vec2 kFirstSlot{25, 780};
constexpr float kSlotPitch = 40;
constexpr int kCountTag = 0;
constexpr FrameEffect kDizzyStars{"anim_boss_dizzy_%d.png", 0, 5, 2.0f / 15};

/// The weakness, or the magic whose icon has the tag.
Status statusOf(int tag) {
    if (tag == TAG_HERO_XURUO) {
        return kWeakness;
    }
    const StatusIcon& icon = activeMagic(tag - TAG_SKILL_ICON).icon;
    return {tag, icon.picture, icon.textKey};
}

void addIcon(Node& battle, int tag, const char* picture, Vec2 at, const IconLook& look) {
    Sprite* icon = addSprite(battle, picture, at, depth::kStatus, tag);
    icon->setScale(look.scale);
    addSprite(*icon, "status_count.png", look.countPlace)
        ->setScale(look.countSize / kMagicLook.countSize);
    // Starts empty; showCount finds it by kCountTag and fills it in, so it has to be called after
    // addIcon.
    addLabel(*icon, "", {look.countSize}, look.countPlace, depth::kStatus, kCountTag);
}

void showCount(const Node& icon, int rounds) {
    icon.child<Label>(kCountTag)->setText(std::to_string(rounds));
}

}  // namespace

void StatusIcons::prepareGlyphs() {
    for (const IconLook& look : {kMagicLook, kWeaknessLook}) {
        prepareNumbers({look.countSize});
    }
}

void StatusIcons::show(int tag, int rounds) {
    if (rounds <= 0) {
        battle_.removeChild(tag);
        // Only this slot becomes free. The other icons keep their places, and the next new
        // condition fills the leftmost gap.
        std::ranges::replace(statusSlots, tag, kFree);
        return;
    }
    if (!battle_.child(tag)) {
        const auto slot = std::ranges::find(statusSlots, kFree);
        // With every slot taken, the condition gets no icon and is missing from shown as well.
        if (slot == statusSlots.end()) {
            return;
        }
        *slot = tag;
        // The third slot, at index 2, lies at x = 25 + 2 * 40 = 105.
        const Vec2 at = kFirstSlot + Vec2{kSlotPitch * (slot - statusSlots.begin()), 0};
        addIcon(battle_, tag, statusOf(tag).picture, at,
                tag == TAG_HERO_XURUO ? kWeaknessLook : kMagicLook);
    }
    showCount(*battle_.child(tag), rounds);
}

void StatusIcons::addStun(int rounds, Vec2 monster, int starsZ) {
    // The icon's presence stands for the stars too, since both are added here and removed together
    // in showStun.
    if (!battle_.child(TAG_BOSS_DIZZY)) {
        addIcon(battle_, TAG_BOSS_DIZZY, kStunPicture, {windowSize().x - 100, kFirstSlot.y},
                kMagicLook);
        kDizzyStars.loop(battle_, monster + Vec2{0, 70}, starsZ, TAG_BOSS_DIZZY_ANIM);
    }
    showStun(rounds);
}

void StatusIcons::showStun(int rounds) {
    if (rounds <= 0) {
        battle_.removeChild(TAG_BOSS_DIZZY);
        // Without a stun icon a positive count changes nothing; only addStun creates the marks.
        battle_.removeChild(TAG_BOSS_DIZZY_ANIM);
    } else if (const Node* icon = battle_.child(TAG_BOSS_DIZZY)) {
        showCount(*icon, rounds);
    }
}

std::vector<Status> StatusIcons::shown() const {
    std::vector<Status> statuses;
    for (const int tag : statusSlots) {
        if (tag != kFree) {
            statuses.push_back(statusOf(tag));
        }
    }
    return statuses;
}
