/// What the screens after a won and a lost fight share: the panel, its summary and two buttons.
#pragma once

#include <string>

#include "Classes/comm/Widgets.h"
#include "Classes/results/FightOutcome.h"

inline constexpr int TAG_FINISH_BTN_MAGIC = 0;
inline constexpr int TAG_FINISH_BTN_HERO = 1;
inline constexpr int TAG_FINISH_BTN_NEXT = 2;
inline constexpr int TAG_FINISH_JINBI = 100;  ///< the amount of coins
inline constexpr int TAG_FINISH_TITLE = 101;

class ResultScreen : public engine::Layer {
protected:
    struct Look {
        const char* music;
        const char* panelFrame;
        std::string titleFrame;
        float titleOffset;  ///< from the window's middle
    };

    struct SummaryRow {
        engine::Sprite* title;
        engine::Label* value;
    };

    explicit ResultScreen(const FightOutcome& fight) : fight_(fight) {}

    /// The height of the middle of the landscape that shows above the panel.
    static float landscapeY();

    virtual void loadPictures();
    /// Starts the music and adds the landscape and the panel. Returns the panel's title.
    engine::Sprite* addScenery(const Look& look);
    /// Adds the five rows under the title. Returns the last, which holds the coins.
    SummaryRow addSummary(const engine::Node& title, int blood, int experience, int coins);
    /// Adds a row under another.
    SummaryRow addRowBelow(const SummaryRow& above, const char* titleName, int value);
    /// Where the summary ends and the hero's experience begins.
    static float summaryBottom(const SummaryRow& coins);

    /// Adds the button with this tag and its caption, at their place on the panel.
    engine::SpriteItem* addButton(int tag, bool shown = true);
    virtual void doMenu(int tag) = 0;

    /// Switches to the magic or the hero screen, by the tag of its button.
    static void developHero(int tag);
    /// Switches to the level selection or the dungeon list that the fight was chosen from.
    void returnToFightChoice() const;

    /// The screen that fades out releases its sheets only now, and some may be this one's too.
    void onReady() override { loadPictures(); }
    void onExit() override;

    const FightOutcome& fight() const { return fight_; }

private:
    SummaryRow addRow(const char* titleName, int value, float top);

    FightOutcome fight_;
    engine::Menu* menu_ = nullptr;
};
