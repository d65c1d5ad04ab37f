/// The resolution of a round, once the board has come to rest after the player's move.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/effects/BlowEffects.h"
#include "Classes/battle/effects/MagicEffects.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/comm/Magics.h"
#include "engine/core/Random.h"

namespace {

constexpr float kBerserkStrikeSeconds = 1;

// Swords, the magic tiles and SNAME_NONE restore nothing, so for them applyGain returns false
// without touching a gauge.
std::optional<STAT_BAR> statRestoredBy(ELE_NAME kind) {
    switch (kind) {
        case SNAME_ELE_DUN: return TAG_BAR_HERO_HUJIA;
        case SNAME_ELE_LAN: return TAG_BAR_HERO_MAGIC;
        case SNAME_ELE_XUE: return TAG_BAR_HERO_BLOOD;
        default: return std::nullopt;
    }
}

}  // namespace

void GameScene::hurtUpdata() {
    enterState(STATE_GAME_Hurt);
    moveRunning_ = false;
    // Taking the kind also resets it, so a later round cannot count this move's kind a second
    // time.
    const ELE_NAME kind = std::exchange(DIS_ELE_NAME, SNAME_NONE);
    const bool isSwordRound = kind == SNAME_ELE_JIAN;
    fight_.countRound(isSwordRound);
    if (bothStand()) {
        countdowns_->passRound();
    } else {
        countdowns_->reload();
    }
    tutorial().roundBegan();

    // Timers run before anything is dealt out: a magic whose last round passes here is already
    // ended when the damage and gains below read Hero::magics().
    passCooldowns();
    passTimedMagics();
    boss_->passStun();
    passWeakness();
    applyDirectMagics();
    applyCurseBursts();
    // The gain must stand first in the condition, since it is also the step that raises the stat.
    // A sword round restores nothing and gets its berserk strike from the second operand; a shield
    // round with full armour gets none.
    if (applyGain(kind) || isSwordRound) {
        kuangnuHit();
    }
    regenerate();
    handOver(isSwordRound);
}

void GameScene::regenerate() {
    const int healed = rollRegeneration(hero_->blood().maximum, Hero::magics(), engine::random);
    if (healed > 0 && !hero_->blood().isFull()) {
        raise(TAG_BAR_HERO_BLOOD, healed);
    }
}

void GameScene::handOver(bool isSwordRound) {
    if (!bothStand()) {
        // The waiting knock-out is taken and cleared together, so KOBack runs once for it.
        if (std::exchange(knockOutWaits_, false)) {
            KOBack();
        }
    } else if (isSwordRound) {
        hero_->animHeroHeat();
    } else {
        monsterTurn();
    }
}

void GameScene::monsterTurn() {
    // The monster strikes only when its countdown has reached 0. Otherwise the turn goes straight
    // to startMagic, where the hero's recoil or dodge would also have led.
    if (countdowns_->ROUND_HIT == 0) {
        boss_->animBossHeat();
    } else {
        startMagic();
    }
}

void GameScene::passCooldowns() {
    for (int& rounds : hero_->iJiNengCD) {
        rounds = std::max(rounds - 1, 0);
    }
    // The afterimage lasts as long as its cooldown.
    for (const ActiveMagic& dodge : kActiveMagics) {
        if (dodge.cast != CastKind::Dodge) {
            continue;
        }
        const int dodgeRounds = hero_->iJiNengCD[dodge.id];
        statusIcons_->show(skillIconTag(dodge.id), dodgeRounds);
        // The dodge is not used up by a blow; it ends here, when its cooldown reaches 0.
        if (dodgeRounds == 0) {
            Hero::endMagic(dodge.id);
        }
    }
}

void GameScene::passTimedMagics() {
    for (int magic = 0; magic < kActiveMagicCount; ++magic) {
        // Zero means that no timer runs for this magic. A count of 3 becomes 2 and its icon shows
        // 1; a count of 1 becomes 0 and the magic ends.
        int& rounds = hero_->magicRounds[magic];
        if (rounds == 0) {
            continue;
        }
        --rounds;
        // The icon counts the moves that the magic will still act on.
        statusIcons_->show(skillIconTag(magic), rounds - 1);
        if (rounds == 0) {
            Hero::endMagic(magic);
        }
    }
    // The aura goes one round before the count runs out: from 3 the count falls to 2, then to 1,
    // where the aura is removed, then to 0.
    if (iMagicRound > 0 && --iMagicRound == 1) {
        magicEffects::removeAura(*this);
    }
}

void GameScene::passWeakness() {
    // Hero::passWeakness lowers its count unconditionally, so it must not be called when no round
    // is left.
    if (hero_->weaknessRounds() > 0) {
        hero_->passWeakness();
        statusIcons_->show(TAG_HERO_XURUO, hero_->weaknessRounds());
    }
}

void GameScene::applyDirectMagics() {
    for (const ActiveMagic& direct : kActiveMagics) {
        const HERO_ZHUDONG magic = direct.id;
        if (direct.cast != CastKind::Direct) {
            continue;
        }
        // The magics are read afresh for each entry, so one that was ended earlier in this loop no
        // longer counts.
        const auto damage = directMagicDamage(magic, hero_->striker().hit,
                                              hero_->getiHuJiaProgress(), Hero::magics());
        if (!damage) {
            continue;
        }
        boss_->bossHited(*damage);
        Hero::endMagic(magic);
        if (magic == HERO_ZHUDONG_POFUCHENZHOU) {
            // The armour is spent only now, because the damage above was worked out from it.
            hero_->setiHuJiaProgress(0);
            setProgress(TAG_BAR_HERO_HUJIA);
            drawer_->closeAfterMove();
            removeChild(TAG_EFFECT_FRONT);
        }
    }
}

void GameScene::applyCurseBursts() {
    // The list is emptied before the loop, so a curse added while these burst is kept for a later
    // round instead of changing the list being walked.
    for (const ELE_NAME kind : std::exchange(curseNameArray, {})) {
        // A shield feeds the monster's armour and the other kinds its blood, except a sword, which
        // becomes a blow to the hero.
        const STAT_BAR fed = kind == SNAME_ELE_DUN ? TAG_BAR_BOSS_HUJIA : TAG_BAR_BOSS_BLOOD;
        if (kind == SNAME_ELE_JIAN) {
            hero_->heroHited(boss_->rollBlow());
        } else if (bothStand() && !gauge(fed).isFull()) {
            raise(fed, boss_->stats().HitMax);
        }
    }
}

bool GameScene::applyGain(ELE_NAME kind) {
    const auto stat = statRestoredBy(kind);
    if (!stat || gauge(*stat).isFull()) {
        return false;
    }
    raise(*stat, boostedGain(gauge(*stat), iLinkNum, kind == SNAME_ELE_DUN, Hero::magics()));
    return true;
}

void GameScene::kuangnuHit() {
    const auto damage = berserkDamage(hero_->striker().hit, iLinkNum, Hero::magics());
    if (!damage || !bothStand()) {
        return;
    }
    blowEffects::berserkStrike(*this, hero_->position(), boss_->position());
    tutorial().berserkStrikeAimed();
    strikeUnderWay_ = true;
    // The damage is fixed now and lands a second later if both still stand. The flag is cleared by
    // a separate call, so a fall in between does not leave the strike marked as under way.
    whileBothStand(kBerserkStrikeSeconds, [this, damage = *damage] { kuangnuHitEnd(damage); });
    after(kBerserkStrikeSeconds, [this] {
        strikeUnderWay_ = false;
        // A turn that was held back for the strike is handed to the player here, once.
        if (std::exchange(turnWaitsForStrike_, false)) {
            setPlaying();
        }
    });
}

void GameScene::kuangnuHitEnd(int damage) {
    boss_->bossHittedAnim();
    boss_->bossHited(damage);
    tutorial().monsterStruck();
}
