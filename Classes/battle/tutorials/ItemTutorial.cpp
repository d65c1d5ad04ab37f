/// Teaches the drawer and two of its items, from the moment the hero is first hurt.

#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

namespace {

// Being hurt starts the lesson, the taught buttons lead from kDrawer, kBloodItem and kSwordItem,
// timers lead from kHealing and kStriking, and a tap on the text box ends it.
enum Step { kUnhurt, kDrawer, kBloodItem, kHealing, kSwordItem, kStriking, kFarewell };

constexpr float kHealingSeconds = 1.5f;
constexpr float kStrikingSeconds = 2;
constexpr int kExperienceReward = 20;
/// Of the hand, from the lower left corner of the button that it points at.
constexpr Vec2 kHandOffset{70, 30};

class ItemTutorial final : public GuidedTutorial {
public:
    explicit ItemTutorial(GameScene& battle) : GuidedTutorial(battle, keys::kLevelThreeHelp) {}

    // From the first wound until the tutorial ends the board is closed, so only the buttons and
    // the text box lead on.
    TouchRule touchBegan(int /*cell*/, Vec2 /*point*/) override {
        return iHelpIndexThree == kUnhurt ? TouchRule::Ordinary : TouchRule::Refuse;
    }

    ButtonRule buttonRule(int tag) const override {
        const auto only = [tag](int taught) {
            // The other buttons still answer with a click, but do nothing.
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
        // Later wounds must not start the lesson over.
        if (iHelpIndexThree == kUnhurt) {
            helpThreeInit();
        }
    }

    // Is not told which button was used. It relies on buttonRule(), which lets just one button act
    // in each of the three steps tested here.
    void buttonUsed() override {
        if (iHelpIndexThree == kDrawer) {
            askForItem(kBloodItem, "three_help_2");
            // Takes as long as the drawer's own movement, so the hand arrives when the items do.
            guide::piece(battle(), TAG_HELP_HAND)
                ->run(moveTo(ItemDrawer::fBtnTime, handPlace(ITEM_XUE)));
        } else if (iHelpIndexThree == kBloodItem) {
            battle().drawer().btnOpen();  // for the next item
            watch(kHealing, kHealingSeconds);
        } else if (iHelpIndexThree == kSwordItem) {
            watch(kStriking, kStrikingSeconds);
        }
    }

    void textBoxPressed() override {
        if (iHelpIndexThree == kFarewell) {
            // Opened before finish(), so that the cleared flag and the reward of 20 fall within
            // the same save.
            const UserDefault::Transaction oneSave;
            finish();
            grantExperience(kExperienceReward);
        }
    }

private:
    // Nothing is shown yet; the fight is an ordinary one until heroHurt() is called.
    void start() override {}

    void helpThreeInit() {
        iHelpIndexThree = kDrawer;
        tell("three_help_1");
        guide::dim(battle(), battle().child(TAG_MAGIC_BTN_COVER)->size());
        const Rect drawer = battle().drawer().closedPlace();
        guide::pointAt(battle(), Vec2{drawer.x, drawer.y} + kHandOffset);
        // The picture of the item waits half a second at the hero's height, flies to the drawer in
        // another half, and then removes itself.
        addSprite(battle(), "game_btn_xue1.png", {windowCentre().x, battle().hero().position().y},
                  depth::kFlights)
            ->run(sequence(delay(0.5f), moveTo(0.5f, drawer.centre()), removeSelf()));
    }

    // Called only by the timer in watch(), so the step is either kHealing or kStriking.
    void helpThreeChange() {
        if (iHelpIndexThree == kHealing) {
            askForItem(kSwordItem, "three_help_3");
            // watch() has hidden the overlay along with the rest, and tell() brings back only the
            // text and its box.
            guide::setShown(battle(), {TAG_HELP_OVERLAY}, true);
            guide::pointAt(battle(), handPlace(ITEM_JIAN));
        } else {
            iHelpIndexThree = kFarewell;
            tell("three_help_6");
            guide::dim(battle(), windowSize());
        }
    }

    Vec2 handPlace(ITEM_TYPE item) const {
        // Uses the place that the button has in the open drawer, so the result is right even while
        // the drawer is still moving.
        const Rect button = battle().drawer().openPlace(item);
        return Vec2{button.x, button.y} + kHandOffset;
    }

    void askForItem(Step step, const char* textKey) {
        iHelpIndexThree = step;
        tell(textKey);
        battle().drawer().btnOpen();  // the player may have closed it
    }

    /// Lets the player watch what the item does.
    void watch(Step step, float seconds) {
        // The step changes before the timer starts, because helpThreeChange() reads it to choose
        // what comes next.
        iHelpIndexThree = step;
        hideLesson();
        // If the fight is decided while the player watches, after() drops the call and no further
        // item is taught.
        after(seconds, [this] { helpThreeChange(); });
    }

    Step iHelpIndexThree = kUnhurt;
};

}  // namespace

std::unique_ptr<BattleTutorial> tutorials::items(GameScene& battle) {
    return std::make_unique<ItemTutorial>(battle);
}
