/// What the tests of the screens outside the fight share.
#pragma once

#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/Wallet.h"
#include "tests/support/Scenario.h"

class WorldTest : public Scenario {
protected:
    /// Marks the first fight as won, so that the first-run state is not written again.
    void passFirstFight();
    /// Adds a layer to the running screen.
    void addToScreen(const engine::Ref<engine::Node>& layer);

    int storedInt(const std::string& key);
    bool storedFlag(const std::string& key);
    /// Whether the text of this key is shown.
    bool showsText(const std::string& key);
    int count(std::string_view frame) { return static_cast<int>(findAll(byFrame(frame)).size()); }

    void closeMessage();
    void waitForLoading();
    void expectFight(bool dungeon, int level, int entry, int difficulty);
    /// How many of a monster group's skeletons were asked for ahead and not taken yet.
    static int skeletonsReadAhead(int group);
};

/// A property list of texts.
std::string tableOf(const std::vector<std::pair<std::string, std::string>>& rows);
