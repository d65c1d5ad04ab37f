/// The strips of digits from which the battle's numbers are cut.
#pragma once

#include "Classes/comm/Widgets.h"

struct DigitStrip {
    const char* file;
    engine::Vec2 cell;

    /// Adds a label whose lower left corner is at `at`.
    engine::StripLabel& add(engine::Node& parent, std::string_view text, engine::Vec2 at,
                            float scale, int z) const {
        auto* label = parent.add(engine::make<engine::StripLabel>(text, file, cell), z);
        label->setPosition(at);
        label->setScale(scale);
        return *label;
    }

    /// Adds a label whose centre is at `at`.
    void addCentred(engine::Node& parent, int value, engine::Vec2 at, float scale, int z) const {
        add(parent, std::to_string(value), at, scale, z).setAnchor({0.5f, 0.5f});
    }
};

namespace digits {

inline constexpr DigitStrip kLevel{"num_level.png", {30, 40}};

// These also hold the two signs, in the cells after the 9.
inline constexpr DigitStrip kYellow{"num_yellow.png", {28, 30}};
inline constexpr DigitStrip kGreen{"num_green.png", {28, 30}};
inline constexpr DigitStrip kBlue{"num_blue.png", {28, 30}};
inline constexpr DigitStrip kRed{"num_red.png", {28, 30}};
inline constexpr DigitStrip kCritical{"num_baoji.png", {32, 36}};
inline constexpr char kPlus = ':';
inline constexpr char kMinus = ';';

}  // namespace digits
