/*
 * Drives the game frame by frame and watches it for trouble. Gestures and waits all advance
 * through step, which looks for faults after each frame, so a fault ends the run with Stuck at the
 * frame that reported it. Waits are bounded as well, and giving up collects the shown texts for
 * the message without running another frame.
 */
#include "tools/bot/Player.h"

#include <fmt/ranges.h>

#include <array>
#include <cmath>

#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"

using namespace engine;

namespace bot {
namespace {

constexpr int kFramesPerSecond = 60;
/// No animation of the game comes near this.
constexpr int kLongestWait = 30 * kFramesPerSecond;
/// Enough to bring any row of the longest table into view.
constexpr int kMostDrags = 200;
constexpr float kDragLength = 100;
constexpr int kMessageOkTag = 0;

/// 1 when the row lies below the table's view, -1 when above it, and 0 when its middle is in it.
float wayToRow(const TableView& table, int index) {
    constexpr float kMargin = 50;
    const Rect view = table.windowBounds();
    if (const TableCell* row = table.cell(index)) {
        const float y = row->windowBounds().centre().y;
        // Window y grows upwards. In a view from 100 to 500, a row centred at 140 is under 150 and
        // counts as below.
        return y < view.y + kMargin ? 1.0f : (y > view.top() - kMargin ? -1.0f : 0.0f);
    }
    // The table has no cell for the row just now. If it has one for an earlier row, the wanted row
    // lies further down; otherwise the way is up.
    for (int above = 0; above < index; ++above) {
        if (table.cell(above)) {
            return 1;
        }
    }
    return -1;
}

}  // namespace

void Player::step() {
    game_.step();
    if (const auto faults = takeFaults(); !faults.empty()) {
        giveUp(fmt::format("the game reported {}", faults));
    }
}

void Player::wait(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * kFramesPerSecond); ++frame) {
        step();
    }
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit is 30 × 60 = 1800 frames.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kLongestWait) {
            giveUp(fmt::format("waited in vain for {}", what));
        }
        step();
    }
}

void Player::settle() {
    waitUntil("the screen to load",
              [this] { return !game_.director().isSwitchingScene() && !sees<LodingLayer>(); });
}

void Player::waitFor(SCENE_ID screen) {
    waitUntil(fmt::format("screen {}", static_cast<int>(screen)),
              [this, screen] { return this->screen() == screen; });
    // The scene's number alone is not enough: the switch or the loading layer may still be there.
    settle();
}

void Player::tap(Vec2 point) {
    // A single point leaves no moves, so this is a touch down, a frame, a touch up and a frame.
    drag(std::array{point});
}

void Player::drag(std::span<const Vec2> points) {
    game_.director().touchDown(points.front());
    step();
    for (const Vec2& point : points.subspan(1)) {
        // Each touch gets a frame of its own, so that the game can respond before the next.
        game_.director().touchMove(point);
        step();
    }
    game_.director().touchUp(points.back());
    step();
}

void Player::pressBack() {
    game_.director().pressBack();
    step();
}

Node& Player::scrollToRow(int index) {
    const TableView& table = find<TableView>();
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float way = wayToRow(table, index);
        if (way == 0) {
            return *table.cell(index);
        }
        // The finger rests before it lifts, so that the table does not coast on.
        const Vec2 from = table.windowBounds().centre();
        // A row below the view needs the finger to move up, which is the positive way, by 100 at a
        // time.
        const Vec2 to = from + Vec2(0, way * kDragLength);
        drag(std::array{from, to, to});
        wait(0.25f);
    }
    giveUp(fmt::format("row {} does not come into view", index));
}

void Player::dismissMessages() {
    // The Ref keeps the message alive after it leaves the stage, so that the wait can still ask
    // it. The loop then takes the next message, if there is one.
    while (const Ref<Node> message{sees<NoMoneyLayer>()}) {
        tap(*message->child(kMessageOkTag));
        waitUntil("the message to close", [&] { return !message->isOnStage(); });
    }
}

void Player::giveUp(std::string_view reason) const {
    std::vector<std::string> texts;
    game_.director().scene()->walk([&](const Node& node, int /*depth*/) {
        if (const auto* label = dynamic_cast<const TextNode*>(&node); label && node.isShown()) {
            texts.push_back(label->text());
        }
    });
    throw Stuck(fmt::format("{}; screen {} shows {}", reason, game_.sceneId(), texts));
}

Node* Player::topmost(const std::function<bool(const Node*)>& matches) const {
    Node* found = nullptr;
    game_.director().scene()->walk([&](Node& node, int /*depth*/) {
        if (matches(&node) && node.isShown()) {
            // Later matches overwrite earlier ones, so the last in the order of the walk wins.
            found = &node;
        }
    });
    return found;
}

}  // namespace bot
