/// The fixture for tests that play the real game, in process, through the driver.
///
///     TEST_F(Scenario, TheHelpPagesLeadBackToTheTitle) {
///         open(SCENE_HELP);
///         pressBack();
///         stepUntilScene(SCENE_MAIN);
///     }
///
/// Each test begins one frame after a launch on an empty save: the start scene has written the
/// first-run state and asked for the title screen, which is not built yet. So what a test stores
/// now stays, and the first screen sees it. The test fails at its end on any fault that it has not
/// expected. A look-up or a wait that fails ends it at once.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/TemporaryFolder.h"

class LocalServer;

/// Which nodes a look-up is after. Only those that are shown ever match.
struct NodeQuery {
    std::string description;
    std::function<bool(const engine::Node&)> matches;
};

/// A sprite by its frame or file name.
NodeQuery byFrame(std::string_view frame);
NodeQuery byTag(int tag);
/// A label by its whole text, or by a part of it.
NodeQuery byText(std::string_view text);
NodeQuery byTextPart(std::string_view part);

template <class T>
NodeQuery byType() {
    return {typeid(T).name(),
            [](const engine::Node& node) { return dynamic_cast<const T*>(&node); }};
}

void PrintTo(const JavaCall& call, std::ostream* out);

class Scenario : public testing::Test {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kLongestWait = 30 * kFramesPerSecond;

    Scenario();
    ~Scenario() override;

    // The game's life.

    /// Ends the game and launches it again on the same save, with the present `options`, and runs
    /// the start scene's frame.
    void relaunch();
    void relaunchWithoutFrame();
    /// The same in another language: "en", "zh" or "ja".
    void relaunchIn(std::string_view language);
    /// Relaunches with a real date service that gives this answer, such as "2031-04-05".
    /// Before holding its answers back, set `options.patience` to zero.
    LocalServer& relaunchOnDate(std::string_view answer);
    /// These change a private copy of the content, which the game reads from the next relaunch on.
    void replaceContent(const std::string& file, const std::string& bytes);
    void removeContent(const std::string& file);

    HeadlessGame& game() { return *game_; }
    engine::Director& director() { return game_->director(); }
    engine::Store& store() { return game_->store(); }
    RecordingAudio& audio() { return game_->audio(); }

    // Time.

    void step(int frames = 1);
    void stepSeconds(float seconds);
    /// Returns the frames it took.
    int stepUntil(const std::function<bool()>& condition, int limit = kLongestWait);
    int stepUntil(const NodeQuery& shown, int limit = kLongestWait);
    /// Until that screen is on the stage and any fade is over.
    int stepUntilScene(int id, int limit = kLongestWait);

    // Driver commands.

    /// Runs any command, which must succeed, and returns its answer.
    nlohmann::json command(std::string_view line);
    /// Switches to a screen with its factory's arguments, and steps until it takes input.
    void open(int id, const std::vector<int>& arguments = {});
    void native(std::string_view name, const std::vector<int>& arguments = {});
    /// The current `SCENE_ID`, which changes as soon as a switch is asked for.
    int sceneId() const { return game_->sceneId(); }
    void shot(const std::filesystem::path& file) { game_->screenshot().writePng(file); }

    // Input. `down`, `move` and `up` run no frame; the others run one after each event.

    void down(engine::Vec2 point) { director().touchDown(point); }
    void move(engine::Vec2 point) { director().touchMove(point); }
    void up(engine::Vec2 point) { director().touchUp(point); }
    void tap(engine::Vec2 point);
    /// Taps the centre of the node that `find` gives.
    void tap(const NodeQuery& query);
    /// Goes down on the first point, moves to each further one, and lifts at the last.
    void dragThrough(const std::vector<engine::Vec2>& points);
    /// A straight drag in `moves` equal moves.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    void pressBack();

    // What is shown. A pointer is good until the next frame.

    /// In drawing order.
    std::vector<engine::Node*> findAll(const NodeQuery& query);
    /// The match that is drawn last, and so lies on top.
    engine::Node& find(const NodeQuery& query);
    template <class T>
    T& find() {
        return dynamic_cast<T&>(find(byType<T>()));
    }
    bool shows(const NodeQuery& query) { return !findAll(query).empty(); }
    engine::Vec2 centreOf(const NodeQuery& query) { return find(query).windowBounds().centre(); }
    /// The texts of all labels shown, in drawing order.
    std::vector<std::string> texts();
    /// Fails for each label shown that is clipped or reaches off the screen. Scrolled content may
    /// lie off the screen along the axis on which it scrolls.
    void expectTextsFit();

    // What has happened since the last time of asking.

    std::vector<JavaCall> takeJavaCalls() { return game_->java().takeCalls(); }
    std::vector<std::string> takeSounds() { return audio().takePlayed(); }

    /// Excuses the faults that contain `part`; at least one must have come by the test's end.
    void expectFault(std::string part) { expectedFaults_.push_back(std::move(part)); }

    GameOptions options;

private:
    int waitFor(std::string_view what, const std::function<bool()>& condition, int limit);
    [[noreturn]] void giveUp(std::string_view reason);
    void collectFaults();
    void checkFaults();

    TemporaryFolder save_;
    std::optional<TemporaryFolder> content_;
    std::unique_ptr<LocalServer> dateServer_;
    std::vector<std::string> faults_;
    std::vector<std::string> expectedFaults_;
    std::unique_ptr<HeadlessGame> game_;
};
