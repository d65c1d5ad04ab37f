/// The monster being fought. One object serves all the monsters of a fight, one after the other.
#pragma once

#include <array>

#include "Classes/battle/Fighter.h"
#include "Classes/battle/rules/FightSetup.h"

struct Strike;

class Boss : public Fighter {
public:
    /// Loads the files of the group and shows one of its members.
    Boss(GameScene& battle, const MonsterStats& stats);
    /// Has the loader read the files of the group ahead.
    static void prefetch(const MonsterStats& stats);
    /// Loads the group's skeletons and sheets.
    static void loadFiles(const MonsterStats& stats);
    /// Gives the group's sheets back.
    void releaseSheets() const;
    /// Once as many members have come on as the fight has monsters, the others never show: gives
    /// their sheets back.
    void releaseIdleSheets(int monsters) const;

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
    /// Plays the recoil, and returns to idle at its end (`bossNormal`).
    float recoil();
    void animBossHittedEnd();
    void bossHitted(const Strike& strike);

    MonsterStats stats_;
    int id_ = 0;
    std::array<bool, kGroupSize> bossUsed{};  ///< the members that have entered this fight
    bool bDizzy = false;
    int iDizzyRound = 0;
};
