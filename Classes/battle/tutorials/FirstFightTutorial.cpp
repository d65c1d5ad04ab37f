/// The first fight teaches linking: swords, the monster's answer, then blood and shields.

#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/Keys.h"

using namespace engine;

namespace {

// The values up to kFarewell are indices into kLessons, so a new step needs its lesson at the same
// place. kFreePlay comes last and has none.
enum Step { kGreeting, kSwords, kBars, kBlood, kShields, kFarewell, kFreePlay };

constexpr int kBloodChain[] = {13, 20, 19, 26};
constexpr int kBloodBorder[] = {5, 11, 12, 14, 17, 18, 21, 22, 25, 27, 28, 32};
// Two cells make showHand() draw a single drag from the first to the last, passing over the bend
// of the chain.
constexpr int kBloodHand[] = {13, 26};

constexpr BoardLayout kSwordBoard{SNAME_ELE_JIAN, taught::kShortChain, SNAME_ELE_LAN,
                                  taught::kShortChainBorder};
constexpr BoardLayout kBloodBoard{SNAME_ELE_XUE, kBloodChain, SNAME_ELE_LAN, kBloodBorder};
constexpr BoardLayout kShieldBoard{SNAME_ELE_DUN, taught::kShortChain, SNAME_ELE_JIAN,
                                   taught::kShortChainBorder};

/// By step.
constexpr Lesson kLessons[] = {
    {.textKey = "first_0", .showsArrow = true},
    {.textKey = "first_1", .layout = &kSwordBoard, .handPath = taught::kShortChainHand},
    {.textKey = "first_2"},
    {.textKey = "first_3",
     .layout = &kBloodBoard,
     .litBar = TAG_BAR_HERO_BLOOD,
     .handPath = kBloodHand},
    {.textKey = "first_4",
     .layout = &kShieldBoard,
     .litBar = TAG_BAR_HERO_HUJIA,
     .handPath = taught::kShortChainHand},
    {.textKey = "first_5", .showsArrow = true},
};

// Serves both as the lit hole and as the touch area of the kBars step: x from 0 to 300, y from 670
// to 770, centre at (150, 720).
constexpr Rect kHeroPanel{0, 670, 300, 100};
/// Lets the player see the monster's blow before it is explained.
constexpr float kBlowSeconds = 0.7f;
constexpr int kFirstMagicCost = 80;

class FirstFightTutorial final : public GuidedTutorial {
public:
    explicit FirstFightTutorial(GameScene& battle) : GuidedTutorial(battle, keys::kIsFirst) {}

    void prepareHero(Hero& hero) override { hero.setiHuJiaProgress(0); }
    bool allowsRecovery() const override { return false; }

    // Empties the whole set first, so the hero enters this fight with one magic, in the first
    // slot.
    void prepareSkills(SkillSet& skills) override {
        skills = {};
        skills.slots.front() = {HERO_ZHUDONG_ZHIREZHIJIAN, kFirstMagicCost};
    }

    TouchRule touchBegan(int cell, Vec2 point) override {
        if (iHelpIndex == kFreePlay) {
            return TouchRule::Ordinary;
        }
        // The panel counts as a second text box in this step. The touch is claimed here and acted
        // on when it ends, if it is still inside the panel.
        if (iHelpIndex == kBars && kHeroPanel.contains(point)) {
            return TouchRule::Claim;
        }
        // Each of the three boards has a chain that begins at cell 13, so that is the one cell
        // where a link may start.
        return layout() ? startsOn(cell, layout()->chain.first(1)) : TouchRule::Refuse;
    }

    // Keeps a link on the lit chain, for instance to 13, 20 and 19 on the sword board. Steps
    // without a board set no limit.
    bool allowsCell(int cell) const override {
        return !layout() || std::ranges::count(layout()->chain, cell) > 0;
    }

    LinkRule touchEnded(int tiles, Vec2 point) override {
        if (iHelpIndex == kBars && kHeroPanel.contains(point)) {
            // This can lead only from kBars to kBlood, never to kFreePlay, so the return below
            // still goes through acceptIf(). A touch that linked too few tiles gives Restore and
            // leaves the new lesson up.
            textBoxPressed();
        }
        return iHelpIndex == kFreePlay ? LinkRule::Accept : acceptIf(tiles >= board::kShortestLink);
    }

    void textBoxPressed() override {
        if (iHelpIndex == kGreeting || iHelpIndex == kBars) {
            // The next step is fixed at the moment of the tap. Two taps before the board rests
            // both ask for the same step, so none is skipped.
            atRest([this, next = iHelpIndex + 1] { teach(next); });
        } else if (iHelpIndex == kFarewell) {
            // finish() is not called: the tutorial keeps running through free play, and with it
            // the ban on recovery, until the fight is decided.
            iHelpIndex = kFreePlay;
            dropLesson();
        }
    }

    void heroAttacked() override {
        if (iHelpIndex == kSwords) {
            // Set at once rather than in helpFn(), so that a turn coming back during the 0.7
            // seconds does not deal the sword board again.
            blowSeen_ = true;
            after(kBlowSeconds, [this] { helpFn(); });
        }
    }

private:
    void start() override { teach(kGreeting); }

    /// The result screen clears this flag, once the player has moved on from it.
    void markTaught() override {}

    // A turn that comes back in kBlood or kShields means the link was accepted, so the next lesson
    // follows. kSwords is repeated until the monster has struck.
    void playerTurn() override {
        if (iHelpIndex == kSwords && !blowSeen_) {
            teach(kSwords);
        } else if (iHelpIndex == kBlood) {
            teach(kShields);
        } else if (iHelpIndex == kShields) {
            teach(kFarewell);
        }
    }

    // The test comes before the lookup because kFreePlay lies one past the end of kLessons.
    const BoardLayout* layout() const {
        return iHelpIndex == kFreePlay ? nullptr : kLessons[iHelpIndex].layout;
    }

    CutoutNode& teach(int step) {
        iHelpIndex = step;
        return show(kLessons[step]);
    }

    // Teaches kBars directly, without atRest(), which is possible because that lesson deals no
    // board.
    void helpFn() {
        const Sprite* hole = guide::cutHole(teach(kBars), "level_bg_hero.png", kHeroPanel.centre());
        guide::pointAt(battle(), {hole->width() / 4 + 170, 700});
    }

    int iHelpIndex = kGreeting;
    bool blowSeen_ = false;
};

}  // namespace

std::unique_ptr<BattleTutorial> tutorials::firstFight(GameScene& battle) {
    return std::make_unique<FirstFightTutorial>(battle);
}
