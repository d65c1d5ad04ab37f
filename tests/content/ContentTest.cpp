/*
 * Runs a director on the baked content and offers readings of it to the content tests. The
 * constructor clears old faults before it starts the director, and the destructor fails the test
 * if any were reported since. Everything read through the assets belongs to the current director.
 */
#include "tests/content/ContentTest.h"

#include <filesystem>

#include "Classes/comm/FightTables.h"
#include "Classes/comm/GameIds.h"
#include "engine/core/Log.h"

ContentTest::ContentTest() {
    engine::forgetFaults();
    speak("en");
}

ContentTest::~ContentTest() {
    EXPECT_THAT(engine::takeFaults(), testing::IsEmpty());
}

void ContentTest::speak(const std::string& language) {
    // Replacing the director destroys the old one first, so no reference to its assets may be kept
    // across this call.
    director_.emplace(
        engine::Services{.contentFolder = BAKED_CONTENT, .language = language, .dateUrl = {}});
}

std::vector<std::string> ContentTest::bakedFiles(std::string_view ending) {
    std::vector<std::string> names;
    // The order of the files is unspecified, so no test may rely on it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BAKED_CONTENT)) {
        if (std::string name = entry.path().lexically_relative(BAKED_CONTENT);
            entry.is_regular_file() && name.ends_with(ending)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

Fight ContentTest::fightAt(int areaTag, int entry) {
    constexpr size_t kExperience = 10, kCoins = 11, kDiamonds = 13;
    // A missing row becomes an empty one, so that the failure is reported with the fight's name
    // below.
    const DataRow row = readFightRow(false, areaTag, entry).value_or(DataRow{});
    const std::optional<FightSetup> setup = levelFight(row, DIFF_EASY);
    EXPECT_TRUE(setup) << "fight " << areaTag << "/" << entry;
    return {setup.value_or(FightSetup{}), row.integer(kExperience), row.integer(kCoins),
            row.integer(kDiamonds)};
}

const engine::PropertyList& ContentTest::languageTable(const std::string& language) {
    return engine::assets().propertyList("Language/language_" + language + ".plist");
}

std::vector<std::string> ContentTest::loadAllSheets() {
    std::vector<std::string> sheets;
    for (const std::string& file : bakedFiles(".plist")) {
        // Only sprite sheets have a "frames" entry; other property lists are passed over.
        if (!engine::assets().propertyList(file)["frames"].isNull()) {
            engine::assets().loadSheet(file);
            sheets.push_back(file);
        }
    }
    return sheets;
}
