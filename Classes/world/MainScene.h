/// The title screen: the play button, the achievements with their badge, and the settings drawer.
/// It also asks the date service for today's date, and offers the daily prize.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace engine {
struct HttpResponse;
}

enum MAIN_TAG : int {
    TAG_MAIN_PLAY = 200,
    TAG_MAIN_SUCCEED,  ///< the achievement list
    TAG_MAIN_SET,      ///< the settings drawer
    TAG_MAIN_MUSIC,
    TAG_MAIN_ABOUT,
    TAG_MAIN_HELP,
    TAG_MAIN_MORE,  ///< more games
    TAG_MAIN_OUT,   ///< exit
    TAG_MAIN_GIFT,
    TAG_MAIN_LIZI = 1000,  ///< particles
};

class MainScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();
    /// Starts decoding what the screen shows first, so that it comes up sooner.
    static void prefetch();
    /// Whether the play button begins the first fight rather than opening the world map: until
    /// that fight has been won.
    static bool playBeginsAFight();

    /// Shows the starter gift's item, over that of the achievements, until the gift is taken.
    void offerGift();

protected:
    void onEnter() override;
    void onReady() override { lodingRES(); }
    void update(float seconds) override;
    void onBackKey() override;

private:
    void lodingRES();
    void addBackground();
    engine::SpriteItem* addButton(engine::Menu& menu, const std::string& picture, MAIN_TAG tag);
    void addBadge(engine::Vec2 position);
    void addDrawer(engine::Menu& menu);

    engine::MenuItem::Handler menuHandler();
    void doMenu(engine::MenuItem& item);
    void play();
    void toggleDrawer();
    void Open();
    void Close();
    void slideDrawer(float direction, float lineScale);
    void animBack() { menusEnabled_ = true; }

    void requestDate();
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    engine::SpriteItem* play_ = nullptr;
    engine::SpriteItem* achievements_ = nullptr;
    engine::SpriteItem* settings_ = nullptr;
    engine::SpriteItem* gift_ = nullptr;
    engine::ToggleItem* music_ = nullptr;
    engine::Sprite* drawerLine_ = nullptr;
    /// From the lowest to the highest of the open drawer.
    std::vector<engine::MenuItem*> drawerItems_;
    bool drawerOpen_ = false;
    bool menusEnabled_ = true;
};
