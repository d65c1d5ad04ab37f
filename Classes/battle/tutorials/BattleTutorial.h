/// Everything that a battle asks a tutorial, and tells it. As it stands it is the tutorial of an
/// ordinary fight: it allows everything and does nothing.
#pragma once

#include <optional>

#include "Classes/comm/GameIds.h"
#include "engine/core/Geometry.h"

class Hero;
struct SkillSet;

class BattleTutorial {
public:
    enum class TouchRule {
        Refuse,
        Ordinary,
        SkillsOnly,  ///< it may press a skill button, and nothing else
        Claim,       ///< the tutorial only wants to hear where it ends
    };
    enum class LinkRule { Accept, Restore, Keep };
    enum class ButtonRule { Ignore, ClickOnly, Act };

    virtual ~BattleTutorial() = default;

    /// While one runs, the fight cannot be paused.
    virtual bool isRunning() const { return false; }

    // Before the fight.

    virtual void prepareHero(Hero& /*hero*/) {}
    virtual void prepareSkills(SkillSet& /*skills*/) {}
    virtual bool allowsRecovery() const { return true; }
    /// The board is dealt, and no dialog is in the way. May be called more than once.
    virtual void begin() {}

    // What the player may do.

    virtual TouchRule touchBegan(int /*cell*/, engine::Vec2 /*point*/) {
        return TouchRule::Ordinary;
    }
    /// Whether the finger may carry its link into the cell.
    virtual bool allowsCell(int /*cell*/) const { return true; }
    /// What becomes of the link, which may be empty.
    virtual LinkRule touchEnded(int /*tiles*/, engine::Vec2 /*point*/) { return LinkRule::Accept; }
    /// For the drawer, its items and the pause button.
    virtual ButtonRule buttonRule(int /*tag*/) const { return ButtonRule::Act; }
    /// The cell that every board magic is to set on fire.
    virtual std::optional<int> fireCell() const { return std::nullopt; }

    // What has happened.

    /// The board is at rest and the turn is the player's.
    virtual void resume() {}
    virtual void textBoxPressed() {}
    virtual void buttonUsed() {}
    virtual void bubbleShown() {}
    virtual void magicCast(HERO_ZHUDONG /*magic*/) {}
    virtual void roundBegan() {}
    virtual void berserkStrikeAimed() {}
    virtual void monsterStruck() {}
    /// The monster's blow has reached the hero; its damage is still to come.
    virtual void heroAttacked() {}
    virtual void heroHurt() {}
    virtual void fightDecided(bool /*won*/) {}
};
