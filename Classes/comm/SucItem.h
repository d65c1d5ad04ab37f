/// The banner that announces a reached achievement, and the card that it shares with the list.
#pragma once

#include "Classes/comm/Achievements.h"
#include "engine/scene/Layer.h"

/// Slides in over the top edge and out again, then removes itself. It takes no touches.
class SucItem : public engine::Layer {
public:
    static constexpr int kZ = 100000;

    static engine::Ref<SucItem> create(ACHIEVE_ID id);

    explicit SucItem(ACHIEVE_ID id);

private:
    void callBack();
};

engine::Vec2 achievementCardSize();

void loadAchievementSheets();

/// Adds an achievement's box, icon, texts and reward to `parent`, centred at the height `y`.
void addAchievementCard(engine::Node& parent, ACHIEVE_ID id, int progress, float y);
