/*
 * Runs the game in process and moves it on only when a test asks for frames. Waits share one loop,
 * and a failed wait, look-up or command ends in `giveUp`, whose exception carries the scene and
 * its texts. Faults are gathered each time a game ends, over all launches of a test, and judged in
 * the destructor. `options` takes effect at the next launch.
 */
#include "tests/support/Scenario.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hosts/headless/OnScreen.h"
#include "tests/support/Files.h"
#include "tests/support/LocalServer.h"
#include "tools/drive/Driver.h"

using engine::Node;
using engine::TextNode;
using engine::Vec2;

namespace {

/// Long enough that a date server's answer arrives on the same frame however busy the machine is.
constexpr std::chrono::seconds kPatience{20};

// Narrows a query to one node type: a node of another type fails the cast and simply does not
// match, so `matches` sees only a `T`.
template <class T>
NodeQuery queryOf(std::string description, std::function<bool(const T&)> matches) {
    return {std::move(description), [matches = std::move(matches)](const Node& node) {
                const auto* typed = dynamic_cast<const T*>(&node);
                return typed && matches(*typed);
            }};
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

NodeQuery byFrame(std::string_view frame) {
    return queryOf<engine::Sprite>(
        fmt::format("the frame {}", frame),
        [name = std::string(frame)](const auto& sprite) { return sprite.frame().name == name; });
}

NodeQuery byTag(int tag) {
    return {fmt::format("the tag {}", tag), [tag](const Node& node) { return node.tag() == tag; }};
}

NodeQuery byText(std::string_view text) {
    return queryOf<TextNode>(
        fmt::format("the text \"{}\"", text),
        [text = std::string(text)](const auto& label) { return label.text() == text; });
}

NodeQuery byTextPart(std::string_view part) {
    return queryOf<TextNode>(
        fmt::format("a text with \"{}\"", part),
        [part = std::string(part)](const auto& label) { return contains(label.text(), part); });
}

void PrintTo(const JavaCall& call, std::ostream* out) {
    *out << call.method << ' ' << testing::PrintToString(call.argument);
}

Scenario::Scenario() {
    engine::setLogEnabled(false);
    engine::forgetFaults();
    options.saveFolder = save_.path();
    options.patience = kPatience;
    relaunch();
}

Scenario::~Scenario() {
    // The game goes first, so that faults reported while it shuts down are still counted.
    game_.reset();
    collectFaults();
    checkFaults();
}

void Scenario::relaunch() {
    relaunchWithoutFrame();
    step();
}

void Scenario::relaunchWithoutFrame() {
    // The old game must be gone before the new one is built, as both use the same save folder. A
    // plain assignment would build the new one first.
    game_.reset();
    collectFaults();
    game_ = std::make_unique<HeadlessGame>(options);
}

void Scenario::relaunchIn(std::string_view language) {
    options.language = language;
    relaunch();
}

LocalServer& Scenario::relaunchOnDate(std::string_view answer) {
    dateServer_ = std::make_unique<LocalServer>(std::string(answer));
    // The address stays in `options`, so later relaunches ask this server too, until the next call
    // replaces it.
    options.dateUrl = dateServer_->url();
    relaunch();
    return *dateServer_;
}

void Scenario::replaceContent(const std::string& file, const std::string& bytes) {
    // Called first for its private copy, without which the write would land in the shared content.
    // A file that does not exist yet is no error.
    removeContent(file);
    writeFile(options.contentFolder / file, bytes);
}

void Scenario::removeContent(const std::string& file) {
    // The copy is made once, and later changes add up in it. Only after copying does `options`
    // point to it, so the source is still the original folder.
    if (!content_) {
        std::filesystem::copy(options.contentFolder, content_.emplace().path(),
                              std::filesystem::copy_options::recursive);
        options.contentFolder = content_->path();
    }
    std::filesystem::remove(options.contentFolder / file);
}

void Scenario::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game_->step();
    }
}

void Scenario::stepSeconds(float seconds) {
    // Rounds up, so the time has passed in full: 0.11 seconds are 6.6 frames and run 7.
    step(static_cast<int>(std::ceil(seconds * kFramesPerSecond)));
}

int Scenario::stepUntil(const std::function<bool()>& condition, int limit) {
    return waitFor("the condition", condition, limit);
}

int Scenario::stepUntil(const NodeQuery& shown, int limit) {
    return waitFor(
        shown.description, [&] { return shows(shown); }, limit);
}

int Scenario::stepUntilScene(int id, int limit) {
    // The number alone changes too early, when the switch is only asked for.
    const auto arrived = [&] { return sceneId() == id && !director().isSwitchingScene(); };
    return waitFor(fmt::format("scene {}", id), arrived, limit);
}

int Scenario::waitFor(std::string_view what, const std::function<bool()>& condition, int limit) {
    int frames = 0;
    // The condition is tested before the first frame, so one that already holds costs none and
    // returns 0. With a limit of 2 it is tested after 0, 1 and 2 frames before the wait gives up.
    for (; !condition(); ++frames) {
        if (frames == limit) {
            giveUp(fmt::format("Waited {} frames in vain for {}", limit, what));
        }
        step();
    }
    return frames;
}

void Scenario::giveUp(std::string_view reason) {
    throw std::runtime_error(
        fmt::format("{}. Scene {} shows the texts {}", reason, sceneId(), texts()));
}

nlohmann::json Scenario::command(std::string_view line) {
    nlohmann::json answer = execute(*game_, line);
    if (answer["ok"] != true) {
        giveUp(fmt::format("'{}' failed: {}", line, answer["error"].get<std::string>()));
    }
    return answer;
}

void Scenario::open(int id, const std::vector<int>& arguments) {
    command(fmt::format("scene {} {}", id, fmt::join(arguments, " ")));
    // Waits for the end of the switch only, and does not check which scene has come of it.
    stepUntil([this] { return !director().isSwitchingScene(); });
}

void Scenario::native(std::string_view name, const std::vector<int>& arguments) {
    command(fmt::format("native {} {}", name, fmt::join(arguments, " ")));
}

void Scenario::tap(Vec2 point) {
    dragThrough({point});
}

void Scenario::tap(const NodeQuery& query) {
    tap(centreOf(query));
}

void Scenario::dragThrough(const std::vector<Vec2>& points) {
    // An empty list throws here. A single point skips the loop and becomes a tap: down, a frame,
    // up, a frame.
    down(points.at(0));
    step();
    for (auto point = points.begin() + 1; point != points.end(); ++point) {
        move(*point);
        step();
    }
    up(points.back());
    step();
}

void Scenario::drag(Vec2 from, Vec2 to, int moves) {
    std::vector<Vec2> points;
    // Both ends are included: ten moves from 0 to 100 give the eleven points 0, 10, 20 and so on
    // to 100. `moves` must be at least 1, as it is the divisor.
    for (int done = 0; done <= moves; ++done) {
        points.push_back(from + (to - from) * (static_cast<float>(done) / moves));
    }
    dragThrough(points);
}

void Scenario::pressBack() {
    director().pressBack();
    step();
}

std::vector<Node*> Scenario::findAll(const NodeQuery& query) {
    std::vector<Node*> found;
    director().scene()->walk([&](Node& node, int /*depth*/) {
        // The query is asked first, and a match that is hidden is dropped.
        if (query.matches(node) && node.isShown()) {
            found.push_back(&node);
        }
    });
    return found;
}

Node& Scenario::find(const NodeQuery& query) {
    const std::vector<Node*> found = findAll(query);
    if (found.empty()) {
        giveUp("Nothing shown has " + query.description);
    }
    return *found.back();
}

std::vector<std::string> Scenario::texts() {
    std::vector<std::string> shown;
    for (const Node* label : findAll(byType<TextNode>())) {
        // The plain cast holds because the query has let through only text nodes.
        shown.push_back(static_cast<const TextNode*>(label)->text());
    }
    return shown;
}

void Scenario::expectTextsFit() {
    for (const Node* node : findAll(byType<TextNode>())) {
        const auto& label = static_cast<const TextNode&>(*node);
        const std::string which =
            fmt::format("\"{}\" ({}, scene {})", label.text(), options.language, sceneId());
        EXPECT_FALSE(label.isClipped()) << which;
        // An empty label draws nothing, so its place is not checked.
        EXPECT_TRUE(label.text().empty() || liesOnScreen(label)) << which;
    }
}

void Scenario::collectFaults() {
    // Runs after each game's end, so a relaunch does not lose what the game before it reported.
    std::ranges::move(engine::takeFaults(), std::back_inserter(faults_));
    engine::forgetFaults();
}

void Scenario::checkFaults() {
    // Expected faults are looked for before the excused ones are erased, or they could no longer
    // be found. One expected part excuses any number of faults that contain it, and fails the test
    // if there is none.
    for (const std::string& part : expectedFaults_) {
        EXPECT_THAT(faults_, testing::Contains(testing::HasSubstr(part)));
    }
    std::erase_if(faults_, [this](const std::string& fault) {
        return std::ranges::any_of(expectedFaults_,
                                   [&](const auto& part) { return contains(fault, part); });
    });
    EXPECT_THAT(faults_, testing::IsEmpty()) << "The game reported faults";
}
