/// The daily prize box: the five days of a streak, of which today's can be claimed once.
#pragma once

#include "Classes/comm/ModalLayer.h"
#include "Classes/world/DailyRewards.h"

/// A row's background, chest and mark are tagged with these plus the row's index.
inline constexpr int TAG_PRIZE_ROW = 0;
inline constexpr int TAG_PRIZE_BOX = 200;
inline constexpr int TAG_PRIZE_MARK = 300;
inline constexpr int TAG_PRIZE_CLOSE = 5;

enum PRIZE_STATE : int { PRIZE_LOCKED, PRIZE_TODAY, PRIZE_TAKEN };

class EverydayPrize : public ModalLayer {
public:
    /// Large and seldom needed, so the box loads it itself; the title releases it.
    static constexpr const char* kSheet = "everyday_layer_list_enja.plist";

    EverydayPrize();

private:
    engine::Sprite* addRow(int day, float firstRowY);
    void addAmount(int amount, const char* icon, float x, const engine::Node& row);
    void showState(int day, PRIZE_STATE state);
    void armCloseButton();
    void claim(int day);
    /// Closes the box for a new player, who has no close button.
    void firstFN() { remove(); }

    std::array<DailyPrize, kPrizeDays> prizes_ = readDailyPrizes();
};
