/*
 * Derives the default folders and language from the environment, and checks the final settings
 * before the game starts.
 */
#include "hosts/desktop/Settings.h"

#include <cstdlib>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the callers.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path defaultSaveFolder() {
    // The XDG rules have a relative path ignored.
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "stormhollow";
    }
    const fs::path home = variable("HOME");
    // With no home the path stays empty, which checkSettings() later refuses unless the player
    // named a folder.
    return home.empty() ? home : home / ".local/share/stormhollow";
}

std::string localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = variable(name); !locale.empty()) {
            // The first variable that is set decides, even if its language is not offered:
            // "ja_JP.UTF-8" gives "ja", "C" gives "en".
            const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
            return code == "zh" || code == "ja" ? code : "en";
        }
    }
    return "en";
}

bool holdsContent(const fs::path& folder) {
    // With an error code a missing or unreadable folder counts as empty instead of throwing.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".plist") {
            return true;
        }
    }
    return false;
}

}  // namespace

Settings defaultSettings() {
    return {STORMHOLLOW_CONTENT_DIR, defaultSaveFolder(), localeLanguage(), ""};
}

void checkSettings(const Settings& settings) {
    if (!holdsContent(settings.contentFolder)) {
        throw std::runtime_error("There is no game content in " + settings.contentFolder.string() +
                                 ". Run ./play to bake it, or name its folder with --content.");
    }
    if (settings.saveFolder.empty()) {
        throw std::runtime_error("There is no home folder to save in. Name a folder with --save.");
    }
}
