/// The tree of the passive (beidong) magics, which act in every fight once they are learned.
#pragma once

#include "Classes/hero/MagicTreeLayer.h"

class MagicBeidongLayer : public MagicTreeLayer {
public:
    /// Achievement banners go onto `screen`.
    explicit MagicBeidongLayer(engine::Node& screen);

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void tapped(int magic) override;
    bool mayDrop(int magic) const override;

    /// Puts a magic just learned into force, and counts it toward its achievement (success).
    void SuccessBeiDongFirst(int magic);

    engine::Node& screen_;
};
