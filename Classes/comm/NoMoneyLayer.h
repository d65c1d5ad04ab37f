/// The game's one message box: a text, an OK button and, if asked for, a Cancel button.
#pragma once

#include <string>

#include "Classes/comm/ModalLayer.h"

/// What OK does. Every kind but MSG_FREE_COIN then closes the box.
enum MSG_KIND : int {
    MSG_NOTICE = -1,
    MSG_MAP_OPENED = 1,  ///< marks the new area's notice as read
    MSG_EQUIP_LOCKED = 5,
    MSG_TASK_LOCKED = 6,
    MSG_FREE_COIN = 8,     ///< opens the free-coins offer
    MSG_EQUIP_HELP = 555,  ///< ends the hero screen's guide once every part has been upgraded
};

class NoMoneyLayer : public ModalLayer {
public:
    NoMoneyLayer(const std::string& text, MSG_KIND kind, bool twoButtons = false);

private:
    void addButton(const char* captionKey, int tag, engine::Vec2 at, std::function<void()> action,
                   bool shown = true);
    void confirm();

    MSG_KIND kind_;
};
