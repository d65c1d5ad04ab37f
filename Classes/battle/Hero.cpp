/*
 * Works out the hero's stats for one fight, plays his side of each exchange of blows and carries
 * his condition from fight to fight. Which magics are in force is kept in the shared JiNeng state,
 * not in the object, so ending one shows in the next call of magics(). A strike, recoil or dodge
 * is a set of delayed calls timed by the length of its animation. The return to idle is booked
 * with after, while the step that affects the fight goes through whileBothStand and then passes
 * control to the monster or back to the scene.
 */
#include "Classes/battle/Hero.h"

#include "Classes/battle/GameScene.h"
#include "Classes/battle/Roster.h"
#include "Classes/battle/effects/BlowEffects.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/comm/Equip.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/comm/Numbers.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"

using namespace engine;

namespace {

constexpr Vec2 kStandInPlace{160, 840};
constexpr Vec2 kPlace = kStandInPlace + Vec2{15, 0};
constexpr const char* kKnightSkeleton = "yingxiongdaiji.scml";
constexpr const char* kVillagerSkeleton = "zhujuexiugai.scml";
/// The stand-ins of the shock strike and of the dodge; the dodge's parts are pictures.
constexpr const char* kShockSkeleton = "yingxiongzhenji.scml";
constexpr const char* kDodgeSkeleton = "yingxiongcanying.scml";
constexpr float kKnightImageScale = 0.45f;

// A count equal to this value is also how passWeakness recognises the first round of a weakness.
constexpr int kWeaknessRounds = 3;
constexpr int kWeaknessBlood = 20;
/// The share of each maximum with which he starts the fight after a lost one.
constexpr double kShareAfterDefeat = 0.15;
/// From the start of the searing sword's flames to the moment they bite.
constexpr float kSearSeconds = 0.9f;

HeroStats addEquip() {
    Equip& parts = *Equip::SharedEquip();
    // The parts are refreshed before their total is read, so the stats follow the present
    // equipment.
    parts.refreshAll();
    return parts.total();
}

/// What the last fight left. It may lie above the maximum, until a gain brings it back.
int carried(keys::FloatKey key, int maximum) {
    // With nothing stored the maximum is used, so the first fight starts at full strength.
    const float stored = UserDefault::getFloatCfgByKey(key, static_cast<float>(maximum));
    return std::clamp(truncateToInt(stored), 0, kLargestStat);
}

void soundHero() {
    playEffect(sounds::kHeroHit);
}

/// What he stands in: his new look, or the villager that he was.
const char* lookSkeleton() {
    return UserDefault::getBoolCfgByKey(keys::kHeroNewLook, false) ? kKnightSkeleton
                                                                   : kVillagerSkeleton;
}

void store(keys::FloatKey key, double value) {
    UserDefault::saveFloatCf(key, static_cast<float>(value));
}

}  // namespace

Hero::Hero(GameScene& battle) : Fighter(battle, TAG_BAR_HERO_BLOOD, TAG_BAR_HERO_HUJIA) {
    const HeroStats stats = heroStats(heroLevel(), addEquip(), magics());
    // Weakness lowers iBloodTotal during the fight; iBloodBase keeps the true maximum to return
    // to.
    iBloodBase = iBloodTotal = stats.blood;
    iHuJiaTotal = stats.armour;
    iMagicTotal = stats.mana;
    iHit = stats.hitPerTile();
    fBaoji = stats.critical;
    storeStats();

    // Without blood he could neither move nor fall, so he always brings a drop of it.
    iBloodProgress = std::max(carried(keys::kHeroBlood, iBloodTotal), 1);
    // Unlike blood, armour and mana may start at 0.
    iHuJiaProgress = carried(keys::kHeroArmour, iHuJiaTotal);
    iMagicProgress = carried(keys::kHeroMana, iMagicTotal);
}

void Hero::prefetch(const SkillSet& slotted) {
    SpriterDataManager& skeletons = *SpriterDataManager::sharedSpriterDataManager();
    skeletons.prefetchSpriterCache(lookSkeleton());
    skeletons.prefetchSpriterCache(kKnightSkeleton);  // as a stand-in leaves him
    if (slotted.holds(HERO_ZHUDONG_ZHENJI)) {
        skeletons.prefetchSpriterCache(kShockSkeleton);
    }
    if (slotted.holds(HERO_ZHUDONG_CANYING)) {
        skeletons.prefetchSpriterCache(kDodgeSkeleton);
    }
}

void Hero::prefetchPictures(const SkillSet& slotted) {
    if (slotted.holds(HERO_ZHUDONG_CANYING)) {
        SpriterDataManager::sharedSpriterDataManager()->prefetchPictures(kDodgeSkeleton);
    }
}

void Hero::loadFiles() {
    SpriterDataManager::sharedSpriterDataManager()->addSpriterCache(lookSkeleton());
}

bool Hero::inForce(int magic) {
    // An id outside the table throws here rather than reading past its end.
    return JiNeng::getJiNeng()->bZhudongOn.at(magic);
}

void Hero::endMagic(int magic) {
    JiNeng::getJiNeng()->bZhudongOn.at(magic) = false;
}

HeroMagics Hero::magics() {
    const JiNeng& state = *JiNeng::getJiNeng();
    HeroMagics magics;
    for (int magic = 0; magic < kActiveMagicCount; ++magic) {
        // A magic that is off keeps the default entry of a fresh HeroMagics; a level is looked up
        // only for one that is on.
        if (state.bZhudongOn[magic]) {
            magics.active[magic] = magicLevel(ZHUDONG_SCENE, magic);
        }
    }
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        if (state.bBeidongOk[magic]) {
            magics.passive[magic] = magicLevel(BEIDONG_SCENE, magic);
        }
    }
    return magics;
}

void Hero::storeStats() const {
    const UserDefault::Transaction oneSave;
    store(keys::kHeroBloodMax, iBloodTotal);
    store(keys::kHeroArmourMax, iHuJiaTotal);
    store(keys::kHeroManaMax, iMagicTotal);
    UserDefault::saveIntCf(keys::kHeroLevel, heroLevel());
    store(keys::kHeroCritical, fBaoji);
    UserDefault::saveIntCf(keys::kHeroHit, iHit);
}

void Hero::carryOver() const {
    const UserDefault::Transaction oneSave;
    // This helper opens no transaction of its own, so its two stores fall within the one above.
    carryOverHealth();
    store(keys::kHeroMana, iMagicProgress);
}

void Hero::carryOverHealth() const {
    store(keys::kHeroBlood, iBloodProgress);
    store(keys::kHeroArmour, iHuJiaProgress);
}

void Hero::carryOverDefeat() const {
    const UserDefault::Transaction oneSave;
    // The share is taken of iBloodBase, so a weakness at the moment of defeat costs nothing later:
    // a base of 200 leaves 30. A base of 5 leaves 0.75, which is cut to 0 on loading and lifted to
    // 1 by the constructor.
    store(keys::kHeroBlood, iBloodBase * kShareAfterDefeat);
    store(keys::kHeroArmour, iHuJiaTotal * kShareAfterDefeat);
    store(keys::kHeroMana, iMagicTotal * kShareAfterDefeat);
}

void Hero::takeTheStage() {
    // Comparing pointers is enough, because lookSkeleton returns one of these two constants
    // themselves.
    if (lookSkeleton() == kKnightSkeleton) {
        wear(kKnightSkeleton, kPlace, kKnightImageScale);
    } else {
        wear(kVillagerSkeleton, kPlace, 1);
    }
    animHeroNormal();
}

float Hero::playStandIn(const char* skeletonFile, bool useSpriteFrames) {
    ScmlNode& standIn = wear(skeletonFile, kStandInPlace, kKnightImageScale, useSpriteFrames);
    standIn.PlayAnimator(0, false);
    return standIn.getAnimateTimeLength(0);
}

void Hero::dismissStandIn() {
    wear(kKnightSkeleton, kStandInPlace, kKnightImageScale);
    animHeroNormal();
}

void Hero::animHeroHeat() {
    // The order decides when both magics are in force: the shocking strike wins over the searing
    // one.
    if (inForce(HERO_ZHUDONG_ZHENJI)) {
        strikeShocking();
    } else if (inForce(HERO_ZHUDONG_ZHIREZHIJIAN)) {
        strikeSearing();
    } else {
        strikePlainly();
    }
}

void Hero::strikePlainly() {
    const float swing = play(Pose::Attack);
    blowEffects::plainSlash(scene, position(), swing);
    // The blow lands halfway through the swing, while the idle pose waits for its end.
    landStrikeAfter(swing / 2);
    scene.after(swing, [this] { animHeroNormal(); });
}

void Hero::strikeSearing() {
    const float swing = play(Pose::Attack);
    blowEffects::searingSlash(scene, position(), scene.boss().position(), swing);
    // The flames can bite after he is idle again: a swing of 0.8 seconds lands at 0.2 + 0.9 = 1.1
    // seconds.
    landStrikeAfter(swing / 4 + kSearSeconds);
    scene.after(swing, [this] { animHeroNormal(); });
}

void Hero::strikeShocking() {
    const float swing = playStandIn(kShockSkeleton, true);
    scene.after(swing / 2, [this] { heroZhenjiDaoAnim(); });
    // With an animation of 1 second the wave starts at 0.5, and at 1.5 the knight returns and the
    // strike lands.
    scene.after(1.5f * swing, [this] { dismissStandIn(); });
    landStrikeAfter(1.5f * swing);
}

void Hero::landStrikeAfter(float seconds) {
    // The exchange goes on from the monster's side, and not at all if either fighter has fallen by
    // then.
    scene.whileBothStand(seconds, [this] { scene.boss().animBossHitted(); });
}

void Hero::heroZhenjiDaoAnim() {
    blowEffects::shockWave(scene, position());
}

void Hero::animHeroHitted(const BlowLook& look) {
    // A dodge leaves before any damage is rolled, and the magic stays in force for later blows
    // until passCooldowns ends it.
    if (inForce(HERO_ZHUDONG_CANYING)) {
        dodge();
        return;
    }
    scene.blowComing();
    const float recoil = play(Pose::Hit);
    blowEffects::blowOnHero(scene, look, position(), scene.boss().position());
    scene.after(recoil / 2, soundHero);
    scene.after(recoil, [this] { animHeroNormal(); });
    scene.whileBothStand(recoil, [this] { animHeroHittedEnd(); });
    scene.tutorial().heroAttacked();
}

void Hero::dodge() {
    const float seconds = playStandIn(kDodgeSkeleton, false);
    scene.after(seconds, [this] { dismissStandIn(); });
    scene.whileBothStand(seconds, [this] { scene.startMagic(); });
}

void Hero::animHeroHittedEnd() {
    heroHited(scene.boss().rollBlow());
    scene.startMagic();
}

void Hero::heroHited(int damage) {
    // Curse bursts come through here as well as the monster's blows, so the war god stops both.
    if (inForce(HERO_ZHUDONG_ZHANSHEN) || scene.isDecided()) {
        return;
    }
    suffer(static_cast<float>(damage));
    if (!isAlive()) {
        animator().stopActions();  // he falls where he stands, not shaken by the blow
    }
}

void Hero::weaken() {
    // A tile that arrives during a weakness sets the count back to 3, so the next round counts as
    // a first one again and deepens the loss.
    iXuruoRound = kWeaknessRounds;
}

void Hero::passWeakness() {
    if (iXuruoRound == kWeaknessRounds) {
        // Each further weakness bites deeper than the one before.
        iXuruoBlood += kWeaknessBlood;
        // From a maximum of 200 the first weakness takes 20 and leaves 180; one renewed before it
        // lifts takes 40 more and leaves 140. The floor of 1 keeps the maximum above zero.
        iBloodTotal = std::max(iBloodTotal - iXuruoBlood, 1);
        setiBloodProgress(iBloodProgress);
        scene.setProgress(TAG_BAR_HERO_BLOOD);
    }
    // The count falls in the first round too, so a weakness that is not renewed lifts on its third
    // pass. The maximum and the depth are reset, but the blood lost to it is not given back.
    if (--iXuruoRound == 0) {
        iXuruoBlood = 0;
        iBloodTotal = iBloodBase;
        scene.setProgress(TAG_BAR_HERO_BLOOD);
    }
}
