/// What the five tutorials share: their stored flag, and the lessons that they put on the screen.
///
/// No tutorial may trap the player. So a lesson that asks for a link deals its own board, only once
/// the board is at rest, and is shown again whenever the turn comes back without its goal reached.
#pragma once

#include <functional>
#include <span>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/rules/BoardFill.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"

/// A text over the dimmed battle, and what is left lit.
struct Lesson {
    const char* textKey;
    bool showsArrow = false;              ///< in the text box, asking for a tap on it
    const BoardLayout* layout = nullptr;  ///< is dealt, and its chain lit
    std::optional<STAT_BAR> litBar{};
    std::span<const int> handPath{};  ///< the cells that the hand shows, from first to last
};

class GuidedTutorial : public BattleTutorial {
public:
    bool isRunning() const final { return running_; }
    void begin() final;
    void resume() final;
    /// Most tutorials hold every button.
    ButtonRule buttonRule(int /*tag*/) const override { return ButtonRule::Ignore; }
    /// A won fight ends its tutorial, wherever that stands. After a lost one it is taught again.
    void fightDecided(bool won) final;

protected:
    GuidedTutorial(GameScene& battle, keys::BoolKey flagKey) : battle_(battle), flagKey_(flagKey) {}

    /// Shows the first step.
    virtual void start() = 0;
    /// The turn has come back to the player, and nothing was waiting for that.
    virtual void playerTurn() {}
    /// Clears the stored flag.
    virtual void markTaught();

    GameScene& battle() const { return battle_; }

    /// Shows a text, and leaves the mask and the hand as they are.
    void tell(const char* textKey, bool showsArrow = false);
    /// Returns the lesson's mask, for further holes.
    engine::CutoutNode& show(const Lesson& lesson);
    void lightCells(engine::CutoutNode& mask, std::span<const int> cells) const;
    void hideLesson();
    /// The same, where its mask will not be shown again.
    void dropLesson();
    bool showsLesson() const { return showsLesson_; }
    /// Lets a link start only on one of the cells, and only while its lesson is shown.
    TouchRule startsOn(int cell, std::span<const int> cells) const;
    /// An accepted link takes the lesson away with it.
    LinkRule acceptIf(bool accepted);

    /// Runs the step now if the battle waits for the player, and otherwise as soon as it does.
    void atRest(std::function<void()> step);
    /// Runs the step later, unless the tutorial is over by then.
    void after(float seconds, std::function<void()> step);
    /// Ends the tutorial for good; the fight goes on as an ordinary one.
    void finish();

private:
    void showHand(std::span<const int> path);

    GameScene& battle_;
    keys::BoolKey flagKey_;
    bool running_ = true;
    bool begun_ = false;
    bool showsLesson_ = false;
    std::function<void()> waitingStep_;
};

/// The boards and hand movements that more than one tutorial teaches with.
namespace taught {

/// Where the hand touches a cell: its centre, in whole points.
engine::Vec2 handPlace(int cell);

/// Three cells in a straight line, and all the cells around them.
inline constexpr int kShortChain[] = {13, 20, 19};
inline constexpr int kShortChainBorder[] = {5, 11, 12, 14, 18, 21, 22, 26, 27, 28};
inline constexpr int kShortChainHand[] = {13, 19};

/// Six cells in the shape of a tick.
inline constexpr int kLongChain[] = {9, 18, 19, 20, 13, 14};
inline constexpr int kLongChainHand[] = {9, 19, 14};

}  // namespace taught
