/// The screen after a lost fight. It grants nothing, and a tap beside its buttons leads on.
#pragma once

#include "Classes/results/ResultScreen.h"

class FailScene : public ResultScreen {
public:
    static engine::Ref<engine::Scene> scene(bool bFuben, int iLevel, int iWitchLevel, int iRound,
                                            int iMaxCombo);

    explicit FailScene(const FightOutcome& fight) : ResultScreen(fight) {}

protected:
    void onEnter() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void doMenu(int tag) override;
};
