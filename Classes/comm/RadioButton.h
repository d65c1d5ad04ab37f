/// A row of titled tabs, of which one is selected. Its position is the centre of the row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Menu.h"

class RadioButton : public engine::Layer {
public:
    static constexpr int kMenuTag = 100;

    /// `onSelect` hears the index of each tab that the player changes to.
    RadioButton(const std::vector<std::string>& titles, float gap, int selectedIndex,
                std::function<void(int index)> onSelect);

    int selectedIndex() const { return selected_; }
    /// Presses a tab as the player would.
    void doMenu(int index);

private:
    std::vector<engine::SpriteItem*> items_;
    int selected_;
    std::function<void(int)> onSelect_;
};
