/// Blood, armour or mana as it stands, and how armour shields blood.
#pragma once

struct Gauge {
    int value = 0;
    int maximum = 0;

    bool isFull() const { return value == maximum; }
    bool isAtMostHalf() const { return value <= maximum / 2; }
    float fraction() const {
        return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
    }
};

/// What a fighter has left after a blow.
struct Wound {
    int armour = 0;
    int blood = 0;
};

/// Armour takes a blow first, and what exceeds it comes off blood. A fractional blow is cut off
/// only after the subtraction, so it costs the next whole point.
constexpr Wound takeBlow(int armour, int blood, float damage) {
    const auto less = [](int value, float loss) {
        const float left = static_cast<float>(value) - loss;
        return left > 0 ? static_cast<int>(left) : 0;
    };
    const float overflow = damage - static_cast<float>(armour);
    return {less(armour, damage), overflow > 0 ? less(blood, overflow) : blood};
}
