/*
 * Works the magic trees through taps and drags. Each action first brings up the right tree, then
 * makes its gesture and waits until the saved level or slot shows the result, so the next step
 * starts from a finished one. Both the free spending of coins and the guides use the same upgrade
 * and drag helpers.
 */
#include "tools/bot/MagicScreen.h"

#include <algorithm>

#include "Classes/comm/Experience.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/RadioButton.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/JiNengUpLayer.h"
#include "Classes/hero/MagicGuide.h"
#include "Classes/hero/MagicScene.h"
#include "Classes/hero/MagicTreeLayer.h"
#include "Classes/hero/MagicTreeLayout.h"
#include "tools/bot/Travel.h"

using namespace engine;

namespace bot {
namespace {

// Taps the radio button only when the wanted tree is not shown: child 0 for the active tree, child
// 1 for the passive.
MagicTreeLayer& showTree(Player& player, MAGIC_KIND kind) {
    goTo(player, SCENE_MAGIC);
    const bool active = kind == ZHUDONG_SCENE;
    const int tag = active ? MagicScene::kActiveTreeTag : MagicScene::kPassiveTreeTag;
    if (!player.sees<MagicTreeLayer>(tag)) {
        player.tap(*player.find<RadioButton>().child(RadioButton::kMenuTag)->child(active ? 0 : 1));
    }
    return player.find<MagicTreeLayer>(tag);
}

int slotted(keys::IntKey slotKey) {
    return UserDefault::getIntCfgByKey(slotKey, SLOT_EMPTY);
}

void dragToSlot(Player& player, int magic, int slot) {
    const Vec2 from = showTree(player, ZHUDONG_SCENE).positionOf(magic);
    player.drag(std::array{from, magicTree::slotCentre(slot, windowSize())});
    player.waitUntil("the slot to fill", [=] { return slotted(keys::kActiveSlot[slot]) == magic; });
}

// Level 0 means not learned, and the hero level needed is read from the row for level 1.
bool hasMagicToLearn(MAGIC_KIND kind) {
    const MagicTable table(kind);
    for (int magic = 0; magic < magicCount(kind); ++magic) {
        if (magicLevel(kind, magic) == 0 &&
            table.row(magic, 1).value_or(MagicRow{}).heroLevel <= heroLevel()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void learnMagics(Player& player) {
    for (const MAGIC_KIND kind : {ZHUDONG_SCENE, BEIDONG_SCENE}) {
        if (hasMagicToLearn(kind)) {
            goTo(player, SCENE_MAP);  // A tree learns as it is built.
            showTree(player, kind);
        }
    }
}

void upgradeMagic(Player& player, MAGIC_KIND kind, int magic) {
    constexpr int kBuyTag = 0;
    // The purchase is known by the level rising above this one, not by the tap having landed.
    const int level = magicLevel(kind, magic);
    player.tap(showTree(player, kind).positionOf(magic));
    player.tap(*player.find<JiNengUpLayer>().child(kBuyTag));
    player.waitUntil("the upgrade", [=] { return magicLevel(kind, magic) > level; });
    player.settle();
}

void fillSlots(Player& player, std::span<const int> magics) {
    // Spare is a slot whose content is not among the wanted magics, be it empty or filled with
    // another magic.
    const auto isSpare = [magics](keys::IntKey slotKey) {
        return std::ranges::count(magics, slotted(slotKey)) == 0;
    };
    for (const int magic : magics) {
        // Magics already in a slot stay where they are. With 3, 7 and nothing in the slots and 7
        // and 5 wanted, 7 is left alone and 5 replaces 3.
        if (std::ranges::count(keys::kActiveSlot, magic, slotted) == 0) {
            // A spare slot is certain only while there are no more magics than slots; otherwise
            // the search would return the end and the index would lie past the last slot.
            const auto spare = std::ranges::find_if(keys::kActiveSlot, isSpare);
            dragToSlot(player, magic, static_cast<int>(spare - keys::kActiveSlot.begin()));
        }
    }
}

void followMagicGuide(Player& player) {
    using namespace magicGuide;
    // The guide's steps go in this order, into slots named by the guide rather than into the first
    // spare one.
    if (isMagicGuideRunning()) {
        upgradeMagic(player, ZHUDONG_SCENE, kUpgradedMagic);
        dragToSlot(player, kUpgradedMagic, kSecondSlot);
        dragToSlot(player, kOtherMagic, kThirdSlot);
        showTree(player, BEIDONG_SCENE);
        player.tap(player.find(TAG_HELP_TEXTBOX));
    } else if (isBerserkGuideRunning()) {
        dragToSlot(player, HERO_ZHUDONG_KUANGNU, kSecondSlot);
    } else {
        player.giveUp("the magic screen has dropped its guide");
    }
    goTo(player, SCENE_MAP);
}

}  // namespace bot
