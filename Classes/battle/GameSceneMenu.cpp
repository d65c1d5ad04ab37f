/// The battle's buttons: the drawer and its items, the pause, and those of its dialogs.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/dialogs/GameDaojuUpLayer.h"
#include "Classes/battle/dialogs/PauseLayer.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/Wallet.h"

using namespace engine;

namespace {

struct ItemUse {
    // `useItem` also takes SNAME_NONE as the sign to deal the board anew instead of removing a
    // kind.
    ELE_NAME removes;  ///< SNAME_NONE for the item that deals a new board
    ACHIEVE_ID achievement;
};
/// By ITEM_TYPE.
constexpr std::array<ItemUse, kItemCount> kItemUses = {{{SNAME_ELE_DUN, ACHIEVE_SHIELD_ITEMS},
                                                        {SNAME_ELE_XUE, ACHIEVE_BLOOD_ITEMS},
                                                        {SNAME_ELE_LAN, ACHIEVE_MANA_ITEMS},
                                                        {SNAME_ELE_JIAN, ACHIEVE_SWORD_ITEMS},
                                                        {SNAME_NONE, ACHIEVE_REFRESH_ITEMS}}};

}  // namespace

// The text box, the recovery buttons and the pause are heard in any state. Other buttons count
// only while the battle waits for a move, and are otherwise dropped without a sound.
void GameScene::doMenu(int tag) {
    if (tag == TAG_HELP_TEXTBOX) {
        tutorial().textBoxPressed();
    } else if (tag == TAG_RECOVER_GIVEUP) {
        playEffect(sounds::kButton);
        beginFight();
    } else if (tag == TAG_RECOVER_OK) {
        // No sound here: `buyRecovery` plays one for either result.
        buyRecovery();
    } else if (tag == TAG_PAUSE_BTN || isWaiting()) {
        pressHudButton(tag);
    }
}

// The tutorial's rule has three effects: `Ignore` is silent, `Act` sounds and acts, and anything
// else only sounds.
void GameScene::pressHudButton(int tag) {
    using Rule = BattleTutorial::ButtonRule;
    const Rule rule = tutorial().buttonRule(tag);
    if (rule != Rule::Ignore) {
        playEffect(sounds::kButton);
    }
    if (rule != Rule::Act) {
        return;
    }
    if (tag == TAG_PAUSE_BTN) {
        openPause();
    } else if (tag == TAG_ITEM_DRAWER) {
        drawer_->toggle();
    } else {
        // The item tags must follow one another in the order of ITEM_TYPE: TAG_ITEM_DUN + 4 gives
        // the fifth row of `kItemUses`, the new board.
        pressItem(static_cast<ITEM_TYPE>(tag - TAG_ITEM_DUN));
    }
    tutorial().buttonUsed();
}

void GameScene::pressItem(ITEM_TYPE item) {
    if (wallet::stock(item, ItemDrawer::kUnstoredStock) > 0) {
        useItem(item);
    } else if (tutorial().isRunning()) {
        // A tutorial offers no coins, and the drawer is not told to close.
        return;
    } else {
        enterState(STATE_GAME_Dialog);
        offerFreeCoins([this] {
            // Play resumes only if the dialog's state still holds, so that an outcome decided
            // meanwhile is not overwritten.
            if (iGameState == STATE_GAME_Dialog) {
                setPlaying();
            }
        });
    }
    drawer_->closeAfterMove();
}

void GameScene::useItem(ITEM_TYPE item) {
    // `at` throws for an item outside the table.
    const ItemUse& use = kItemUses.at(item);
    const bool refreshes = use.removes == SNAME_NONE;
    if (refreshes) {
        initEle();
        hurtUpdata();
    }
    // An item that finds no tile costs neither stock nor a round, but counts as used.
    if (refreshes || witchEleDis(use.removes)) {
        wallet::useItem(item, ItemDrawer::kUnstoredStock);
        drawer_->showStocks();
    }
    ++fight_.itemsUsed[item];
    achievements::add(use.achievement, 1, this);
}

// Marks all tiles of the kind and lets `MagicHit` run before they are removed, the order that
// `releaseLink` keeps too. The result tells `useItem` whether to charge for the item.
bool GameScene::witchEleDis(ELE_NAME kind) {
    for (const auto& tile : eleArray) {
        if (tile->eleName == kind) {
            tile->markForRemoval();
        }
    }
    MagicHit();
    return SomeEleDis(kind);
}

void GameScene::offerFreeCoins(std::function<void()> onBack) {
    add(make<GameDaojuUpLayer>(std::move(onBack)), depth::kTopmost);
}

void GameScene::onBackKey() {
    openPause();
}

// Serves both the pause button and the back key, so the refusals stand here and not with the
// callers.
void GameScene::openPause() {
    if (bPause || isDecided() || iGameState == STATE_GAME_Dialog || tutorial().isRunning()) {
        return;
    }
    // Keeps a second pause layer from opening. Only the layer's second callback clears it; the
    // first leaves the fight.
    bPause = true;
    onTouchCancelled({});  // the back key may come with a finger still on the board
    add(make<PauseLayer>([this] { back(); }, [this] { bPause = false; }), depth::kPause);
}
