/// Teaches mana: a short link of it, a long one, and the first magic that it pays for.

#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

// Accepted links lead through the first two steps, the taught magic leads from kCast to kStrike,
// and its blow leads to the farewell. A hero who cannot cast goes from kLongLink straight to
// kFarewell.
enum Step { kShortLink, kLongLink, kCast, kStrike, kFarewell };

// Fifteen cells, three more than kLongEnough asks for, so the player need not find a path through
// all of them.
constexpr int kField[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
// With a single cell the hand only points and shows no drag; the player chooses the path.
constexpr int kFieldHand[] = {21};
constexpr BoardLayout kShortBoard{SNAME_ELE_LAN, taught::kShortChain, SNAME_ELE_JIAN,
                                  taught::kShortChainBorder};
constexpr BoardLayout kFieldBoard{SNAME_ELE_LAN, kField, SNAME_ELE_JIAN, {}};

constexpr Lesson kShortLinkLesson{.textKey = "tow_help_0",
                                  .layout = &kShortBoard,
                                  .litBar = TAG_BAR_HERO_MAGIC,
                                  .handPath = taught::kShortChainHand};
constexpr Lesson kLongLinkLesson{.textKey = "tow_help_1",
                                 .layout = &kFieldBoard,
                                 .litBar = TAG_BAR_HERO_MAGIC,
                                 .handPath = kFieldHand};
constexpr Lesson kCastLesson{.textKey = "tow_help_2"};
constexpr Lesson kFarewellLesson{.textKey = "tow_help_4", .showsArrow = true};

// The same magic that the first fight puts into the hero's first slot.
constexpr HERO_ZHUDONG kTaughtMagic = HERO_ZHUDONG_ZHIREZHIJIAN;
constexpr int kLongEnough = 12;
constexpr int kManaGiven = 100;
constexpr float kNoticeSeconds = 1;

class ManaTutorial final : public GuidedTutorial {
public:
    explicit ManaTutorial(GameScene& battle) : GuidedTutorial(battle, keys::kLevelTwoHelp) {}

    void prepareHero(Hero& hero) override { hero.setiMagicProgress(0); }

    TouchRule touchBegan(int cell, Vec2 /*point*/) override {
        switch (iHelpIndexTwo) {
            case kShortLink: return startsOn(cell, kShortBoard.chain.first(1));
            // The long link may begin on any of the fifteen cells, unlike the short one, which
            // must begin at cell 13.
            case kLongLink: return startsOn(cell, kField);
            case kCast: return TouchRule::SkillsOnly;
            default: return TouchRule::Refuse;
        }
    }

    LinkRule touchEnded(int tiles, Vec2 /*point*/) override {
        const bool isLink = tiles >= board::kShortestLink;
        // A valid link of 11 tiles is given back with a notice, and one of 12 is accepted. A touch
        // too short to be a link at all is restored below without the notice.
        if (iHelpIndexTwo == kLongLink && isLink && tiles < kLongEnough) {
            battle()
                .add(make<NoMoneyLayer>(CommFunc::getLocalString("less_than_12"), MSG_NOTICE),
                     depth::kNotice)
                ->run(sequence(delay(kNoticeSeconds), removeSelf()));
            return LinkRule::Restore;
        }
        return acceptIf(isLink);
    }

    // Any magic takes the lesson away, but only the taught one moves on. After another one the
    // step is still kCast, so playerTurn() teaches the cast again.
    void magicCast(HERO_ZHUDONG magic) override {
        dropLesson();
        if (magic == kTaughtMagic) {
            iHelpIndexTwo = kStrike;
        }
    }

    void monsterStruck() override {
        // When the blow has decided the fight, there is no farewell to say.
        if (iHelpIndexTwo == kStrike && battle().bothStand()) {
            sayFarewell();
        }
    }

    void textBoxPressed() override {
        if (iHelpIndexTwo == kFarewell) {
            finish();
        }
    }

private:
    void start() override { helpTwoInit(); }
    void helpTwoInit() { show(kShortLinkLesson); }

    void playerTurn() override {
        // A lesson still on the screen has not been answered yet, or is the farewell that
        // monsterStruck() has already shown.
        if (showsLesson()) {
            return;
        }
        if (iHelpIndexTwo == kShortLink) {
            iHelpIndexTwo = kLongLink;
            // acceptIf() hides the lesson, so reaching this line means that the short link was
            // made.
            show(kLongLinkLesson);
        } else if (iHelpIndexTwo == kStrike || !teachCast()) {
            sayFarewell();
        }
    }

    /// False when the hero does not carry the magic, or could never pay for it.
    bool teachCast() {
        Hero& hero = battle().hero();
        const auto button = battle().skills().placeOf(kTaughtMagic);
        const int cost = JiNeng::getJiNeng()->iZhudongMagic[kTaughtMagic];
        // Both tests come before any change, so a false result leaves the step and the mana as
        // they were.
        if (!button || cost > hero.mana().maximum) {
            return false;
        }
        iHelpIndexTwo = kCast;
        // At least 100, more if the magic costs more, but never above the maximum. A cost of 80
        // with a maximum of 90 gives 90, and a cost of 120 with a maximum of 150 gives 120. The
        // test above ensures that the result covers the cost.
        const int given = std::min(std::max(kManaGiven, cost), hero.mana().maximum);
        // raise() takes a difference: with 30 in the bar and 100 to reach, it gets 70.
        battle().raise(TAG_BAR_HERO_MAGIC, given - hero.mana().value);
        guide::cutHole(show(kCastLesson), "jineng_lock.png", *button);
        guide::pointAt(battle(), *button + Vec2{30, 0});
        addParticles(battle(), "lizi_box.plist", *button, depth::kSparks)->removeWhenFinished();
        return true;
    }

    // Reached from the magic's blow, or from playerTurn() when there is nothing left to teach.
    void sayFarewell() {
        iHelpIndexTwo = kFarewell;
        show(kFarewellLesson);
    }

    Step iHelpIndexTwo = kShortLink;
};

}  // namespace

std::unique_ptr<BattleTutorial> tutorials::mana(GameScene& battle) {
    return std::make_unique<ManaTutorial>(battle);
}
