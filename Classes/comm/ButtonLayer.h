/// The bar of five tabs along the bottom of the hub screens.
#pragma once

#include <optional>
#include <vector>

#include "Classes/comm/BtnSprite.h"
#include "Classes/comm/GameManager.h"
#include "engine/scene/Layer.h"

enum TAB_ID : int { TAG_TAB_MAP = 10, TAG_TAB_HERO, TAG_TAB_MAGIC, TAG_TAB_TASK, TAG_TAB_SHOP };

/// The screen that a tab opens. The shop's opens the free-coins offer over the screen instead.
constexpr std::optional<SCENE_ID> screenOf(TAB_ID tab) {
    switch (tab) {
        case TAG_TAB_MAP: return SCENE_MAP;
        case TAG_TAB_HERO: return SCENE_HERO;
        case TAG_TAB_MAGIC: return SCENE_MAGIC;
        case TAG_TAB_TASK: return SCENE_FUBEN;
        case TAG_TAB_SHOP: break;
    }
    return std::nullopt;
}

/// It swallows every touch that reaches it at priority 0, on the bar or not, except one on a tab
/// that a guide has locked. Whatever else needs touches at priority 0 must be added after it.
class ButtonLayer : public engine::Layer {
public:
    /// Where the hub screens add it.
    static constexpr int kZ = 4;
    static constexpr int kTag = 0;

    explicit ButtonLayer(TAB_ID activeTab);

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void release();
    void open(TAB_ID tab);

    TAB_ID activeTab_;
    std::vector<engine::Ref<BtnSprite>> buttons_;
    BtnSprite* pressed_ = nullptr;
};
