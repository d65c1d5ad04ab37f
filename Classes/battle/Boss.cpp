/*
 * Runs the monster's side of a fight: draws group members at random without repeating one, loads
 * and releases their files, and plays out blows in both directions. A hero's strike passes through
 * the recoil, the roll of the strike and the damage, and then leads to the monster's turn if it
 * still stands. `bossUsed` records who has come on and `loaded_` whose files were loaded; drawing,
 * loading ahead and releasing rest on these two. The bars and the stun belong to the one object: a
 * new member gets full blood, but the stun stays.
 */
#include "Classes/battle/Boss.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/Roster.h"
#include "Classes/battle/effects/BlowEffects.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kShockStunRounds = 3;
constexpr float kWalkSeconds = 0.5f;
constexpr float kLingerSeconds = 0.3f;

/// Far enough beyond the right edge for the largest monster to be out of sight.
float offStageX() {
    return windowSize().x + 300;
}

}  // namespace

Boss::Boss(GameScene& battle, const MonsterStats& stats)
    : Fighter(battle, TAG_BAR_BOSS_BLOOD, TAG_BAR_BOSS_HUJIA), stats_(stats) {
    iBloodProgress = iBloodTotal = stats.blood;
    // A monster without armour still needs a maximum: a cursed shield can give it some.
    iHuJiaTotal = stats.armour > 0 ? stats.armour : stats.blood;
    // With 200 blood and no armour, the maximum is 200 and the current armour 0.
    iHuJiaProgress = stats.armour;
    drawMember();
}

void Boss::prefetch(const MonsterStats& stats) {
    for (int member = 0; member < kGroupSize; ++member) {
        const int id = monsterId(stats.spId, member);
        prefetchSkeleton(stats.spId, member);
        assets().prefetchSheet(roster::sheetFile(id), roster::sheetTextureFile(id));
    }
}

void Boss::prefetchSkeleton(int group, int member) {
    SpriterDataManager::sharedSpriterDataManager()->prefetchSpriterCache(
        roster::skeletonFile(monsterId(group, member)));
}

void Boss::forgetSkeletons(int group) {
    for (int member = 0; member < kGroupSize; ++member) {
        SpriterDataManager::sharedSpriterDataManager()->forget(
            roster::skeletonFile(monsterId(group, member)));
    }
}

void Boss::loadMember(int member) {
    // Marks the member as loaded and tells whether it already was, so that `loadNextComing` and a
    // later `drawMember` load its files once between them.
    if (std::exchange(loaded_.at(member), true)) {
        return;
    }
    const int id = monsterId(stats_.spId, member);
    SpriterDataManager::sharedSpriterDataManager()->addSpriterCache(roster::skeletonFile(id));
    assets().loadSheet(roster::sheetFile(id), roster::sheetTextureFile(id));
}

bool Boss::othersMayCome(int monsters) const {
    // The monster on the stage counts too: in a fight of 3, two used members give true and three
    // give false.
    return std::ranges::count(bossUsed, true) < monsters;
}

void Boss::loadNextComing(int monsters) {
    // Takes the first unloaded member in order, not the one that will be drawn next, since that is
    // only rolled in `drawMember`. Each call loads one member at most, which spreads the work.
    const auto next = std::ranges::find(loaded_, false);
    if (othersMayCome(monsters) && next != loaded_.end()) {
        loadMember(static_cast<int>(next - loaded_.begin()));
    }
}

// `loaded_` keeps its marks, so this object would not load a member again after its files are
// given back here.
void Boss::releaseFiles() const {
    for (int member = 0; member < kGroupSize; ++member) {
        const int id = monsterId(stats_.spId, member);
        assets().releaseSheet(roster::sheetFile(id));
        SpriterDataManager::sharedSpriterDataManager()->forget(roster::skeletonFile(id));
    }
}

void Boss::releaseIdleFiles(int monsters) const {
    const bool othersCome = othersMayCome(monsters);
    // Members may share their files.
    std::set<std::string, std::less<>> kept;
    // Collects everything still needed before anything is dropped. In a single pass, a fallen
    // member could take away a file that a later member of the group shares.
    for (int member = 0; member < kGroupSize; ++member) {
        const int id = monsterId(stats_.spId, member);
        // The member on the stage is kept by its id, because `bossUsed` is already set for it.
        // When the second of 2 monsters is on, `othersCome` is false and only that one's files
        // stay.
        if (id == id_ || (othersCome && !bossUsed[member])) {
            kept.insert({roster::sheetFile(id), roster::skeletonFile(id)});
        }
    }
    for (int member = 0; member < kGroupSize; ++member) {
        const int id = monsterId(stats_.spId, member);
        if (const std::string sheet = roster::sheetFile(id); !kept.contains(sheet)) {
            assets().releaseSheet(sheet);
            assets().forgetPrefetch(sheet);
        }
        if (const std::string skeleton = roster::skeletonFile(id); !kept.contains(skeleton)) {
            SpriterDataManager::sharedSpriterDataManager()->forget(skeleton);
        }
    }
}

int Boss::rollBlow() const {
    return rollMonsterBlow(stats_.hitMix, stats_.HitMax, engine::random);
}

void Boss::drawMember() {
    std::vector<int> fresh;
    for (int member = 0; member < kGroupSize; ++member) {
        if (!bossUsed[member]) {
            fresh.push_back(member);
        }
    }
    // Needs a member that has not come on: once all `kGroupSize` are used, `fresh` is empty and no
    // index into it is valid.
    const int member = fresh.at(engine::random(static_cast<int>(fresh.size())));
    bossUsed[member] = true;
    // Loads nothing if `loadNextComing` has already fetched this member. Otherwise the files are
    // read now, before `wear` asks for the skeleton.
    loadMember(member);
    id_ = monsterId(stats_.spId, member);
    const Placement place = roster::placement(id_);
    wear(roster::skeletonFile(id_), place.position, place.imageScale).setTag(id_);
    animBossNormal();
}

void Boss::fall() {
    iBloodProgress = iHuJiaProgress = 0;
    // The fallen monster lies for 0.3 s and then slides out in 0.5 s at its own height, 0.8 s in
    // all.
    animator().run(
        sequence(delay(kLingerSeconds), moveTo(kWalkSeconds, {offStageX(), position().y})));
}

void Boss::bringInNext() {
    drawMember();
    // `drawMember` has just put the newcomer at its own place, so this is where the walk must end.
    // In a window 640 wide and with a place at x 500, it is set to 940 and moves by -440.
    const Vec2 place = position();
    animator().setX(offStageX());
    animator().run(moveBy(kWalkSeconds, place - position()));
    iBloodProgress = iBloodTotal;
    iHuJiaProgress = iHuJiaTotal == iBloodTotal ? 0 : iHuJiaTotal;
}

void Boss::animBossHeat() {
    // The counter goes on showing 0 until the blow lands.
    scene.countdowns().ROUND_HIT = stats_.iRoundHit;
    // A stunned monster has no swing whose callbacks could go on with the round, so this branch
    // shows the counter itself and starts the player's magic phase directly.
    if (bDizzy) {
        animBossNormal();
        scene.countdowns().show();
        scene.startMagic();
        return;
    }
    const float swing = play(Pose::Attack);
    // The blow lands halfway through the swing: if that lasts 1.2 s, the hero is hit at 0.6 s and
    // the monster idles again at 1.2 s.
    scene.whileBothStand(swing / 2, [this] {
        scene.countdowns().show();
        scene.hero().animHeroHitted(roster::blowLook(id_));
    });
    scene.after(swing, [this] { animBossNormal(); });
}

// Returns the length of the recoil, which both callers use as the delay before their next step.
float Boss::recoil() {
    playEffect(sounds::kMonsterHit);
    blowEffects::blowOnMonster(scene, position());
    return play(Pose::Hit);
}

void Boss::animBossHitted() {
    scene.whileBothStand(recoil(), [this] { animBossHittedEnd(); });
}

void Boss::bossHittedAnim() {
    scene.whileBothStand(recoil(), [this] { animBossNormal(); });
}

void Boss::animBossHittedEnd() {
    // Rolled before the two magics below are ended, because the roll reads `Hero::magics()`;
    // ending them first would leave them out of this strike.
    const Strike strike =
        rollStrike(scene.hero().striker(), scene.linkLength(), Hero::magics(), engine::random);
    // These two last for one strike.
    Hero::endMagic(HERO_ZHUDONG_ZHIREZHIJIAN);
    Hero::endMagic(HERO_ZHUDONG_ZHENJI);
    // The stun is set before `bossHitted`, which may hand over to the monster's turn, where
    // `bDizzy` decides whether it attacks.
    if (strike.stuns) {
        stun(kShockStunRounds, depth::kHud);
    }
    // The fraction is cut off: 7.8 stolen gives the hero 7.
    if (strike.stolenBlood > 0) {
        scene.raise(TAG_BAR_HERO_BLOOD, static_cast<int>(strike.stolenBlood));
    }
    bossHitted(strike);
}

void Boss::bossHitted(const Strike& strike) {
    suffer(strike.damage, strike.critical, strike.pierces);
    scene.tutorial().monsterStruck();
    // Asked only after `suffer`, so a strike that fells the monster gives it no further turn.
    if (isAlive()) {
        animBossNormal();
        scene.monsterTurn();
    } else if (!GameScene::isFirstFight()) {
        scene.hero().carryOver();
    }
}

void Boss::bossHited(int damage) {
    if (scene.bothStand()) {
        suffer(static_cast<float>(damage));
    }
}

void Boss::stun(int rounds, int starsZ) {
    bDizzy = true;
    // Stuns add up: 3 more rounds on top of 2 that are left make 5.
    iDizzyRound += rounds;
    scene.statusIcons().addStun(iDizzyRound, position(), starsZ);
}

// After a stun of 3 rounds, three calls show 2, 1 and 0, and the fourth clears `bDizzy`.
void Boss::passStun() {
    if (iDizzyRound == 0) {
        bDizzy = false;
    } else {
        scene.statusIcons().showStun(--iDizzyRound);
    }
}
