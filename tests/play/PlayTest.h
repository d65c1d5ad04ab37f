/// The fixture for tests in which the monkey or the plain player holds the game.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tests/support/LocalServer.h"
#include "tools/monkey/Saves.h"

inline constexpr std::array kLanguages = {"en", "zh", "ja"};
inline constexpr std::array kSaves = {monkey::Save::Fresh, monkey::Save::Early, monkey::Save::Late};

class PlayTest : public testing::Test {
protected:
    PlayTest() {
        engine::setLogEnabled(false);
        engine::forgetFaults();
        options.saveFolder = save_.path();
        options.dateUrl = dateService_.url();
        options.patience = std::chrono::seconds(20);  // A late answer would change the whole run.
    }
    ~PlayTest() override { EXPECT_THAT(engine::takeFaults(), testing::IsEmpty()); }

    /// The same options for a game on a copy of the save, which no game may have open.
    GameOptions onCopyOfSave(const TemporaryFolder& copy) const {
        std::filesystem::copy(options.saveFolder, copy.path());
        GameOptions other = options;
        other.saveFolder = copy.path();
        return other;
    }

    /// Leaves such a save behind, with no game running.
    void prepareSave(monkey::Save save) const {
        monkey::Device device(options);
        monkey::prepare(device, save);
    }

    /// Has the game read a private copy of the content in which every large picture is a small one.
    /// Loading them is most of what a change of screen costs under the sanitizers, and the game
    /// takes no measure from them: a frame's size is in its sheet's list.
    void useLightContent() {
        namespace fs = std::filesystem;
        constexpr std::uintmax_t kLargeFile = 32'000;
        options.contentFolder = content_.path();
        fs::copy(builtContentFolder(), content_.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(builtContentFolder())) {
            const fs::path name = entry.path().filename();
            if ((name.extension() == ".png" || name.extension() == ".ccz") &&
                entry.file_size() > kLargeFile) {
                fs::copy_file(content_.path() / "img_sortdot1.png", content_.path() / name,
                              fs::copy_options::overwrite_existing);
            }
        }
    }

    GameOptions options;

private:
    TemporaryFolder content_;
    TemporaryFolder save_;
    LocalServer dateService_{"2031-04-05"};
};

/// A test that is cut into numbered parts, which CTest runs side by side.
class PlayTestInParts : public PlayTest, public testing::WithParamInterface<int> {};
