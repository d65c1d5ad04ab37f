/// The world map: two pages of ten areas. A first tap selects an open area, a second enters it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Classes/comm/Keys.h"
#include "Classes/world/Areas.h"
#include "Classes/world/MapSprite.h"
#include "Classes/world/StarCount.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

inline constexpr int TAG_MAP_BACK = 1;
inline constexpr int TAG_MAP_PREV = 2;
inline constexpr int TAG_MAP_NEXT = 3;

class MapScence : public engine::Layer {
public:
    /// The page and the areas shown come from the store, whatever `areaTag` says.
    static engine::Ref<engine::Scene> scene(int areaTag);

    explicit MapScence(int areaTag) : areaToEnter_(areaTag) {}

protected:
    void onEnter() override;
    void onBackKey() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Page {
        std::vector<MapSprite*> areas;  ///< in tag order
        int selected = 0;               ///< an area tag
        engine::Label* name = nullptr;
        std::optional<StarCount> stars;
    };

    void initMap1();
    void initMap2();
    void buildPage(int page, engine::Vec2 firstArea);
    void addAreaName(const MapSprite& area, int page);
    void initLock(keys::BoolKey lockKey, const MapSprite& area);
    void addInformation(int page);
    void addArrows(engine::Menu& menu);
    void addGuide();

    int currentPage() const { return view_->getiCurPosition(); }
    engine::Node& ground() const { return *view_->container(); }
    void showArrows();
    void showInformation(int page);

    void doMenu(engine::MenuItem& item);
    void turnTo(int page);
    void select(MapSprite& area, int page);
    void enterArea(const MapSprite& area, int page);
    /// Ends the zoom into an area.
    void removeSp(engine::Node& zoom) const;

    engine::ScrollView* view_ = nullptr;
    std::array<Page, kMapPageCount> pages_;
    engine::MenuItem* previous_ = nullptr;
    engine::MenuItem* next_ = nullptr;
    /// The open area on which the present touch began.
    MapSprite* pressed_ = nullptr;
    int areaToEnter_;
    bool entering_ = false;
};
