/// Where a change of blood, armour or mana reaches the screen, and a fighter is found to have
/// fallen.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/effects/Fanfares.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/spriter/ScmlNode.h"

namespace {

/// At this share of his blood or less, a blow to the hero flashes the screen red.
constexpr double kDangerShare = 0.3;

bool isMonsters(STAT_BAR bar) {
    return bar == TAG_BAR_BOSS_HUJIA || bar == TAG_BAR_BOSS_BLOOD;
}

}  // namespace

Gauge GameScene::gauge(STAT_BAR bar) const {
    switch (bar) {
        case TAG_BAR_HERO_HUJIA: return hero_->armour();
        case TAG_BAR_HERO_BLOOD: return hero_->blood();
        case TAG_BAR_HERO_MAGIC: return hero_->mana();
        case TAG_BAR_BOSS_HUJIA: return boss_->armour();
        case TAG_BAR_BOSS_BLOOD: return boss_->blood();
    }
    return {};
}

void GameScene::raise(STAT_BAR bar, int amount) {
    // Once the fight is decided neither the stat nor its bar changes, so a late gain cannot alter
    // the outcome.
    if (isDecided()) {
        return;
    }
    // The sum may pass the maximum, and the setter deals with that: mana of 90 out of 100 raised
    // by 20 is stored as 100. The floating number is still given the whole 20.
    const int value = gauge(bar).value + amount;
    switch (bar) {
        case TAG_BAR_HERO_HUJIA: hero_->setiHuJiaProgress(value); break;
        case TAG_BAR_HERO_BLOOD: hero_->setiBloodProgress(value); break;
        case TAG_BAR_HERO_MAGIC: hero_->setiMagicProgress(value); break;
        case TAG_BAR_BOSS_HUJIA: boss_->setiHuJiaProgress(value); break;
        case TAG_BAR_BOSS_BLOOD: boss_->setiBloodProgress(value); break;
    }
    setProgress(bar, amount);
}

void GameScene::setProgress(STAT_BAR bar, int iDiference, bool bBaoji) {
    if (isDecided()) {
        return;
    }
    if (bar == TAG_BAR_HERO_MAGIC) {
        // Mana is adjusted before the gauge is read again below, so the bar shows the adjusted
        // value.
        hero_->setiMagicProgress(swiftMana(hero_->mana(), Hero::magics()));
    }
    bars_->show(bar, gauge(bar));
    bars_->floatNumber(bar, iDiference, bBaoji,
                       isMonsters(bar) ? boss_->position() : hero_->position());
    // The exchange stands first so that bShake is cleared even when a critical hit would shake the
    // background anyway.
    if (std::exchange(bShake, false) || bBaoji) {
        spBg->run(CommFunc::getActionZhendongBG());
    }
    if (iDiference < 0 && bar != TAG_BAR_HERO_MAGIC) {
        showHurt(bar, bBaoji);
    }

    // A fall is looked for only after the bar has been redrawn, and only on a change of blood.
    if (bar == TAG_BAR_BOSS_BLOOD && !boss_->isAlive() && bothStand()) {
        KoOut();
    } else if (bar == TAG_BAR_HERO_BLOOD && !hero_->isAlive()) {
        heroFalls();
    }
}

void GameScene::showHurt(STAT_BAR bar, bool critical) {
    if (isMonsters(bar)) {
        if (!critical) {  // then the whole landscape shakes
            boss_->animator().run(CommFunc::getActionZhendong());
        }
        return;
    }
    hero_->animator().run(CommFunc::getActionZhendong());
    // The share is taken of his blood even when the blow cost armour. With a maximum of 200 the
    // screen flashes at 60 or less.
    if (hero_->getiBloodProgress() <= kDangerShare * hero_->blood().maximum) {
        fanfares::flashRed(*this);
    }
    tutorial().heroHurt();
}
