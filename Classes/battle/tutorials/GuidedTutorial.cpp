#include "Classes/battle/tutorials/GuidedTutorial.h"

#include <algorithm>

#include "Classes/comm/UserDefault.h"

using namespace engine;

void GuidedTutorial::begin() {
    if (std::exchange(begun_, true)) {
        return;
    }
    guide::addTextBox(battle_, "first_0", guide::kTextBoxY,
                      [this](MenuItem& box) { battle_.doMenu(box.tag()); });
    guide::addArrow(battle_);
    guide::addHand(battle_, {});
    hideLesson();
    start();
}

void GuidedTutorial::resume() {
    // With the items and the pause held, a board without a link would be a dead end.
    while (!offersLink(battle_.view().tiles)) {
        battle_.initEle();
    }
    if (waitingStep_) {
        std::exchange(waitingStep_, nullptr)();
    } else {
        playerTurn();
    }
}

void GuidedTutorial::fightDecided(bool won) {
    if (won) {
        finish();
    } else {
        running_ = false;
        guide::remove(battle_);
    }
}

void GuidedTutorial::markTaught() {
    UserDefault::saveBoolCf(flagKey_, false);
}

void GuidedTutorial::finish() {
    running_ = false;
    guide::remove(battle_);
    markTaught();
}

CutoutNode& GuidedTutorial::show(const Lesson& lesson) {
    showsLesson_ = true;
    guide::setText(battle_, lesson.textKey);
    guide::setShown(battle_, {TAG_HELP_TEXTBOX, TAG_HELP_TEXT}, true);
    guide::setShown(battle_, {TAG_HELP_ARROW}, lesson.asksForTap);
    showHand(lesson.handPath);

    CutoutNode& mask = *guide::showMask(battle_);
    if (lesson.layout) {
        battle_.initEle(lesson.layout);
        lightCells(mask, lesson.layout->chain);
    }
    if (lesson.litBar) {
        const Node& bar = *battle_.child(*lesson.litBar);
        Node* hole = mask.addHole(make<Node>());
        hole->setPosition(bar.position());
        hole->setSize(bar.size());
    }
    return mask;
}

void GuidedTutorial::lightCells(CutoutNode& mask, std::span<const int> cells) const {
    for (const int cell : cells) {
        guide::cutHole(mask, "ele_bg_help.png", board::centre(cell));
    }
}

void GuidedTutorial::lightCounter(CutoutNode& mask, int tag) const {
    constexpr Vec2 kIconFromLabel{-10, 10};
    guide::cutHole(mask, "img_round_magic.png", battle_.child(tag)->position() + kIconFromLabel);
}

void GuidedTutorial::showHand(std::span<const int> path) {
    Node& hand = *guide::piece(battle_, TAG_HELP_HAND);
    hand.setMirrored(false);
    if (path.empty()) {
        hand.setVisible(false);
        return;
    }
    const Vec2 first = board::centre(path.front());
    const Vec2 last = board::centre(path.back());
    guide::pointAt(battle_, first);
    if (path.size() == 2) {
        guide::showDrag(battle_, first, last);
    } else if (path.size() == 3) {
        hand.run(forever(sequence(moveTo(0.7f, board::centre(path[1])), moveTo(0.9f, last),
                                  fadeOut(0.5f), delay(1), moveTo(0, first), fadeIn(0.1f))));
    }
}

void GuidedTutorial::hideLesson() {
    showsLesson_ = false;
    guide::setShown(battle_, {TAG_HELP_TEXTBOX, TAG_HELP_TEXT, TAG_HELP_ARROW, TAG_HELP_HAND},
                    false);
    battle_.removeChild(TAG_HELP_OVERLAY);
}

BattleTutorial::TouchRule GuidedTutorial::startsOn(int cell, std::span<const int> cells) const {
    return showsLesson_ && std::ranges::count(cells, cell) > 0 ? TouchRule::Ordinary
                                                               : TouchRule::Refuse;
}

BattleTutorial::LinkRule GuidedTutorial::acceptIf(bool accepted) {
    if (accepted) {
        hideLesson();
    }
    return accepted ? LinkRule::Accept : LinkRule::Restore;
}

void GuidedTutorial::atRest(std::function<void()> step) {
    if (battle_.isWaiting()) {
        step();
    } else {
        waitingStep_ = std::move(step);
    }
}

void GuidedTutorial::after(float seconds, std::function<void()> step) {
    battle_.after(seconds, [this, step = std::move(step)] {
        if (running_) {
            step();
        }
    });
}
