/// A director that reads the baked content. A test fails on any fault that the loaders report.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/DataTable.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "hosts/headless/HeadlessContext.h"

inline constexpr const char* kLanguages[] = {"en", "zh", "ja"};

/// An easy fight of the campaign, with what its first win pays.
struct Fight {
    FightSetup setup;
    int experience = 0;
    int coins = 0;
    int diamonds = 0;
};

class ContentTest : public testing::Test {
protected:
    ContentTest();
    ~ContentTest() override;

    /// Starts afresh, with empty caches, on a device set to this language.
    void speak(const std::string& language);

    /// The baked files whose names end like this, from the content folder.
    static std::vector<std::string> bakedFiles(std::string_view ending);
    static Fight fightAt(int areaTag, int entry);
    static const engine::PropertyList& languageTable(const std::string& language);
    /// Loads every sprite sheet, and returns their files.
    static std::vector<std::string> loadAllSheets();

private:
    HeadlessContext context_{16, 16};
    std::optional<engine::Director> director_;
};
