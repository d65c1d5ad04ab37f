/// The bot's finger and eyes. Everything that it does to the game goes through here.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "Classes/comm/GameManager.h"
#include "engine/scene/Layer.h"
#include "hosts/headless/HeadlessGame.h"

namespace bot {

/// The game has reported a fault, or has not let the player go on.
class Stuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Player {
public:
    explicit Player(HeadlessGame& game) : game_(game) {}

    SCENE_ID screen() const { return static_cast<SCENE_ID>(game_.sceneId()); }

    /// The topmost node of a type that is shown, with this tag if one is given; null for none.
    template <class T = engine::Node>
    T* sees(int tag = engine::Node::kNoTag) const {
        return static_cast<T*>(topmost([tag](const engine::Node* node) {
            return (tag == engine::Node::kNoTag || node->tag() == tag) &&
                   dynamic_cast<const T*>(node);
        }));
    }

    /// The same, for a node that must be there.
    template <class T = engine::Node>
    T& find(int tag = engine::Node::kNoTag) const {
        T* node = sees<T>(tag);
        if (!node) {
            giveUp("no " + std::string(typeid(T).name()) + " is tagged " + std::to_string(tag));
        }
        return *node;
    }

    void wait(float seconds);
    void waitUntil(std::string_view what, const std::function<bool()>& condition);
    /// Until the present screen, whichever it is, has loaded and takes touches.
    void settle();
    /// Until that screen has come and settled.
    void waitFor(SCENE_ID screen);

    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.windowBounds().centre()); }
    /// Goes down on the first point, moves through the others and lifts on the last.
    void drag(std::span<const engine::Vec2> points);
    void pressBack();
    /// Drags the screen's table until a row is in view, and returns the row.
    engine::Node& scrollToRow(int index);
    /// Confirms the messages that are up.
    void dismissMessages();

    /// Throws Stuck, with what the screen shows.
    [[noreturn]] void giveUp(std::string_view reason) const;

private:
    void step();
    engine::Node* topmost(const std::function<bool(const engine::Node*)>& matches) const;

    HeadlessGame& game_;
};

}  // namespace bot
