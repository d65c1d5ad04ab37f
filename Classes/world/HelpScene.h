/// The three help pages, turned by swipes or by the arrows.
#pragma once

#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

inline constexpr int TAG_HELPPAGE_BACK = 0;
inline constexpr int TAG_HELPPAGE_LEFT = 2;
inline constexpr int TAG_HELPPAGE_RIGHT = 3;
inline constexpr int TAG_HELPPAGE_DOT = 100;  ///< plus the page

class HelpScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> sceneHelp();

    HelpScene();

protected:
    void onBackKey() override { backToTitle(); }

private:
    /// The pages are drawn 480 wide.
    float getBackgroundScale() const { return width() / 480; }
    void addPages();
    void addDots();
    engine::MenuItem* addArrow(engine::Menu& menu, int tag, float side);

    void doMenu(engine::MenuItem& item);
    void backToTitle();
    void turnBy(int pages);
    void showPage();
    /// Marks the dot (dian) of the current page.
    void changeDian();

    engine::MenuItem* left_ = nullptr;
    engine::MenuItem* right_ = nullptr;
    engine::ScrollView* pages_ = nullptr;
};
