/// The tree of the active (zhudong) magics, whose three slots are the skill buttons of a fight.
#pragma once

#include "Classes/hero/MagicTreeLayer.h"

class MagicScene;

class MagicZhudongLayer : public MagicTreeLayer {
public:
    explicit MagicZhudongLayer(MagicScene& screen);

private:
    void tapped(int magic) override;
    bool mayPick(int magic) const override;
    bool mayDrop(int magic) const override;
    bool slotAccepts(int slot) const override;
    void slotFilled() override;

    /// Counts a magic just learned toward the achievements (successes).
    void SuccessZhuDongFirst(int magic);
    /// Whether the magic is in a slot (checkde: checked).
    static bool isMagicCheckde(int magic);
    /// Has the tree's own guide hand show a drag.
    void showDrag(int magic, int slot);

    MagicScene& screen_;
};
