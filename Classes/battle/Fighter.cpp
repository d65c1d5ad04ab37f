/*
 * Keeps a fighter's blood, armour and skeleton in step with the battle scene. Wearing a skeleton
 * replaces the node on the stage, and playing or asking the position acts on that node, so a
 * skeleton must be worn first. A blow is split by the rules, written into the fields, and only
 * then reported to the bars.
 */
#include "Classes/battle/Fighter.h"

#include <utility>

#include "Classes/battle/GameScene.h"
#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"

using namespace engine;

Vec2 Fighter::position() const {
    return animator_->position();
}

float Fighter::play(Pose pose) {
    const int animation = static_cast<int>(pose);
    animator_->PlayAnimator(animation, pose == Pose::Idle);
    return animator_->getAnimateTimeLength(animation);
}

ScmlNode& Fighter::wear(const std::string& skeletonFile, Vec2 at, float imageScale,
                        bool useSpriteFrames) {
    if (animator_) {
        animator_->remove();
    }
    SpriterDataManager::sharedSpriterDataManager()->addSpriterCache(skeletonFile);
    animator_ = scene.add(make<ScmlNode>(skeletonFile, useSpriteFrames), depth::kFighters);
    animator_->setImageScale(imageScale);
    animator_->setPosition(at);
    return *animator_;
}

void Fighter::suffer(float damage, bool critical, bool pierces) {
    const int shielding = pierces ? 0 : iHuJiaProgress;
    const Wound left = takeBlow(shielding, iBloodProgress, damage);
    const int loss = -static_cast<int>(damage);
    const bool bleeds = std::exchange(iBloodProgress, left.blood) != left.blood;
    // A piercing blow is reckoned as if there were no armour, so leaving here keeps the real
    // armour value from being overwritten.
    if (shielding == 0) {
        scene.setProgress(bloodBar_, loss, critical);
        return;
    }
    // One number rises for the whole blow, even where a part of it reaches the blood.
    iHuJiaProgress = left.armour;
    if (bleeds) {
        scene.setProgress(bloodBar_, 0, critical);
    }
    scene.setProgress(armourBar_, loss, critical);
}
