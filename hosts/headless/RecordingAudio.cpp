/*
 * Notes what is to be played in place of sounding it, once the file has been looked for in the
 * content folder.
 */
#include "hosts/headless/RecordingAudio.h"

#include "engine/core/Log.h"

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    checkPresent(file);
    played_.push_back(file);
    track_ = file;
    trackLoops_ = loop;
    musicPaused_ = false;
}

void RecordingAudio::playEffect(const std::string& file, bool /*loop*/) {
    checkPresent(file);
    played_.push_back(file);
}

void RecordingAudio::checkPresent(const std::string& file) const {
    // This overload does not throw, so a path that cannot be examined counts as missing too.
    if (std::error_code ignored;
        !std::filesystem::is_regular_file(contentFolder_ / file, ignored)) {
        engine::fault("The sound {} is missing", file);
    }
}
