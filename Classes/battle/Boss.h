/// The monster being fought. One object serves all the monsters of a fight, one after the other.
#pragma once

#include <array>

#include "Classes/battle/Fighter.h"
#include "Classes/battle/rules/FightSetup.h"

struct Strike;

class Boss : public Fighter {
public:
    /// Loads the files of one of the group's members, and shows it.
    Boss(GameScene& battle, const MonsterStats& stats);
    /// Has the loader read the files of the group ahead.
    static void prefetch(const MonsterStats& stats);
    /// Has the loader read ahead the skeleton of one member of a group, the longest of its files
    /// to read, for a screen from which the group's fights begin.
    static void prefetchSkeleton(int group, int member);
    /// Forgets the group's skeletons that were read ahead and that no fight has taken.
    static void forgetSkeletons(int group);
    /// Loads the skeleton and sheet of the next member that may still come on in a fight of so
    /// many monsters, if one is not loaded yet.
    void loadNextComing(int monsters);
    /// Gives the group's sheets and skeletons back.
    void releaseFiles() const;
    /// Gives back the sheets and skeletons of the members that never show again, and drops what
    /// was read ahead for them: those that have fallen and, once as many members have come on as
    /// the fight has monsters, those that never came.
    void releaseIdleFiles(int monsters) const;

    const MonsterStats& stats() const { return stats_; }
    int rollBlow() const;

    /// Empties its blood and armour and sends it off the stage.
    void fall();
    /// Brings in a member of the group that has not fought yet, at full strength.
    void bringInNext();

    void animBossNormal() { play(Pose::Idle); }
    /// Its attack turn, which a stun skips. Either way the player's turn follows.
    void animBossHeat();
    /// The hero's strike reaches it; the damage follows its recoil.
    void animBossHitted();
    /// Recoils from a blow that is no part of an exchange, and returns to idle.
    void bossHittedAnim();
    /// Damage from a magic or a defused tile. A fallen monster takes none.
    void bossHited(int damage);

    /// A stun carries over to the next monster.
    void stun(int rounds, int starsZ = depth::kStatus);
    /// One round passes for a stun, which ends a round after its count has run out.
    void passStun();

private:
    void drawMember();
    void loadMember(int member);
    /// Whether every member that has not come on yet may still do so.
    bool othersMayCome(int monsters) const;
    /// Plays the recoil, and returns to idle at its end (`bossNormal`).
    float recoil();
    void animBossHittedEnd();
    void bossHitted(const Strike& strike);

    MonsterStats stats_;
    int id_ = 0;
    std::array<bool, kGroupSize> bossUsed{};  ///< the members that have entered this fight
    std::array<bool, kGroupSize> loaded_{};
    bool bDizzy = false;
    int iDizzyRound = 0;
};
