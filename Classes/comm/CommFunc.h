/// Helpers that every screen uses: localisation, background scaling, shakes and dates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

class CommFunc {
public:
    /// "zh", "ja", or "en" for every other language.
    static std::string_view languageCode();
    /// The text in the player's language. A missing one gives a fault and is empty.
    /// Fill one that is a format with `formatText`.
    static std::string getLocalString(const std::string& key);
    /// The name of a picture with words in it. With `sharedJa` 1, Japanese uses the Chinese one.
    static std::string getLocalPngName(std::string_view base, int sharedJa = 0);
    /// The file name of a table with words in it.
    static std::string getLocalDictionary(std::string_view base);
    /// As `getBgSprite`, of a picture file with words in it.
    static engine::Ref<engine::Sprite> getLocalPngSprite(std::string_view base);

    /// The pieces between any of the delimiters. Empty pieces vanish.
    static std::vector<std::string> stringSplit(std::string_view text, std::string_view delimiters);

    /// The scales, never below 1, at which a picture of 480 x 852 (the "1" forms) or of 640 x 1136
    /// covers the window. The map forms leave out the bottom tab bar.
    static float getBackgroundScale1();
    static float getBackgroundScale();
    static float getBackgroundMapScale1();
    static float getBackgroundMapScale();

    /// A picture file loaded as by `largePicture`, centred and scaled to cover the window.
    static engine::Ref<engine::Sprite> getBgSprite(std::string_view file);
    /// Loads a large opaque picture at 16 bits and keeps it out of the cache, so that its memory
    /// is freed with the sprite that shows it.
    static engine::Frame largePicture(std::string_view file);
    /// The same, left in the cache for as long as something shows it: for a picture that the
    /// next screen shows too, which then takes it from there.
    static engine::Frame sharedLargePicture(std::string_view file);
    /// Starts decoding a picture for `largePicture`, on the loader's workers.
    static void prefetchLargePicture(std::string_view file);
    /// The strip behind the bottom tab bar.
    static engine::Ref<engine::Scale9Sprite> getTabBgSprite(std::string_view frameName);

    /// A short shake (zhendong) that ends where it began, and one twice as long for backgrounds.
    static engine::Action getActionZhendong();
    static engine::Action getActionZhendongBG();

    /// The number of days between two dates, in either order. Any numbers are safe, and 0-0-0,
    /// which stands for no date, lies long ago.
    static int Daysub(int y1, int m1, int d1, int y2, int m2, int d2);
};
