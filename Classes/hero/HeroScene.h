/// The hero screen: balances, item stocks, the hero's stats, and the equipment table from which
/// parts are upgraded. It is built anew after every upgrade, so it never has to refresh itself.
#pragma once

#include "Classes/hero/EquipParts.h"
#include "Classes/hero/HeroSheet.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"

class HeroScene : public engine::Layer, private engine::TableSource {
public:
    static constexpr int TAG_ADD_ITEM = 100;
    /// Plus the row's index.
    static constexpr int TAG_ROW_HIGHLIGHT = 1000;

    static engine::Ref<engine::Scene> scene(bool showBack);
    explicit HeroScene(bool showBack) : bShowBack(showBack) {}

private:
    // The screen, in HeroScene.cpp.
    void onReady() override { lodingRES(); }
    void onBackKey() override;
    /// Builds the screen (loding: loading).
    void lodingRES();
    /// The items' stocks, and their plus item (`btnDaoju`).
    void addItemStrip(engine::Menu& menu);
    /// The panel of the hero's stats (`spXiangqing`).
    void addStatPanel();
    /// Works out the stats with the equipment's bonuses.
    static HeroSheet addEquip();
    engine::Ref<engine::Scale9Sprite> makeOuterFrame() const;
    engine::MenuItem::Handler menuHandler();
    void doMenu(int tag);

    // The equipment table, in HeroSceneTable.cpp.
    void addTable();
    int cellCount() const override { return kEquipCount; }
    engine::Vec2 cellSize() const override;
    /// Gives the row its background (`spCellBg`), which nothing keeps.
    void buildCell(engine::TableCell& cell) override;
    void cellHighlighted(engine::TableCell& cell, engine::Vec2 point) override;
    void cellUnhighlighted(engine::TableCell& cell) override;
    void cellTouched(engine::TableCell& cell, engine::Vec2 point) override;
    /// Opens the upgrade dialog (bay: buy).
    void baySomething(const EquipPart& part);
    void upgraded();

    // The guides, in HeroSceneGuide.cpp.
    void addGuides();
    void addGuideBasics(const std::string& textKey);
    /// Ends the equipment guide if the player cannot do what it asks.
    void endHopelessGuide();
    void guideToUpgradeButton();
    /// Shows the equipment guide's last step.
    void heroHelpBack();
    void dismissThirdGuide();

    bool bShowBack;
    /// The outer frame (waikuang) around the hero and the table.
    engine::Scale9Sprite* spWaiKuang = nullptr;
};
