/// The list of achievements (successes), where the reward of each reached one is claimed.
#pragma once

#include "engine/widgets/TableView.h"

/// The caption on the button of a reward that can be claimed.
inline constexpr int TAG_ACHIEVE_GAIN = 1000;

class SuccessScene : public engine::Layer, private engine::TableSource {
public:
    static engine::Ref<engine::Scene> scene();
    /// Counts coins (jinbi) just earned toward the four coin achievements, which show no banner.
    static void SuccessJinBi(int coins);

    SuccessScene() { listenToBackKey(); }

protected:
    void onReady() override { lodingRES(); }
    void onBackKey() override;

private:
    /// Loads the sheets and builds the screen.
    void lodingRES();

    int cellCount() const override;
    engine::Vec2 cellSize() const override;
    void buildCell(engine::TableCell& cell) override;
    void cellHighlighted(engine::TableCell& cell, engine::Vec2 point) override;
    void cellUnhighlighted(engine::TableCell& cell) override;
    void cellTouched(engine::TableCell& cell, engine::Vec2 point) override;

    engine::TableView* table_ = nullptr;
};
