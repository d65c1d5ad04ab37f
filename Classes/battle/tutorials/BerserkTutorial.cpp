/// Teaches the berserk (kuangnu) magic: cast it, and even a link of shields strikes the monster.

#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/battle/tutorials/Tutorials.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

namespace {

// The steps run in this order and never go back. Touches, links and events are judged by the
// current step.
enum Step { kCast, kCasting, kLink, kPraise, kFarewell };

constexpr int kBorder[] = {1, 5, 6, 7, 8, 10, 11, 15, 16, 17, 21, 26, 27};
constexpr BoardLayout kShieldBoard{SNAME_ELE_DUN, taught::kLongChain, SNAME_ELE_XUE, kBorder};
constexpr Lesson kLinkLesson{.textKey = "helpkuangnu_game_2",
                             .layout = &kShieldBoard,
                             .litBar = TAG_BAR_HERO_HUJIA,
                             .handPath = taught::kLongChainHand};

// Counted from 0, so this is the second slot.
constexpr int kTaughtSlot = 1;
constexpr Rect kTaughtButton{270, 0, 100, 150};
constexpr int kStartingBlood = 175;
/// Lets the player watch the hero catch fire.
constexpr float kCastingSeconds = 1.3f;

// Leads the player from the skill button to a link and then through two closing texts. The
// battle's events move `iHelpIndexKuangnu` on, and each handler checks the step first, so late or
// repeated events do nothing to it.
class BerserkTutorial final : public GuidedTutorial {
public:
    explicit BerserkTutorial(GameScene& battle)
        : GuidedTutorial(battle, keys::USET_KEY_HELP_KUANGNU_TEACH) {}

    bool allowsRecovery() const override { return false; }

    void prepareHero(Hero& hero) override {
        hero.setiHuJiaProgress(0);
        hero.setiBloodProgress(kStartingBlood);
        // Full mana always pays for the magic, because `berserk` makes no tutorial when the cost
        // exceeds the maximum.
        hero.setiMagicProgress(hero.mana().maximum);
    }

    void prepareSkills(SkillSet& skills) override {
        skills.slots[kTaughtSlot] = SkillSet::skill(HERO_ZHUDONG_KUANGNU);
    }

    TouchRule touchBegan(int /*cell*/, Vec2 point) override {
        // While casting, after the strike is aimed and during the closing texts, touches are
        // refused. In the first step only the button's area answers.
        const bool allowed = iHelpIndexKuangnu == kCast
                                 ? kTaughtButton.contains(point)
                                 : iHelpIndexKuangnu == kLink && !strikeAimed_;
        return allowed ? TouchRule::Ordinary : TouchRule::Refuse;
    }

    LinkRule touchEnded(int tiles, Vec2 /*point*/) override {
        // A link of exactly the shortest length passes in any step. Longer ones pass only in the
        // link step, and only from the length of the taught chain on.
        return acceptIf(tiles == board::kShortestLink ||
                        (iHelpIndexKuangnu == kLink && tiles >= std::ssize(taught::kLongChain)));
    }

    void magicCast(HERO_ZHUDONG /*magic*/) override {
        hideLesson();
        if (iHelpIndexKuangnu == kCast) {
            // Set before the wait, so a second cast can't start another timer and touches are
            // refused until the link lesson appears.
            iHelpIndexKuangnu = kCasting;
            after(kCastingSeconds, [this] { atRest([this] { helpKuangnuChange(); }); });
        }
    }

    void berserkStrikeAimed() override {
        // Refuses further touches and keeps `playerTurn` from showing the link lesson again while
        // the strike is under way.
        strikeAimed_ = true;
        // Should the monster fall to something else first, no strike will be reported.
        after(kCastingSeconds, [this] { atRest([this] { monsterStruck(); }); });
    }

    void monsterStruck() override {
        // Both the real strike and the timer above may call this. The first moves the step on, so
        // the second finds nothing to do. If either fighter has fallen, the praise is left out.
        if (iHelpIndexKuangnu == kLink && battle().bothStand()) {
            iHelpIndexKuangnu = kPraise;
            show({.textKey = "helpkuangnu_game_3", .showsArrow = true});
        }
    }

    void textBoxPressed() override {
        if (iHelpIndexKuangnu == kPraise) {
            iHelpIndexKuangnu = kFarewell;
            tell("helpkuangnu_game_4", true);
        } else if (iHelpIndexKuangnu == kFarewell) {
            finish();
        }
    }

private:
    void start() override { helpKuangnuInit(); }

    void helpKuangnuInit() {
        CutoutNode& mask = show({.textKey = "helpkuangnu_game_0"});
        Sprite* hole = guide::cutHole(mask, "img_magscene_zhudong_kuangnu_close.png", {});
        hole->setPosition({windowCentre().x, hole->height() / 2 + 4});
        guide::pointAt(battle(), {windowCentre().x + 60, 50});
    }

    void playerTurn() override {
        // The first lesson is put back only if it is gone, so a turn that begins with it still on
        // screen doesn't stack another.
        if (iHelpIndexKuangnu == kCast && !showsLesson()) {
            helpKuangnuInit();  // a link was made from a tile that lies over the button
        }
        if (iHelpIndexKuangnu != kLink || showsLesson() || strikeAimed_) {
            return;
        }
        // The move has brought no strike. The player tries again for as long as the magic lasts.
        if (battle().hero().magicRounds[HERO_ZHUDONG_KUANGNU] > 1) {
            show(kLinkLesson);
        } else {
            // Too few rounds are left for another try, so the lesson goes on to the praise as if
            // the strike had landed; otherwise the player would be stuck in this step.
            monsterStruck();
        }
    }

    void markTaught() override {
        // The base class does its own marking first; the berserk key is written in addition.
        GuidedTutorial::markTaught();
        UserDefault::saveBoolCf(keys::kBerserkTaught, false);
    }

    void helpKuangnuChange() {
        iHelpIndexKuangnu = kLink;
        show(kLinkLesson);
    }

    Step iHelpIndexKuangnu = kCast;
    bool strikeAimed_ = false;
};

}  // namespace

std::unique_ptr<BattleTutorial> tutorials::berserk(GameScene& battle) {
    // Without a magic in the taught slot, or with too little mana to cast this one, the lesson
    // couldn't be played. Its key is then set to false and the caller gets a null pointer, which
    // it must handle.
    if (SkillSet::stored().slots[kTaughtSlot].magic == SLOT_EMPTY ||
        SkillSet::skill(HERO_ZHUDONG_KUANGNU).cost > battle.hero().mana().maximum) {
        UserDefault::saveBoolCf(keys::USET_KEY_HELP_KUANGNU_TEACH, false);
        return nullptr;
    }
    return std::make_unique<BerserkTutorial>(battle);
}
