/*
 * Drives the running game through text commands and checks the JSON answers: errors, stored
 * values, scene switches, events, the node tree and shots. One test feeds a whole stream to serve,
 * while the others send single commands to a game that the base fixture launches and steps. Many
 * of them relaunch first, some without running a frame, because what the game has stored and
 * loaded depends on the frames it has run. The last test turns to the fixture's own check of
 * texts.
 */
#include "tools/drive/Driver.h"

#include <gtest/gtest-spi.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "tests/support/Files.h"
#include "tests/support/Scenario.h"

namespace {

using engine::make;
using nlohmann::json;
using namespace nlohmann::literals;

class DriverTest : public Scenario {
protected:
    /// Replaces the game's screen by an empty one.
    engine::Scene& emptyScene() {
        // The scene is fetched only after a step, so callers get the new one and not the one it
        // replaces.
        director().runScene(make<engine::Scene>());
        step();
        return *director().scene();
    }
};

TEST_F(DriverTest, AnswersEveryLineWithOneLineAndGoesOnAfterABadOne) {
    // The bytes ff fe are not valid UTF-8, which nlohmann refuses to write by default, so an error
    // may not quote them as they are. Number parsers often accept nan, and 99999999999 does not
    // fit into 32 bits. The empty line needs an answer too, or the answers would fall out of step
    // with the commands.
    const std::string bad[] = {"",
                               "dance",
                               "\xff\xfe",
                               "step",
                               "step -1",
                               "step 1 2",
                               "step 1x",
                               "step 99999999999",
                               "down 1",
                               "down nan 1",
                               "back now",
                               "scene 13",
                               "scene 1",
                               "scene 5 2",
                               "scene 0 1",
                               "get text jinbi",
                               "set int jinbi 1.5",
                               "set int jinbi 1 2",
                               "set bool music maybe",
                               "native",
                               "native dance",
                               "shot",
                               "shot /no/such/folder/a.png",
                               "recreate now",
                               "battle"};
    std::stringstream commands;
    for (const std::string& command : bad) {
        commands << command << '\n';
    }
    // The good command at the end has leading blanks, a carriage return and no line break, and
    // must work all the same.
    commands << "  get int jinbi\r";
    std::stringstream answers;
    relaunchWithoutFrame();
    serve(game(), commands, answers);

    std::string line;
    for (const std::string& command : bad) {
        std::getline(answers, line);
        const json answer = json::parse(line);
        EXPECT_EQ(answer.at("ok"), false) << command;
        EXPECT_EQ(answer.at("scene"), SCENE_WC) << command;
        EXPECT_NE(answer.at("error"), "") << command;
    }
    std::getline(answers, line);
    EXPECT_EQ(json::parse(line), R"({"ok": true, "scene": 12, "value": 200})"_json);
}

TEST_F(DriverTest, StoredValuesComeBackAsTheyWereSetEvenAfterARelaunch) {
    command("set int a -7");
    command("set float b 0.1");
    command("set bool c false");
    relaunch();
    EXPECT_EQ(command("get int a")["value"], -7);
    // A float widened to a double would give 0.10000000149, which is not equal to 0.1, so the
    // answer has to carry the short number.
    EXPECT_EQ(command("get float b")["value"], 0.1);
    EXPECT_EQ(command("get bool c")["value"], false);
    // The at call throws if the key is missing, so this also demands that an absent value is
    // answered with an explicit null.
    EXPECT_TRUE(command("get int absent").at("value").is_null());
}

TEST_F(DriverTest, ASwitchBeforeAnyFrameFindsTheFirstRunStateAndWhatWasSet) {
    const TemporaryFolder emptySave;
    // An empty folder makes this launch a first run. The usual folder is kept to be put back at
    // the end.
    const std::filesystem::path usualSave = std::exchange(options.saveFolder, emptySave.path());
    relaunchWithoutFrame();
    command("set bool haveteach false");
    EXPECT_EQ(execute(game(), "scene 7 0")["ok"], false);
    // The first frame of a first run stores 200 for jinbi, so a null shows that no frame has run
    // yet.
    EXPECT_TRUE(command("get int jinbi")["value"].is_null()) << "a bad command ran a frame";

    // The frames that follow fill in the first-run values. They must supply jinbi but leave
    // haveteach as it was set before.
    command("scene 7 0 100 1 3 2");
    stepSeconds(2);
    EXPECT_EQ(sceneId(), SCENE_FAIL) << "the start scene has led to the title all the same";
    EXPECT_EQ(command("get int jinbi")["value"], 200);
    EXPECT_EQ(command("get bool haveteach")["value"], false);

    options.saveFolder = usualSave;
    // The game has to leave the empty folder before emptySave is destroyed at the end of this
    // test.
    relaunchWithoutFrame();
}

TEST_F(DriverTest, EveryScreenFindsItsFramesWithNoneLoadedAndAfterTheTitle) {
    // Each text is a scene number with its arguments, and some scenes come in several variants.
    for (const std::string screen :
         {"1 100", "2 100", "3 0 102 1 0", "3 1 5 0 0", "4 3 0", "4 4 1", "5 0", "6",
          "7 0 100 1 3 2", "8 0 0", "8 1 1", "9 0 100 1 3 2 0 1", "10", "11"}) {
        // The title releases shared sheets as it leaves, which in a fade is after the next has
        // come.
        for (const int titleFrames : {0, 2}) {
            relaunch();
            step(titleFrames);
            command("scene " + screen);
            // Four seconds outlast the fade, so frames that the title releases late would be
            // missed within this time and show up as faults.
            stepSeconds(4);
            EXPECT_EQ(command("events")["faults"], json::array()) << "scene " << screen;
        }
    }
}

TEST_F(DriverTest, EventsAreToldOnce) {
    relaunchWithoutFrame();
    // Takes away what the launch itself has caused, so that the lists below hold only what this
    // test does.
    command("events");
    javaPart::displayAD(true);
    javaPart::doExit();
    javaPart::resultInfo("1|");
    audio().playEffect("absent.mp3", false);

    json events = command("events");
    EXPECT_EQ(events["java"], R"([{"method": "displayAD", "args": [true]},
                                  {"method": "doExit", "args": []},
                                  {"method": "resultInfo", "args": ["1|"]}])"_json);
    // A missing sound is listed as played and also reported as a fault.
    EXPECT_EQ(events["sounds"], R"(["absent.mp3"])"_json);
    EXPECT_EQ(events["faults"], R"(["The sound absent.mp3 is missing"])"_json);
    EXPECT_EQ(command("events"),
              R"({"ok": true, "scene": 12, "java": [], "sounds": [], "faults": []})"_json);
}

// The label has a z of -3 and is drawn before its parent, so it comes second, after the scene, and
// the parent last.
TEST_F(DriverTest, TheTreeGivesBoxesOnTheScreenInDrawingOrder) {
    engine::Node* parent = emptyScene().add(make<engine::Node>(), 0, 1);
    parent->setPosition({100, 200});
    parent->setScale(2);
    parent->setVisible(false);
    auto* label = parent->add(make<engine::Label>("far too long a text", "", 30), -3, 2);
    label->setBox({40, 20});
    label->setPosition({10, 20});

    const json nodes = command("tree")["nodes"];
    ASSERT_EQ(nodes.size(), 3U);
    // The parent's place and scale are worked in: 100 + 2 * 10 = 120, 200 + 2 * 20 = 240, and the
    // box of 40 by 20 becomes 80 by 40. The label counts as invisible because its parent is
    // hidden.
    EXPECT_EQ(nodes[1], R"({"depth": 2, "tag": 2, "z": -3, "visible": false, "opacity": 255,
                            "x": 120, "y": 240, "w": 80, "h": 40,
                            "text": "far too long a text", "clipped": true})"_json);
    EXPECT_EQ(nodes[2]["tag"], 1);
}

TEST_F(DriverTest, AShotShowsThePresentState) {
    // No step follows, so the shot itself has to draw the new layer. Moved up by 480, it fills the
    // upper half, and row 959 is the top one.
    emptyScene().add(make<engine::ColourLayer>(engine::Colour{255, 0, 0}, 255))->setY(480);
    EXPECT_EQ(game().screenshot().at(0, 959), (Pixel{255, 0, 0}));
    EXPECT_EQ(game().screenshot().at(0, 0), Pixel{});
    EXPECT_EQ(command("draw 1")["drawCalls"], 1);

    // The blank in the name checks that the path is the whole rest of the command.
    const std::filesystem::path file = options.saveFolder / "a shot.png";
    command("shot " + file.string());
    // In a PNG the width and height follow 16 bytes of signature and chunk header, highest byte
    // first: 0x0280 is 640 and 0x03c0 is 960. The length of 8 is given because the text contains
    // null characters.
    EXPECT_EQ(readFile(file).substr(16, 8), std::string("\0\0\x02\x80\0\0\x03\xc0", 8));
}

TEST_F(DriverTest, TheTextCheckCatchesClippedAndStrayLabels) {
    auto* label = emptyScene().add(make<engine::Label>("far too long a text", "", 30));
    // The macro wants exactly one failure with this text, so the label at the origin may not count
    // as clipped as well.
    EXPECT_NONFATAL_FAILURE(expectTextsFit(), "liesOnScreen");
    label->setPosition({320, 480});
    expectTextsFit();
    label->setBox({40, 20});
    EXPECT_NONFATAL_FAILURE(expectTextsFit(), "isClipped");
}

}  // namespace
