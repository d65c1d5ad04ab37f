/// The monkey plays in a process of its own, which is killed at a random moment.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "tests/play/PlayTest.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/PlainPlayer.h"

using namespace monkey;
using engine::StoredValues;
using std::chrono::microseconds;

namespace {

constexpr int kMostEvents = 200;
constexpr microseconds kLongestLaunch{250'000};
constexpr microseconds kLongestEvent{3'000};

/// Returns the process, whose standard output is `output`.
pid_t startMonkey(const GameOptions& options, int output) {
    std::vector<std::string> words = {MONKEY_PROGRAM,
                                      "--count",
                                      "--events=1000000",
                                      "--save=" + options.saveFolder.string(),
                                      "--date-url=" + options.dateUrl,
                                      fmt::format("--seed={}", options.seed)};
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawn(&process, MONKEY_PROGRAM, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), MONKEY_PROGRAM);
    }
    return process;
}

/// Kills the monkey a moment after so many events. Returns how many it had finished by then.
int playUntilKilled(const GameOptions& options, int events, microseconds moment) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t process = startMonkey(options, ends[1]);
    close(ends[1]);
    std::FILE* counts = fdopen(ends[0], "r");
    int finished = 0;
    const auto readCount = [&] {
        char line[32];
        const bool read = std::fgets(line, sizeof line, counts) != nullptr;
        finished += read ? 1 : 0;
        return read;
    };
    while (finished < events && readCount()) {
    }
    std::this_thread::sleep_for(moment);
    kill(process, SIGKILL);
    while (readCount()) {
    }
    std::fclose(counts);
    int status = 0;
    waitpid(process, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    return finished;
}

/// What the monkey had saved after so many events, less what its next event was to change.
StoredValues savesThatHadReturned(const GameOptions& options, int events) {
    StoredValues saved = engine::Store(options.saveFolder).values();
    Device device(options);
    for (int event = 0; event < events; ++event) {
        doAnything(device);
        saved = device.store().values();
    }
    doAnything(device);
    const StoredValues next = device.store().values();
    std::erase_if(saved, [&](const auto& entry) { return next.at(entry.first) != entry.second; });
    return saved;
}

class KilledGame : public PlayTestInParts {
protected:
    /// Each round goes on from the save that the one before has left.
    void killAgainAndAgain(int kills) {
        std::mt19937 dice(GetParam());
        if (const Save save = kSaves.at(GetParam() % kSaves.size()); save != Save::Fresh) {
            prepareSave(save);
        }
        for (int kill = 0; kill < kills; ++kill) {
            options.seed = dice();
            const int events = dice() % 10 == 0 ? 0 : static_cast<int>(dice() % kMostEvents);
            killOnce(events, dice() % (events == 0 ? kLongestLaunch : kLongestEvent).count());
        }
    }

private:
    void killOnce(int events, long moment) {
        const TemporaryFolder copy;
        const GameOptions replay = onCopyOfSave(copy);
        const int finished = playUntilKilled(options, events, microseconds(moment));
        SCOPED_TRACE(fmt::format("seed {}, killed after event {}", options.seed, finished));

        StoredValues found;
        {
            // Read from a copy, so that the game itself is the first to open what the kill left.
            const TemporaryFolder remains;
            found = engine::Store(onCopyOfSave(remains).saveFolder).values();
        }
        for (const auto& [key, value] : savesThatHadReturned(replay, finished)) {
            EXPECT_TRUE(found.contains(key) && found.at(key) == value) << key;
        }
        Device device(options);
        findWayOn(device);
    }
};

TEST_P(KilledGame, KeepsEverySaveAndGoesOn) {
    killAgainAndAgain(2);
}

INSTANTIATE_TEST_SUITE_P(EachSave, KilledGame, testing::Range(0, 3));

constexpr int kKills = 200;
constexpr int kParts = 10;

using OftenKilledGame = KilledGame;

TEST_P(OftenKilledGame, KeepsEverySaveAndGoesOn) {
    killAgainAndAgain(kKills / kParts);
}

INSTANTIATE_TEST_SUITE_P(Long, OftenKilledGame, testing::Range(3, 3 + kParts));

}  // namespace
