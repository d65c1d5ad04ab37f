/// The shop's tab of coin (jinbi) and diamond packs: the gift pack, then two packs to a row.
#pragma once

#include "engine/widgets/TableView.h"

/// A press only asks the Java part to sell the pack; `natives::payBack` grants it.
class ShopJinbiLayer : public engine::Layer, private engine::TableSource {
public:
    /// An embedded shop has no tab bar to leave room for.
    explicit ShopJinbiLayer(bool embedded);

    /// Counts bought diamonds toward their four achievements. No purchase reports to it.
    void SuccessDiamond(int diamonds);

private:
    int cellCount() const override;
    engine::Vec2 cellSize() const override;
    float cellHeight(int index) const override;
    void buildCell(engine::TableCell& cell) override;
    void cellHighlighted(engine::TableCell& cell, engine::Vec2 point) override;
    void cellUnhighlighted(engine::TableCell& cell) override;
    void cellTouched(engine::TableCell& cell, engine::Vec2 point) override;
};
