/// The overlay that covers a screen, and takes every touch, while the screen loads.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

inline constexpr int TAG_LODING_LAYER = 111111;

class LodingLayer : public engine::Layer {
public:
    /// Covers `screen` with a new overlay.
    static void show(engine::Node& screen);
    /// Calls `setLodingPro` on the screen's overlay, if it still has one.
    static void report(engine::Node& screen, float fraction);
    /// Has the loader read the overlay's pictures, for a screen that is about to show it.
    static void prefetch();

    LodingLayer();

    /// Shows the progress, 0 to 1. A second after a report of exactly 1 the overlay is gone.
    void setLodingPro(float fraction);

protected:
    void onExit() override;
    /// While it shows, the screen under it is not drawn.
    bool coversWindow() const override;

private:
    void showPercent(float percent);
    void callBack();

    /// It fills the window.
    engine::Sprite* background_;
    engine::ProgressBar* bar_;
    engine::Label* label_;
};
