/// The hero in one fight: his stats, his magics' timers, and his side of each exchange of blows.
#pragma once

#include <array>

#include "Classes/battle/Fighter.h"
#include "Classes/battle/rules/CombatRules.h"

struct BlowLook;
struct SkillSet;

class Hero : public Fighter {
public:
    /// Works out and stores his stats, and takes up what the last fight left him with.
    explicit Hero(GameScene& battle);
    /// Has the loader read the skeletons that he may wear with these magics.
    static void prefetch(const SkillSet& slotted);
    /// The pictures of those skeletons that are not frames of his sheet, once they are read.
    static void prefetchPictures(const SkillSet& slotted);
    /// Takes the skeletons that he stands in.
    static void loadFiles();

    /// The magics that act now, at their stored levels.
    static HeroMagics magics();
    /// Of an active magic, from its cast until it is ended.
    static bool inForce(int magic);
    static void endMagic(int magic);

    /// Mana now and at most (`getiMagicProgress`, `iMagicTotal`).
    Gauge mana() const { return {iMagicProgress, iMagicTotal}; }
    void setiMagicProgress(int value) { iMagicProgress = std::clamp(value, 0, iMagicTotal); }
    /// The maximum of blood without weakness.
    int fullBlood() const { return iBloodBase; }
    Striker striker() const { return {iHit, fBaoji, blood()}; }

    /// Stores blood, armour and mana for the next fight: as they are, or the little of a beaten
    /// man.
    void carryOver() const;
    void carryOverDefeat() const;
    /// Blood and armour alone.
    void carryOverHealth() const;

    /// Shows him idle, in his own look.
    void takeTheStage();
    void animHeroNormal() { play(Pose::Idle); }
    /// Strikes the monster, in the manner of the magic in force.
    void animHeroHeat();
    /// The monster's blow reaches him: he dodges or takes it, and the turn is the player's again.
    void animHeroHitted(const BlowLook& look);
    /// Damage from the board. The war god takes none.
    void heroHited(int damage);

    /// A weakness tile has reached him.
    void weaken();
    /// One round passes for a weakness. It takes hold in the first and lifts in the last.
    void passWeakness();
    int weaknessRounds() const { return iXuruoRound; }

    std::array<int, kActiveMagicCount> iJiNengCD{};  ///< rounds until each magic may be cast again
    /// Rounds left of each timed magic, by id: `iZhufuRound`, `iShixueRound`, `iKuangnuRound`,
    /// `iBaonuRound` and `iZhanShenRound` are the entries of blessing, bloodthirst, berserk, fury
    /// and the war god.
    std::array<int, kActiveMagicCount> magicRounds{};

private:
    void storeStats() const;
    void strikePlainly();
    void strikeSearing();
    void strikeShocking();
    void heroZhenjiDaoAnim();
    void landStrikeAfter(float seconds);
    /// A dodge; its end (`heroCanyingBack`) dismisses the stand-in and lets the monster's turn go
    /// on.
    void dodge();
    void animHeroHittedEnd();
    /// Plays the one animation of a skeleton that stands in for him, and returns its length.
    float playStandIn(const char* skeletonFile, bool useSpriteFrames);
    /// The stand-ins are knights, and leave him one. Ends the shock strike (`heroZhenjiBack`) and
    /// the dodge.
    void dismissStandIn();

    int iMagicProgress = 0;  ///< mana
    int iMagicTotal = 1;
    int iBloodBase = 1;
    int iHit = 0;         ///< damage for each sword tile
    float fBaoji = 0;     ///< the chance of a critical hit
    int iXuruoBlood = 0;  ///< what the next weakness takes from the maximum of blood
    int iXuruoRound = 0;  ///< rounds of weakness left
};
