/*
 * Runs the lessons on top of a battle: it owns the sequence, while the derived tutorials supply
 * the steps. begin() builds the text box, arrow, rings and hand once, hides them and calls
 * start(). After that resume() drives progress, running either the step that atRest() put aside or
 * playerTurn(). Two flags guard the rest: showsLesson_ decides whether startsOn() lets a link
 * begin, and running_ whether a step delayed by after() still runs.
 */
#include "Classes/battle/tutorials/GuidedTutorial.h"

#include <algorithm>
#include <cmath>

#include "Classes/comm/UserDefault.h"

using namespace engine;

// Cuts the fraction off, so a centre at 52.5 gives 52.
Vec2 taught::handPlace(int cell) {
    const Vec2 centre = board::centre(cell);
    return {std::trunc(centre.x), std::trunc(centre.y)};
}

void GuidedTutorial::begin() {
    // A second call does nothing, so the pieces are not added twice.
    if (std::exchange(begun_, true)) {
        return;
    }
    guide::addTextBox(battle_, "first_0", guide::kTextBoxY,
                      [this](MenuItem& box) { battle_.doMenu(box.tag()); });
    guide::addArrow(battle_);
    guide::addRings(battle_, windowCentre());
    guide::addHand(battle_, {});
    // Not every start() shows a lesson, so the pieces must be hidden before it is called.
    hideLesson();
    start();
}

void GuidedTutorial::resume() {
    // With the items and the pause held, a board without a link would be a dead end.
    while (!offersLink(battle_.view().tiles)) {
        battle_.initEle();
    }
    if (waitingStep_) {
        // The member is emptied before the step runs. A step that itself calls atRest() can then
        // store a new one without losing it.
        std::exchange(waitingStep_, nullptr)();
    } else {
        playerTurn();
    }
}

// A lost fight leaves the stored flag set, which is what makes choose() pick the tutorial again.
void GuidedTutorial::fightDecided(bool won) {
    running_ = false;
    dropLesson();
    if (won) {
        markTaught();
    }
}

void GuidedTutorial::markTaught() {
    UserDefault::saveBoolCf(flagKey_, false);
}

void GuidedTutorial::finish() {
    running_ = false;
    dropLesson();
    markTaught();
}

void GuidedTutorial::tell(const char* textKey, bool showsArrow) {
    showsLesson_ = true;
    guide::setText(battle_, textKey);
    guide::setShown(battle_, {TAG_HELP_TEXTBOX, TAG_HELP_TEXT}, true);
    guide::setShown(battle_, {TAG_HELP_ARROW}, showsArrow);
}

CutoutNode& GuidedTutorial::show(const Lesson& lesson) {
    tell(lesson.textKey, lesson.showsArrow);
    showHand(lesson.handPath);

    CutoutNode& mask = *guide::showMask(battle_);
    if (lesson.layout) {
        battle_.initEle(lesson.layout);
        lightCells(mask, lesson.layout->chain);
    }
    if (lesson.litBar) {
        const Node& bar = *battle_.child(*lesson.litBar);
        // An empty node of the bar's size and place serves as the hole, so no sprite is needed.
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

// One cell gets a resting hand, two a drag, and three a loop through the middle cell. A longer
// path would only point at its first cell.
void GuidedTutorial::showHand(std::span<const int> path) {
    Node& hand = *guide::piece(battle_, TAG_HELP_HAND);
    if (path.empty()) {
        hand.setVisible(false);
        return;
    }
    const Vec2 first = taught::handPlace(path.front());
    const Vec2 last = taught::handPlace(path.back());
    guide::pointAt(battle_, first);
    if (path.size() == 2) {
        guide::showDrag(battle_, first, last);
    } else if (path.size() == 3) {
        // One pass takes 3.2 seconds: 0.7 and 0.9 to move, 0.5 to fade, 1 to wait and 0.1 to
        // return. The jump back to the first cell happens while the hand is invisible.
        hand.run(forever(sequence(moveTo(0.7f, taught::handPlace(path[1])), moveTo(0.9f, last),
                                  fadeOut(0.5f), delay(1), moveTo(0, first), fadeIn(0.1f))));
    }
}

// The overlay is hidden but stays a child of the battle, so it can be shown again as it was.
void GuidedTutorial::hideLesson() {
    showsLesson_ = false;
    guide::setShown(battle_,
                    {TAG_HELP_TEXTBOX, TAG_HELP_TEXT, TAG_HELP_ARROW, TAG_HELP_HAND, TAG_HELP_RINGS,
                     TAG_HELP_OVERLAY},
                    false);
}

void GuidedTutorial::dropLesson() {
    hideLesson();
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

// Holds a single step: a later call made before the battle rests replaces the earlier one.
void GuidedTutorial::atRest(std::function<void()> step) {
    if (battle_.isWaiting()) {
        step();
    } else {
        waitingStep_ = std::move(step);
    }
}

void GuidedTutorial::after(float seconds, std::function<void()> step) {
    battle_.after(seconds, [this, step = std::move(step)] {
        // Checked when the time is up, not when the step is ordered, so a fight decided in between
        // cancels it.
        if (running_) {
            step();
        }
    });
}
