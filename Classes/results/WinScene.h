/// The screen after a won fight: it pays the rewards, raises the hero and opens the next area.
#pragma once

#include "Classes/results/ResultScreen.h"
#include "Classes/results/Rewards.h"

class ExperienceBar;

inline constexpr int TAG_FINISH_JINBI_BOX = 102;
inline constexpr int TAG_FINISH_ZUANSHI_BOX = 103;
inline constexpr int TAG_FINISH_ZUANSHI = 1010000000;  ///< the amount of diamonds

class WinScene : public ResultScreen {
public:
    static engine::Ref<engine::Scene> scene(bool bFuben, int iLevel, int iWitchLevel, int iRound,
                                            int iMaxCombo, int iStarCount, bool bFirstClear);

    explicit WinScene(const FightOutcome& fight) : ResultScreen(fight) {}

    /// A win is stored before this screen opens what it has earned. At a start, this makes up for a
    /// game that was closed in between.
    static void finishInterruptedWin();

protected:
    void onEnter() override;
    void loadPictures() override;
    void doMenu(int tag) override;

private:
    // WinScene.cpp
    void updateTeachingFlags() const;
    void reportAchievements();
    void showSummary(const engine::Node& title, const Rewards& rewards);
    void showButtons();
    void leaveToDevelop(int tag);
    void pressNextButton();
    void leaveByNextButton();

    // WinSceneLevelUp.cpp
    /// One step of the chain that adds the experience and levels up (shengji), a level at a time.
    void shengji(int iExperience);
    void announceLevelUp();
    void TouchAble() { bTouchAble = true; }

    // WinSceneTreasure.cpp
    void showerCoins(engine::Label& label, int coins);
    void showerDiamonds(engine::Label& label, int diamonds);
    /// Each throws one coin (jinbi) or diamond (zuanshi) from its box, and then the next.
    void AnimJinbiSP(int coinsLeft);
    void AnimZuanshiSP(int diamondsLeft);

    ExperienceBar* experienceBar_ = nullptr;
    engine::Label* levelUpHint_ = nullptr;
    float titleY_ = 0;
    /// The left end of the coins' amount, from which all the treasure is placed.
    engine::Vec2 coinsAt_;

    bool bLevelUpSound = true;  ///< no level-up has been announced yet
    bool bTouchAble = false;    ///< the experience is counted and the buttons react
    bool bLeaving = false;      ///< the player wants to go on, so no further coin flies
};
