/// What the desktop game runs with, and where that comes from when the player does not say.
#pragma once

#include <filesystem>
#include <string>

struct Settings {
    std::filesystem::path contentFolder;
    std::filesystem::path saveFolder;  ///< Empty when the user has no home.
    std::string language;
    std::string dateUrl;  ///< With none, the local clock gives the date.
};

/// The build's own content, a save under the XDG data folder, and the locale's language.
Settings defaultSettings();

/// Throws std::runtime_error, saying what to do, if the game cannot start with these.
void checkSettings(const Settings& settings);
