/*
 * Picks texts, tables and pictures by language, sizes pictures to the window and counts the days
 * between dates. File names get their language suffix from languageCode, and texts are then looked
 * up through DataTable. Large pictures are loaded by switching the shared pixel format of the
 * assets around the load, so the order of those calls matters.
 */
#include "Classes/comm/CommFunc.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

/// The part of the window's height that the map's pictures leave to the tab bar.
constexpr float kMapBarHeight = 120;
constexpr float kTabStripHeight = 150;

// The largest ratio wins, so neither side falls short. For 480 x 852 in a window of 720 x 1280 the
// ratios are 1.5 and about 1.502, so the height decides.
float coveringScale(Vec2 picture, float heightLeftOut = 0) {
    const Vec2 window = windowSize();
    return std::max({1.0f, window.x / picture.x, (window.y - heightLeftOut) / picture.y});
}

// One round moves by -5, 10 and -5, which adds up to 0, and takes 0.09 seconds; three rounds take
// 0.27.
Action shake(int times) {
    constexpr float kSeconds = 0.03f;
    constexpr float kReach = 5;
    return repeat(sequence(moveBy(kSeconds, {-kReach, 0}), moveBy(kSeconds, {2 * kReach, 0}),
                           moveBy(kSeconds, {-kReach, 0})),
                  times);
}

/// Stored dates may hold anything, so each part is first brought into the calendar's range.
std::chrono::sys_days dayOf(int year, int month, int day) {
    // Day 31 of a shorter month runs on into the next: 31 February 2023 counts as 3 March. The
    // date 0-0-0 becomes 1 January of year 0.
    return std::chrono::year(std::clamp(year, 0, 9999)) / std::clamp(month, 1, 12) /
           std::clamp(day, 1, 31);
}

}  // namespace

std::string_view CommFunc::languageCode() {
    const std::string_view language = services().language;
    return language == "zh" || language == "ja" ? language : "en";
}

std::string CommFunc::getLocalString(const std::string& key) {
    return DataTable(getLocalDictionary("Language/language")).text(key);
}

// For the base "title" the names are title.png in Chinese, title_ja.png in Japanese and
// title_en.png otherwise.
std::string CommFunc::getLocalPngName(std::string_view base, int sharedJa) {
    const std::string_view language = languageCode();
    const bool chinese = language == "zh" || (language == "ja" && sharedJa == 1);
    return chinese ? fmt::format("{}.png", base) : fmt::format("{}_{}.png", base, language);
}

std::string CommFunc::getLocalDictionary(std::string_view base) {
    return fmt::format("{}_{}.plist", base, languageCode());
}

Ref<Sprite> CommFunc::getLocalPngSprite(std::string_view base) {
    return getBgSprite(getLocalPngName(base));
}

std::vector<std::string> CommFunc::stringSplit(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece end is npos; the search from there finds nothing, which ends the
        // loop.
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

float CommFunc::getBackgroundScale1() {
    return coveringScale({480, 852});
}

float CommFunc::getBackgroundScale() {
    return coveringScale({640, 1136});
}

float CommFunc::getBackgroundMapScale1() {
    return coveringScale({480, 762}, kMapBarHeight);
}

float CommFunc::getBackgroundMapScale() {
    return coveringScale({640, 1016}, kMapBarHeight);
}

Ref<Sprite> CommFunc::getBgSprite(std::string_view file) {
    auto sprite = make<Sprite>(largePicture(file));
    sprite->setPosition(windowCentre());
    // This is the scale for a 480 x 852 picture, whatever size the file has.
    sprite->setScale(getBackgroundScale1());
    return sprite;
}

Frame CommFunc::largePicture(std::string_view file) {
    Frame picture = sharedLargePicture(file);
    assets().forgetTexture(file);
    return picture;
}

Frame CommFunc::sharedLargePicture(std::string_view file) {
    assets().setPixelFormat(PixelFormat::RGB565);
    Frame picture = assets().picture(file);
    // Leaves RGBA4444 behind whatever the format was before, while prefetchLargePicture puts the
    // earlier one back.
    assets().setPixelFormat(PixelFormat::RGBA4444);
    return picture;
}

void CommFunc::prefetchLargePicture(std::string_view file) {
    // The format stays as it is: what loads before the picture itself does not change.
    const PixelFormat format = assets().pixelFormat();
    assets().setPixelFormat(PixelFormat::RGB565);
    assets().prefetchTexture(file);
    assets().setPixelFormat(format);
}

Ref<Scale9Sprite> CommFunc::getTabBgSprite(std::string_view frameName) {
    auto strip = make<Scale9Sprite>(frameName, Rect{100, 50, 440, 50});
    strip->setSize({windowSize().x, kTabStripHeight});
    strip->setPosition(strip->size() / 2.0f);
    return strip;
}

Action CommFunc::getActionZhendong() {
    return shake(3);
}

Action CommFunc::getActionZhendongBG() {
    return shake(6);
}

int CommFunc::Daysub(int y1, int m1, int d1, int y2, int m2, int d2) {
    return static_cast<int>(std::chrono::abs(dayOf(y1, m1, d1) - dayOf(y2, m2, d2)).count());
}
