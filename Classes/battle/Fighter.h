/// What the hero and the monster have in common: blood behind armour, and a skeleton on the stage.
#pragma once

#include <algorithm>
#include <string>

#include "Classes/battle/BattleIds.h"
#include "Classes/battle/rules/Gauge.h"
#include "engine/core/Geometry.h"

class GameScene;
class ScmlNode;

/// The animations of a fighter's skeleton. Only the hero casts.
enum class Pose { Idle, Attack, Hit, Cast };

/// In the names, Progress is the present value, Total the maximum and HuJia armour.
class Fighter {
public:
    Gauge blood() const { return {iBloodProgress, iBloodTotal}; }
    Gauge armour() const { return {iHuJiaProgress, iHuJiaTotal}; }
    bool isAlive() const { return iBloodProgress > 0; }

    int getiBloodProgress() const { return iBloodProgress; }
    int getiHuJiaProgress() const { return iHuJiaProgress; }
    /// These keep the value within 0 and its maximum, and leave its bar alone.
    void setiBloodProgress(int value) { iBloodProgress = std::clamp(value, 0, iBloodTotal); }
    void setiHuJiaProgress(int value) { iHuJiaProgress = std::clamp(value, 0, iHuJiaTotal); }

    /// The skeleton on the stage: the hero's is `animatorHero`, the monster's `animatorBoss`.
    ScmlNode& animator() const { return *animator_; }
    engine::Vec2 position() const;
    /// Starts an animation, and returns its length in seconds. Only the idle one loops.
    float play(Pose pose);

protected:
    Fighter(GameScene& battle, STAT_BAR bloodBar, STAT_BAR armourBar)
        : scene(battle), bloodBar_(bloodBar), armourBar_(armourBar) {}

    /// Puts a skeleton on the stage in place of the present one.
    ScmlNode& wear(const std::string& skeletonFile, engine::Vec2 at, float imageScale,
                   bool useSpriteFrames = true);
    /// Takes a blow, armour first unless it pierces, and shows it on the bars.
    void suffer(float damage, bool critical = false, bool pierces = false);

    GameScene& scene;
    int iBloodProgress = 0;
    int iHuJiaProgress = 0;
    int iBloodTotal = 1;
    int iHuJiaTotal = 1;

private:
    STAT_BAR bloodBar_;
    STAT_BAR armourBar_;
    ScmlNode* animator_ = nullptr;
};
