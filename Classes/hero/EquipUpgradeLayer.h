/// The dialog that compares an equipment part with its next level, and sells that level.
#pragma once

#include <functional>

#include "Classes/comm/ModalLayer.h"
#include "Classes/hero/EquipParts.h"

class EquipUpgradeLayer : public ModalLayer {
public:
    /// `onUpgraded` is called after a purchase, as the dialog closes.
    EquipUpgradeLayer(const EquipPart& part, std::function<void()> onUpgraded);

private:
    void addButtons(const engine::Rect& panel);
    /// Adds the comparison and the price.
    void initSp();
    /// Adds a level's grade and stats under a title. Returns where its third stat would lie.
    engine::Rect addColumn(const char* titleKey, engine::Vec2 corner, int level,
                           const EquipRow& bonuses, engine::Colour commonColour);
    void buy();
    void close();

    const EquipPart& part_;  ///< whose type is `iEquipType`
    std::function<void()> onUpgraded_;
    int level_;
    std::optional<EquipRow> next_;  ///< with its price, `iCoinCost` and `iDiamondCost`
    /// The upgrade can be paid for.
    bool bEnabled;
    engine::Sprite* btnUpgrade = nullptr;
    engine::Sprite* spEquipFrame = nullptr;
};
