/// The two guides of the hero screen. Both lead to a first upgrade of the equipment.

#include <algorithm>

#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/HeroScene.h"
#include "Classes/hero/HeroWidgets.h"

using namespace engine;

namespace {

/// The equipment guide's steps (`iHelpStep`), each shown by its text.
enum HelpStep { kChoosePart, kPressUpgrade, kLeaveByMapTab };

constexpr int kThirdGuideDismissed = 1000;

// The enum's values are part of the text keys, so their order must match the stored texts:
// `kPressUpgrade` is 1 and gives "helpzhuangbei_hero_1".
std::string helpTextKey(int step) {
    return "helpzhuangbei_hero_" + std::to_string(step);
}

// y grows upward, so this point lies 346 below the window's top edge.
Vec2 firstRow() {
    return {100, windowSize().y - 346};
}

/// Where the gesture that shows the table scrolling begins.
Vec2 belowTable() {
    return {100, windowSize().y - 952};
}

Action scrollGesture() {
    // One round lasts 2.4 s: 2 s of moving up, 0.2 s of fading out on the first row, a pause of
    // 0.1 s, then a jump back in no time while the piece fades in.
    return forever(sequence(together(moveTo(2, firstRow()), sequence(delay(2), fadeOut(0.2f))),
                            delay(0.1f), together(moveTo(0, belowTable()), fadeIn(0.1f))));
}

}  // namespace

void HeroScene::addGuides() {
    // Comes before the flags are read: it may clear the equipment guide's flag, and the other
    // guide then gets its turn.
    endHopelessGuide();
    if (isFlagSet(keys::kEquipGuide)) {
        addGuideBasics(helpTextKey(kChoosePart));
        guide::addRings(*this, belowTable())->run(scrollGesture());
        guide::addHand(*this, belowTable())->run(scrollGesture());
    } else if (isFlagSet(keys::kIsThird)) {
        const int step = UserDefault::getIntCfgByKey(keys::kIsThirdStep);
        addGuideBasics(step == 0 ? "third_1" : "third_2");
        // At step 0 the hand points at the first row. Step 1, which `upgraded` stores, brings the
        // second text and hides the hand.
        guide::addHand(*this, firstRow())->setVisible(step != 1);
    }
}

void HeroScene::addGuideBasics(const std::string& textKey) {
    guide::addTextBox(*this, textKey, std::nullopt, menuHandler(), guideTextWidth());
    guide::showMask(*this)->addHole(makeOuterFrame());
}

void HeroScene::endHopelessGuide() {
    // One part that can be upgraded is enough to keep the guide. The overlay has to go as well as
    // the flag, because `cellTouched` calls this while the guide is on the screen.
    if (isFlagSet(keys::kEquipGuide) && std::ranges::none_of(kEquipParts, canUpgrade)) {
        UserDefault::saveBoolCf(keys::kEquipGuide, false);
        guide::remove(*this);
    }
}

void HeroScene::guideToUpgradeButton() {
    const bool equipGuide = isFlagSet(keys::kEquipGuide);
    if (equipGuide || isFlagSet(keys::kIsThird)) {
        guide::pointAt(*this, windowCentre() - Vec2{0, 150});
    }
    // Only the equipment guide has rings and a text for this step; the other one just moves its
    // hand.
    if (equipGuide) {
        guide::setShown(*this, {TAG_HELP_RINGS}, false);
        guide::setText(*this, helpTextKey(kPressUpgrade));
    }
}

void HeroScene::heroHelpBack() {
    guide::setText(*this, helpTextKey(kLeaveByMapTab));
    guideToMapTab(*this, "img_zhuangbei_bai.png");
    Node* box = guide::piece(*this, TAG_HELP_TEXTBOX);
    if (const Node* text = guide::piece(*this, TAG_HELP_TEXT); box && text) {
        // Follows `guideToMapTab`, which moves the text box, so that the box ends up where the
        // text now is.
        box->setPosition(text->position());
    }
}

void HeroScene::dismissThirdGuide() {
    // 1 when absent, unlike the text's 0: a guide with no step stored is dismissed, not kept.
    if (UserDefault::getIntCfgByKey(keys::kIsThirdStep, 1) != 0) {
        guide::remove(*this);
        UserDefault::saveBoolCf(keys::kIsThird, false);
        UserDefault::saveIntCf(keys::kIsThirdStep, kThirdGuideDismissed);
    }
}
