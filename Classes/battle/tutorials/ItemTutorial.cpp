/// Teaches the drawer and two of its items, from the moment the hero is first hurt.

#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

namespace {

enum Step { kUnhurt, kDrawer, kBloodItem, kHealing, kSwordItem, kStriking, kFarewell };

constexpr float kHealingSeconds = 1.5f;
constexpr float kStrikingSeconds = 2;
constexpr int kExperienceReward = 20;

class ItemTutorial final : public GuidedTutorial {
public:
    explicit ItemTutorial(GameScene& battle) : GuidedTutorial(battle, keys::kLevelThreeHelp) {}

    TouchRule touchBegan(int /*cell*/, Vec2 /*point*/) override {
        return iHelpIndexThree == kUnhurt ? TouchRule::Ordinary : TouchRule::Refuse;
    }

    ButtonRule buttonRule(int tag) const override {
        const auto only = [tag](int taught) {
            return tag == taught ? ButtonRule::Act : ButtonRule::ClickOnly;
        };
        switch (iHelpIndexThree) {
            case kDrawer: return only(TAG_ITEM_DRAWER);
            case kBloodItem: return only(TAG_ITEM_XUE);
            case kSwordItem: return only(TAG_ITEM_JIAN);
            case kHealing:
            case kStriking: return ButtonRule::Act;
            default: return ButtonRule::Ignore;
        }
    }

    void heroHurt() override {
        if (iHelpIndexThree == kUnhurt) {
            helpThreeInit();
        }
    }

    void buttonUsed() override {
        if (iHelpIndexThree == kDrawer) {
            askForItem(kBloodItem, "three_help_2", ITEM_XUE);
        } else if (iHelpIndexThree == kBloodItem) {
            battle().drawer().btnOpen();  // for the next item
            watch(kHealing, kHealingSeconds);
        } else if (iHelpIndexThree == kSwordItem) {
            watch(kStriking, kStrikingSeconds);
        }
    }

    void textBoxPressed() override {
        if (iHelpIndexThree == kFarewell) {
            const UserDefault::Transaction oneSave;
            finish();
            grantExperience(kExperienceReward);
        }
    }

private:
    void start() override {}

    void helpThreeInit() {
        const Rect drawer = battle().drawer().closedPlace();
        askFor(kDrawer, "three_help_1", drawer);
        addSprite(battle(), "game_btn_xue1.png", {windowCentre().x, battle().hero().position().y},
                  depth::kFlights)
            ->run(sequence(delay(0.5f), moveTo(0.5f, drawer.centre()), removeSelf()));
    }

    void helpThreeChange() {
        if (iHelpIndexThree == kHealing) {
            askForItem(kSwordItem, "three_help_3", ITEM_JIAN);
        } else {
            iHelpIndexThree = kFarewell;
            show({.textKey = "three_help_6", .asksForTap = true});
        }
    }

    /// Dims the board alone, and points at a button.
    void askFor(Step step, const char* textKey, const Rect& button) {
        iHelpIndexThree = step;
        Node* stage = show({.textKey = textKey}).addHole(make<Node>());
        stage->setPosition({0, battle().child(TAG_MAGIC_BTN_COVER)->height()});
        stage->setSize(windowSize());
        guide::pointAt(battle(), button.centre() + Vec2{button.width / 4, 0});
    }

    void askForItem(Step step, const char* textKey, ITEM_TYPE item) {
        battle().drawer().btnOpen();
        askFor(step, textKey, battle().drawer().openPlace(item));
    }

    /// Lets the player watch what the item does.
    void watch(Step step, float seconds) {
        iHelpIndexThree = step;
        hideLesson();
        after(seconds, [this] { atRest([this] { helpThreeChange(); }); });
    }

    Step iHelpIndexThree = kUnhurt;
};

}  // namespace

std::unique_ptr<BattleTutorial> tutorials::items(GameScene& battle) {
    return std::make_unique<ItemTutorial>(battle);
}
