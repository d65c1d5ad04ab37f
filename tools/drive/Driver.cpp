/*
 * Turns lines of text into calls on one headless game, and what comes of them into JSON. serve
 * passes each line to execute, which has dispatch pick a handler by the first word; the handler
 * reads the remaining words and fills in the answer. Handlers refuse bad input by throwing, and
 * execute makes an error answer of that, so serve can go on with the next line. The game lives on
 * between commands, and each one starts from the state the last one left.
 */
#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <istream>
#include <map>
#include <ostream>

#include "engine/core/Log.h"
#include "tools/drive/Commands.h"

namespace {

using engine::Director;
using engine::Vec2;

int readFrameCount(Arguments& words) {
    // Reading a single int also refuses any word after it. Zero passes, and then no frame is run.
    const auto [frames] = words.read<int>();
    if (frames < 0) {
        throw CommandError("the number of frames is negative");
    }
    return frames;
}

void stepCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    for (int left = readFrameCount(words); left > 0; --left) {
        game.step();
    }
}

void drawCommand(HeadlessGame& game, Arguments& words, Json& answer) {
    // Only the last frame's count is kept: "draw 3" steps and draws three times and reports the
    // third. With 0 frames the answer is 0.
    int drawCalls = 0;
    for (int left = readFrameCount(words); left > 0; --left) {
        game.step();
        drawCalls = game.draw();
    }
    answer["drawCalls"] = drawCalls;
}

void shotCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    // Takes the rest of the line as the path, so a file name may hold blanks.
    const std::string file = words.remainder();
    game.screenshot().writePng(file);
}

/// Sends each of the events to the point that the command names, with the one finger.
template <void (Director::*... Events)(Vec2, int)>
void touchCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    // Both numbers are read before any event is sent, so a bad one leaves the game untouched. The
    // fold below sends the events from left to right, which makes a tap a touch down followed by a
    // touch up at the same point.
    const auto [x, y] = words.read<float, float>();
    const Vec2 point(x, y);
    ((game.director().*Events)(point, 0), ...);
}

template <void (Director::*Event)()>
void eventCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    words.expectEnd();
    (game.director().*Event)();
}

void recreateCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    words.expectEnd();
    game.recreateContext();
}

[[noreturn]] void refuseType(const std::string& type) {
    throw CommandError("'" + type + "' is not int, float or bool");
}

void getCommand(HeadlessGame& game, Arguments& words, Json& answer) {
    const auto [type, key] = words.read<std::string, std::string>();
    const engine::Store& store = game.store();
    if (type == "int") {
        const auto value = store.getInt(key);
        // A value that the store does not have is answered as null, which tells it apart from a
        // stored 0 or false.
        answer["value"] = value ? Json(*value) : Json();
    } else if (type == "float") {
        const auto value = store.getFloat(key);
        answer["value"] = value ? decimal(*value) : Json();
    } else if (type == "bool") {
        const auto value = store.getBool(key);
        answer["value"] = value ? Json(*value) : Json();
    } else {
        refuseType(type);
    }
}

void setCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    // Taken one by one, since the type of the last word is known only after the first has been
    // read.
    const auto type = words.next<std::string>();
    const auto key = words.next<std::string>();
    if (type == "int") {
        // The value is converted, and the end of the line checked, before set is called, so a bad
        // line stores nothing.
        game.set(key, std::get<0>(words.read<int>()));
    } else if (type == "float") {
        game.set(key, std::get<0>(words.read<float>()));
    } else if (type == "bool") {
        game.set(key, std::get<0>(words.read<bool>()));
    } else {
        refuseType(type);
    }
}

struct ArgumentList {
    // A call without an argument gives an empty list, any other a list of one, so "args" is an
    // array either way.
    Json operator()(std::monostate) const { return Json::array(); }
    Json operator()(const auto& value) const { return Json::array({value}); }
};

void eventsCommand(HeadlessGame& game, Arguments& words, Json& answer) {
    words.expectEnd();
    // Set to an array first, so that it reads [] and not null when there were no calls.
    Json& java = answer["java"] = Json::array();
    for (const JavaCall& call : game.java().takeCalls()) {
        java.push_back(
            {{"method", call.method}, {"args", std::visit(ArgumentList{}, call.argument)}});
    }
    answer["sounds"] = game.audio().takePlayed();
    answer["faults"] = engine::takeFaults();
}

void dispatch(HeadlessGame& game, Arguments words, Json& answer) {
    // Built on the first command and kept. The touch and event commands are instances of two
    // templates, so another one needs only a line here.
    static const std::map<std::string, void (*)(HeadlessGame&, Arguments&, Json&)> kCommands = {
        {"step", stepCommand},
        {"draw", drawCommand},
        {"shot", shotCommand},
        {"down", touchCommand<&Director::touchDown>},
        {"move", touchCommand<&Director::touchMove>},
        {"up", touchCommand<&Director::touchUp>},
        {"tap", touchCommand<&Director::touchDown, &Director::touchUp>},
        {"cancel", eventCommand<&Director::touchCancel>},
        {"back", eventCommand<&Director::pressBack>},
        {"background", eventCommand<&Director::enterBackground>},
        {"foreground", eventCommand<&Director::enterForeground>},
        {"scene", sceneCommand},
        {"get", getCommand},
        {"set", setCommand},
        {"native", nativeCommand},
        {"tree", treeCommand},
        {"battle", battleCommand},
        {"events", eventsCommand},
        {"recreate", recreateCommand},
    };
    // An empty line fails here with "too few words", and so still gets an answer.
    const auto name = words.next<std::string>();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) {
        throw CommandError("there is no command '" + name + "'");
    }
    command->second(game, words, answer);
}

}  // namespace

Json decimal(float value) {
    // fmt writes the fewest digits that read back as the same float, and stod makes a double of
    // just those digits. Widening the float directly would carry its rounding error into the JSON.
    return std::stod(fmt::format("{}", value));
}

Json execute(HeadlessGame& game, std::string_view command) {
    Json answer = {{"ok", true}};
    try {
        dispatch(game, Arguments(command), answer);
    } catch (const std::runtime_error& error) {
        // Replaces the whole answer, so nothing that a handler had filled in before it failed is
        // left over.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after success and failure alike, so the caller can see which screen the game is on
    // either way.
    answer["scene"] = game.sceneId();
    if (game.director().hasEnded()) {
        answer["ended"] = true;
    }
    return answer;
}

void serve(HeadlessGame& game, std::istream& commands, std::ostream& answers) {
    constexpr int kOneLine = -1;
    // std::endl flushes after each answer, so a program that waits for it before sending its next
    // command is not left hanging.
    for (std::string line; std::getline(commands, line);) {
        // A garbled text or command must not make the answer unwritable.
        answers << execute(game, line).dump(kOneLine, ' ', false, Json::error_handler_t::replace)
                << std::endl;
    }
}
