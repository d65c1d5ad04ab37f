/// The star and the "7/12" after it that the world map and the level selection show for an area,
/// and the panel on which they stand.
#pragma once

#include <optional>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// Adds the panel at its picture's own size, or stretched to `size`, with its lower right
/// corner at `lowerRight`. Returns its box, all of which is free for text: its trim lies outside.
engine::Rect addInformationPanel(engine::Node& parent, engine::Vec2 lowerRight,
                                 const std::optional<engine::Vec2>& size = {});

/// Not a node: its pieces are children of the parent that it was given.
class StarCount {
public:
    explicit StarCount(engine::Node& parent);

    float starWidth() const { return star_->width(); }
    /// The last piece of the row.
    const engine::Node& maximumLabel() const { return *maximum_; }

    /// Lays the row out from `leftEdge`, which is level with its middle.
    void show(int collected, int maximum, engine::Vec2 leftEdge);

private:
    engine::Sprite* star_;
    engine::Label* collected_;
    engine::Label* maximum_;
};
