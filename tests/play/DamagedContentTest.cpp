/// Each content file, missing and cut in half, on each screen that reads it.
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/platform/MixerOutput.h"
#include "tests/play/PlayTest.h"
#include "tests/play/Visits.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;
using namespace monkey;
using Files = std::set<std::string>;

namespace {

/// The files in and below a folder that `work` opens, named from that folder.
Files filesOpenedBy(const fs::path& folder, const std::function<void()>& work) {
    // Non-blocking, so that the read below fails once the queue is empty and ends the loop. A
    // blocking read would wait there for ever.
    const int watcher = inotify_init1(IN_NONBLOCK);
    std::map<int, fs::path> prefixes = {{inotify_add_watch(watcher, folder.c_str(), IN_OPEN), ""}};
    // A watch does not reach into subfolders, so each folder gets its own, and the map leads from
    // the watch back to the folder's relative path. An event for "a.png" on the watch of "pic"
    // becomes "pic/a.png".
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
            prefixes[inotify_add_watch(watcher, entry.path().c_str(), IN_OPEN)] =
                entry.path().lexically_relative(folder);
        }
    }
    // The watches must stand before the work starts. The kernel queues the events meanwhile, and
    // they are read afterwards.
    work();
    Files files;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size = 0; (size = read(watcher, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Listing a folder opens it, and the walk above does so itself. Such events are not
            // files.
            if ((event->mask & IN_ISDIR) == 0) {
                files.insert(prefixes.at(event->wd) / event->name);
            }
            // Events differ in size: the name follows the fixed part and is padded to `len` bytes.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    return files;
}

bool isSound(const fs::path& file) {
    return file.extension() == ".mp3" || file.extension() == ".wav";
}

/// A visit in a language, and the files that no earlier one to its screen has read.
struct Reading {
    const char* language;
    Visit visit;
    Files files;
};

class DamagedContent : public PlayTestInParts {
protected:
    DamagedContent() {
        useLightContent();
        prepareSave(Save::Late);
    }

    // English makes each visit, the other languages only the first one. A file belongs to the
    // first reading that opens it, so it is damaged once per screen, under a visit known to read
    // it.
    std::vector<Reading> readingsOf(const Screen& screen) {
        std::vector<Reading> readings;
        for (const Visit& visit : screen.visits) {
            readings.push_back({"en", visit, {}});
        }
        readings.push_back({"zh", screen.visits.front(), {}});
        readings.push_back({"ja", screen.visits.front(), {}});
        Files known;
        for (Reading& reading : readings) {
            reading.files = filesOpenedBy(options.contentFolder, [&] { play(reading); });
            // insert() reports false for a file that an earlier reading has had, and that file is
            // dropped from this one.
            std::erase_if(reading.files,
                          [&](const auto& file) { return !known.insert(file).second; });
        }
        // Sound content must give no fault, or damage() could mistake an old complaint for the one
        // it waits for.
        EXPECT_THAT(engine::takeFaults(), testing::IsEmpty()) << screen.layer;
        return readings;
    }

    /// Damages every `stride`th file that the screen reads, beginning with number `first`.
    void damageFilesOf(const Screen& screen, int first, int stride) {
        int number = 0;
        for (const Reading& reading : readingsOf(screen)) {
            for (const std::string& file : reading.files) {
                // The count runs on across the readings. With `first` 1 and `stride` 6, files 1, 7
                // and 13 are damaged, and the parts 0 to 5 together cover them all.
                if (number++ % stride == first) {
                    damage(file, [&] { play(reading); });
                }
            }
        }
        // Fails if the screen reads too few files for this part to have damaged one.
        EXPECT_GT(number, first);
    }

    /// Half a font or half a sound may still be of use. All other damage must be reported.
    void damage(const std::string& file, const std::function<void()>& work) {
        // The half is cut from the built content, while `before` holds what lay in the test's
        // folder, which may differ. The latter is put back at the end, so that the next file is
        // damaged alone.
        const fs::path path = options.contentFolder / file;
        const std::string before = readFile(path);
        const std::string real = readFile(builtContentFolder() / file);
        for (const bool missing : {true, false}) {
            std::cout << file << (missing ? " missing" : " cut short") << std::endl;
            // On the second pass the file is already gone, and fs::remove then merely returns
            // false.
            fs::remove(path);
            if (!missing) {
                writeFile(path, real.substr(0, real.size() / 2));
            }
            work();
            const std::vector<std::string> faults = engine::takeFaults();
            engine::forgetFaults();
            // A missing file must be named in a fault, whatever its kind. A picture cut short must
            // be too, but a cut ".fnt", ".mp3" or ".wav" only has to be survived.
            if (missing || !(isSound(path) || path.extension() == ".fnt")) {
                EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(file)));
            }
        }
        writeFile(path, before);
    }

    Files everyFile() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(options.contentFolder)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().lexically_relative(options.contentFolder));
            }
        }
        return files;
    }

private:
    void play(const Reading& reading) {
        options.language = reading.language;
        const TemporaryFolder copy;
        // Each visit gets a fresh copy of the save, so what one does under damaged content cannot
        // change the next. The copy outlives the device, which is destroyed first.
        Device device(onCopyOfSave(copy));
        reading.visit(device);
        device.game().draw();
    }
};

TEST_F(DamagedContent, GivesAFaultOnTheMap) {
    damageFilesOf(*std::ranges::find(everyScreen(), std::string("MapScence"), &Screen::layer), 0,
                  3);
}

TEST_F(DamagedContent, GivesAFaultOrAShorterSound) {
    // SDL's dummy driver lets the mixer open on a machine without a sound card. The 1 overrides a
    // driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& file : everyFile()) {
        if (isSound(file)) {
            damage(file, [&] {
                engine::MixerOutput audio(options.contentFolder);
                // The name decides the way of playing: a file with "_bg" in it is looped as music,
                // another one is played once as an effect.
                file.find("_bg") == std::string::npos ? audio.playEffect(file, false)
                                                      : audio.playMusic(file, true);
            });
        }
    }
}

using LongDamagedContent = DamagedContent;

TEST_F(LongDamagedContent, TheVisitsLeaveOutNoFileThatTheGameReads) {
    // Sounds are left out because the test above finds them by listing the folder, not by visits.
    Files unread = everyFile();
    std::erase_if(unread, isSound);
    for (const Screen& screen : everyScreen()) {
        for (const Reading& reading : readingsOf(screen)) {
            std::erase_if(unread, [&](const auto& file) { return reading.files.contains(file); });
        }
    }
    // The baker's own list, and the pictures of the credits and the starter gift, which are not
    // shown.
    EXPECT_THAT(unread, testing::IsSubsetOf(
                            {".manifest", "about_crest.png", "btn_gift1.png", "btn_gift2.png"}));
}

struct Part {
    // Points into the list behind everyScreen(), which therefore has to outlive the parts.
    const Screen* screen;
    int first;
    int stride;
};

std::vector<Part> everyPart() {
    std::vector<Part> parts;
    for (const Screen& screen : everyScreen()) {
        // The battle's files are shared out over six parts, and another screen is one part of its
        // own.
        const int stride = std::string_view(screen.layer) == "GameScene" ? 6 : 1;
        for (int first = 0; first < stride; ++first) {
            parts.push_back({&screen, first, stride});
        }
    }
    return parts;
}

TEST_P(DamagedContent, GivesAFault) {
    const Part part = everyPart().at(GetParam());
    damageFilesOf(*part.screen, part.first, part.stride);
}

// everyPart() runs here while the tests are registered, before any fixture exists, so the list of
// screens must not need a running game.
INSTANTIATE_TEST_SUITE_P(LongSanitized, DamagedContent,
                         testing::Range(0, static_cast<int>(everyPart().size())));

}  // namespace
