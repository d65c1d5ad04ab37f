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

/// For an achievement reached just as its screen is to be built anew: the next screen that shows
/// waiting banners announces it, for the whole time of a banner.
void announceOnNextScreen(ACHIEVE_ID id);
void showWaitingBanners(engine::Node& screen);

engine::Vec2 achievementCardSize();

void loadAchievementSheets();
/// For a screen on which a banner may appear.
void prefetchAchievementSheets();

/// Adds an achievement's box, icon, texts and reward to `parent`, centred at the height `y`.
void addAchievementCard(engine::Node& parent, ACHIEVE_ID id, int progress, float y);
