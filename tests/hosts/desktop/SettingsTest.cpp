/*
 * Checks the defaults the desktop host derives from its surroundings: language and save folder
 * from environment variables, window size from the screen. The tests change the process's
 * environment and do not restore it.
 */
#include "hosts/desktop/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "hosts/desktop/Window.h"

namespace {

TEST(SettingsTest, TheLanguageFollowsTheLocale) {
    const struct {
        const char* all;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"", "zh_CN.UTF-8", "zh"}, {"ja_JP", "zh_CN.UTF-8", "ja"}, {"C", "ja_JP", "en"},
        {"", "de_DE", "en"},       {"", "jam_JM", "en"},           {"", "", "en"},
    };
    // A value left in the tester's own environment would otherwise decide over LANG.
    unsetenv("LC_MESSAGES");
    // LC_ALL wins unless empty, so "C" gives English despite LANG. "jam" must not pass for "ja".
    for (const auto& [all, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(defaultSettings().language, expected) << all << ", " << lang;
    }
}

TEST(SettingsTest, TheSaveGoesUnderTheDataFolder) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultSettings().saveFolder, "/data/stormhollow");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultSettings().saveFolder, "/home/ann/.local/share/stormhollow");
}

TEST(SettingsTest, TheWindowFitsTheScreen) {
    // 714 is 93% of 768, and 476 two thirds of that. Larger screens get whole multiples of 640 by
    // 960.
    EXPECT_EQ(windowSizeFor({1366, 768}), glm::ivec2(476, 714));
    EXPECT_EQ(windowSizeFor({1920, 1080}), glm::ivec2(640, 960));
    EXPECT_EQ(windowSizeFor({3840, 2160}), glm::ivec2(1280, 1920));
    EXPECT_EQ(windowSizeFor({600, 2000}).x, 558);
}

}  // namespace
