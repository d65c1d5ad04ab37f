/// The tree of the passive (beidong) magics, which act in every fight once they are learned.
#pragma once

#include "Classes/hero/MagicTreeLayer.h"

class MagicBeidongLayer : public MagicTreeLayer {
public:
    /// Achievement banners go onto `screen`.
    explicit MagicBeidongLayer(engine::Node& screen);

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void learned(int magic) override;
    void tapped(int magic) override;
    bool mayDrop(int magic) const override;

    engine::Node& screen_;
};
