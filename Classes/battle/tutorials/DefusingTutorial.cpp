/// Teaches the monster's magic: its counter, a burning tile, and the long link that defuses it.

#include "Classes/battle/hud/Explanations.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/Keys.h"

using namespace engine;

namespace {

// The steps only move forward. A tap on the text box leaves kCounter, kFireExplained, kCharged and
// kReach, the round count leaves kFreeRounds, the fire's bubble leaves kTouchFire, and a link of
// the exact length leaves kLink.
enum Step { kCounter, kFreeRounds, kTouchFire, kFireExplained, kLink, kCharged, kReach };

/// It lies beside the last cell of the long chain.
constexpr int kFireCell = 22;
// The last but one of the long chain's cells; the hand rests here once the link is made.
constexpr int kGlowingCell = 13;
// Includes cell 14, the last of the chain, as well as the cells around it.
constexpr int kAroundLastCell[] = {5, 6, 7, 13, 14, 15, kFireCell};
constexpr BoardLayout kShieldBoard{SNAME_ELE_DUN, taught::kLongChain, SNAME_ELE_XUE, {}};

class DefusingTutorial final : public GuidedTutorial {
public:
    explicit DefusingTutorial(GameScene& battle) : GuidedTutorial(battle, keys::kLevelFourHelp) {}

    std::optional<int> fireCell() const override { return kFireCell; }

    TouchRule touchBegan(int cell, Vec2 /*point*/) override {
        switch (iHelpIndexFour) {
            case kFreeRounds: return TouchRule::Ordinary;
            // startsOn() also needs a lesson on the screen, so touches stay refused between the
            // end of the free rounds and pointAtFire().
            case kTouchFire: return startsOn(cell, std::array{kFireCell});
            case kLink: return startsOn(cell, kShieldBoard.chain.first(1));
            default: return TouchRule::Refuse;
        }
    }

    // Only the kLink step judges the length. There the link must match exactly, and a restored one
    // leaves the lesson up for another try.
    LinkRule touchEnded(int tiles, Vec2 /*point*/) override {
        if (iHelpIndexFour != kLink) {
            return LinkRule::Accept;
        }
        if (tiles != board::kDefusingLink) {
            return LinkRule::Restore;
        }
        // From here touchBegan() refuses the board, so the kept link stays as it is until defuse()
        // removes its tiles.
        iHelpIndexFour = kCharged;
        tell("four_help_5", true);
        guide::pointAt(battle(), taught::handPlace(kGlowingCell));
        return LinkRule::Keep;
    }

    void roundBegan() override {
        // The step is tested first, so rounds are counted only during free play. The count goes 3,
        // 2, 1, 0, and the third call brings the fire.
        if (iHelpIndexFour == kFreeRounds && --iHelpFourRound == 0) {
            iHelpIndexFour = kTouchFire;
            battle().initEle();
            atRest([this] { pointAtFire(); });
        }
    }

    void bubbleShown() override {
        // Bubbles can appear in other steps too; only the one asked for in kTouchFire moves the
        // lesson on.
        if (iHelpIndexFour != kTouchFire) {
            return;
        }
        iHelpIndexFour = kFireExplained;
        guide::setShown(battle(), {TAG_HELP_RINGS}, false);
        // The finger's own bubble goes when it lifts; this one stays for the lesson.
        bubble_ = &explanations::addTileBubble(battle(), battle().tileAt(kFireCell), kFireCell);
        tell("four_help_3", true);
        // Two holes are needed here, one for the fire and one for the bubble that explains it.
        guide::cutHole(lightFire(), explanations::kBubbleFrame, bubble_->position());
    }

    void textBoxPressed() override {
        switch (iHelpIndexFour) {
            case kCounter:
                iHelpIndexFour = kFreeRounds;
                dropLesson();
                break;
            // The step changes inside askForLink(), not here. A second tap before the board rests
            // only replaces the waiting call with an identical one.
            case kFireExplained: atRest([this] { askForLink(); }); break;
            case kCharged:
                iHelpIndexFour = kReach;
                tell("four_help_6", true);
                lightCells(*guide::showMask(battle()), kAroundLastCell);
                break;
            case kReach: atRest([this] { defuse(); }); break;
            default: break;
        }
    }

private:
    void start() override { helpFourInit(); }

    // The counter's position is that of its label, so the hole is shifted to the icon, while the
    // hand stops 40 points to the left of the label.
    void helpFourInit() {
        const Vec2 counter = battle().child(TAG_ROUND_MAGIC)->position();
        guide::cutHole(show({.textKey = "four_help_0"}), "img_round_magic.png",
                       counter + Countdowns::kIconFromLabel);
        pointFromTheLeft(counter - Vec2{40, 0});
    }

    CutoutNode& lightFire() {
        return *guide::showMask(battle(), "element_magic_ice.png", board::centre(kFireCell));
    }

    /// The hand stays mirrored to the end, which keeps it off the fire.
    void pointFromTheLeft(Vec2 at) {
        guide::pointAt(battle(), at);
        guide::piece(battle(), TAG_HELP_HAND)->setMirrored(true);
    }

    // Runs only with the board at rest. The text has no arrow, because a tap on the box does
    // nothing in this step: the player has to touch the fire.
    void pointAtFire() {
        // A monster whose magic is not due yet makes an exception.
        if (battle().tileAt(kFireCell).iMagicType != MAGIC_TYPE_FIRE) {
            battle().sendMagic(MAGIC_TYPE_FIRE, kFireCell);
        }
        tell("four_help_2");
        lightFire();
        Node& rings = *guide::piece(battle(), TAG_HELP_RINGS);
        rings.setPosition(board::centre(kFireCell));
        rings.setVisible(true);
        pointFromTheLeft(board::centre(kFireCell) - Vec2{30, 0});
    }

    // Reached only from kFireExplained, so bubbleShown() has already set bubble_.
    void askForLink() {
        iHelpIndexFour = kLink;
        bubble_->remove();
        show({.textKey = "four_help_4",
              .layout = &kShieldBoard,
              .handPath = taught::kLongChainHand});
        // Must follow show(), which deals the shield board: the fire has to lie on that new board,
        // beside the end of the chain.
        battle().sendMagic(MAGIC_TYPE_FIRE, kFireCell);
    }

    // Does by hand what an accepted link would have led to, since touchEnded() answered Keep.
    // finish() comes first, so the tutorial is already over when the tiles start to go.
    void defuse() {
        finish();
        for (const int cell : kShieldBoard.chain) {
            battle().tileAt(cell).markForRemoval();
        }
        // Cell 22 is not one of the six linked cells, so the loop above does not reach it.
        battle().tileAt(kFireCell).markForRemoval();
        battle().tileAt(kFireCell).bToHero = false;
        battle().SomeEleDis(kShieldBoard.kind);
    }

    Step iHelpIndexFour = kCounter;
    int iHelpFourRound = 3;  ///< rounds of free play before the fire
    // Held from bubbleShown() until askForLink() takes it off the screen.
    Ref<Node> bubble_;
};

}  // namespace

std::unique_ptr<BattleTutorial> tutorials::defusing(GameScene& battle) {
    return std::make_unique<DefusingTutorial>(battle);
}
