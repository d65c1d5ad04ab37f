/*
 * Holds the texts of each language against the English ones and against what the game does with
 * them: formatting, splitting at commas, drawing in a given font and showing goals. Tables are
 * fetched by language where the text itself is compared. Where the lookup goes through CommFunc or
 * the achievements, which are given no language, speak has to switch to it first.
 */
#include <set>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "tests/content/ContentTest.h"

namespace {

using engine::assets;
using Texts = ContentTest;

/// The letters of a format's conversions, in order.
std::string conversionsOf(const std::string& text) {
    std::string letters;
    // The search goes on behind the character that ended the last conversion, so the second sign
    // of "%%" does not start a new one. "%d of %5.1f%%" gives "df".
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // Flags, width and precision are skipped, so "%02d" and "%d" count as the same conversion.
        at = text.find_first_not_of("-+.0123456789", at + 1);
        // A text that ends in a bare sign, such as "50%", has no letter left to look at; without
        // the break the index below would lie far outside the text.
        if (at == std::string::npos) {
            break;
        }
        if (std::string_view("difgs").find(text[at]) != std::string_view::npos) {
            letters += text[at];
        }
    }
    return letters;
}

// Works for bitmap fonts and for outline fonts alike, as it needs no more than hasGlyph. A line
// break is laid out and not drawn, so no glyph is asked for it.
template <typename Font>
void expectGlyphs(const Font& font, const std::string& text) {
    for (const char32_t character : engine::decodeUtf8(text)) {
        EXPECT_TRUE(character == '\n' || font.hasGlyph(character))
            << "U+" << std::hex << unsigned{character} << " in " << text;
    }
}

TEST_F(Texts, TheLanguagesAgreeInKeysAndConversions) {
    const engine::PropertyList& english = languageTable("en");
    // An empty English table would agree with other empty ones, so the test stops here.
    ASSERT_FALSE(english.keys().empty());
    for (const char* language : kLanguages) {
        const engine::PropertyList& table = languageTable(language);
        EXPECT_EQ(table.keys(), english.keys()) << language;
        for (const std::string& key : table.keys()) {
            EXPECT_NE(table[key].text(), "") << key << " in " << language;
            // Formatting takes its arguments by position. A translation that swaps a text and a
            // number gives "ds" against "sd" and fails, even though it holds the same letters.
            EXPECT_EQ(conversionsOf(table[key].text()), conversionsOf(english[key].text()))
                << key << " in " << language;
        }
    }
}

TEST_F(Texts, EveryAreaAndDungeonHasAName) {
    for (const char* language : kLanguages) {
        for (const auto& [key, count] : {std::pair{"map_name", 20U}, {"fuben_name", 10U}}) {
            // The names share one text, parted by commas, so a comma within a name would shift all
            // the names after it and shows up as a wrong count.
            EXPECT_EQ(CommFunc::stringSplit(languageTable(language)[key].text(), ",").size(), count)
                << key << " in " << language;
        }
    }
}

TEST_F(Texts, TheFontsHoldEveryGlyphThatTheyAreAskedFor) {
    const std::map<std::string, std::vector<std::string>> keysByFont = {
        {"font_caidan.fnt", {"scene_map", "scene_hero", "scene_magic", "scene_task", "shop_shop"}},
        {"font_map_name.fnt", {"map_name"}},
        {"everyday_prize_day.fnt",
         {"login_day_0", "login_day_1", "login_day_2", "login_day_3", "login_day_4"}}};
    for (const char* language : kLanguages) {
        speak(language);
        for (const auto& [font, keys] : keysByFont) {
            for (const std::string& key : keys) {
                expectGlyphs(*assets().bitmapFont(font), CommFunc::getLocalString(key));
            }
        }
        // The achievements' file differs from language to language, so its name is looked up after
        // the switch.
        const std::string achievementFile = CommFunc::getLocalDictionary("stormhollow_achieve");
        for (const auto* table :
             {&languageTable(language), &assets().propertyList(achievementFile)}) {
            for (const engine::PropertyList& text : table->values()) {
                expectGlyphs(assets().fonts().font("Thonburi"), text.text());
            }
        }
    }
}

TEST_F(Texts, EveryAchievementHasItsOwnWordsAndShowsItsRealGoal) {
    for (const char* language : kLanguages) {
        speak(language);
        std::set<std::string> titles;
        for (int number = 0; number < kAchievementCount; ++number) {
            SCOPED_TRACE(testing::Message() << "achievement " << number << " in " << language);
            const auto id = static_cast<ACHIEVE_ID>(number);
            const AchievementRow row = achievements::readRow(id);
            // The set is new for each language, and an insertion reports false for a title that is
            // already in it.
            EXPECT_TRUE(titles.insert(row.title).second);
            EXPECT_GT(row.reward, 0);
            // The goal that the text shows and the goal that the code counts to come from separate
            // places and must agree.
            EXPECT_EQ(row.target, achievements::goal(id));
        }
    }
}

}  // namespace
