/*
 * Checks that saved values survive restarts, threads, a killed process, damaged files and a full
 * disk. Most tests write through one Store, close it, and open another on the same folder to see
 * what really reached the disk. The order matters, because a folder accepts only one open Store at
 * a time, so scopes and temporaries are used to close the first. Expected faults are taken from
 * the log within the test, as TearDown() fails on any that remain.
 */
#include "engine/platform/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    // Writing beyond the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the store can handle.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to zero. The hard limit stays, since an ordinary process could
        // not raise it again.
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write can meet the limit with the
        // signal active.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

class StoreTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(takeFaults(), IsEmpty()); }

    /// Lets another process count up in the store, kills it amid its work, and returns the last
    /// count whose save had returned.
    int countUntilKilled(int savesBeforeKill) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            Store store(folder);
            for (int count = 0; true;) {
                // The count goes into the pipe only after add() has returned, so the parent never
                // hears of a save that was still under way.
                count = store.add("count", 1);
                if (write(ends[1], &count, sizeof count) < 0) {
                    _exit(1);
                }
            }
        }
        // The parent has to close its copy of the writing end, or read() would wait forever once
        // the child is dead.
        close(ends[1]);
        int last = 0;
        // Reading goes on after the kill until the pipe is empty, because counts still in it
        // belong to saves that had returned. The final read() gives 0 and leaves the last count as
        // it was.
        for (int saves = 1; read(ends[0], &last, sizeof last) > 0; ++saves) {
            if (saves == savesBeforeKill) {
                kill(child, SIGKILL);
            }
        }
        close(ends[0]);
        // Waits until the child is gone, so that it no longer holds the folder when the caller
        // opens it.
        waitpid(child, nullptr, 0);
        return last;
    }

    TemporaryFolder root;
    // Two levels are missing, and the store has to create both.
    const std::filesystem::path folder = root.path() / "not" / "yet there";
};

TEST_F(StoreTest, KeepsEachValueAndItsTypeAcrossLaunches) {
    {
        Store store(folder);
        store.setBool("music", false);
        store.setInt("lowest", INT_MIN);
        store.setFloat("chance", 0.1F);
        store.setFloat("whole", 175.0F);
        store.setInt("retyped", 1);
        store.setBool("retyped", true);
    }
    const Store store(folder);
    EXPECT_EQ(store.getBool("music"), false);
    EXPECT_EQ(store.getInt("lowest"), INT_MIN);
    EXPECT_EQ(store.getFloat("chance"), 0.1F);
    // A float without a fraction must not come back as an integer.
    EXPECT_EQ(store.getFloat("whole"), 175.0F);
    EXPECT_EQ(store.getBool("retyped"), true);
    // The later setBool() replaced the integer, and a value is not converted to another type on
    // reading.
    EXPECT_EQ(store.getInt("retyped"), std::nullopt);
    EXPECT_EQ(store.getInt("absent"), std::nullopt);
}

TEST_F(StoreTest, AddSaturatesAndSpendNeverOverdraws) {
    Store store(folder);
    // The third argument is the amount to start from when the key is absent: 20 + 5.
    EXPECT_EQ(store.add("stock", 5, 20), 25);
    EXPECT_EQ(store.add("stock", INT_MAX), INT_MAX);
    EXPECT_EQ(store.add("debt", INT_MIN, -1), INT_MIN);

    EXPECT_FALSE(store.spend("coins", 11, 10));
    EXPECT_FALSE(store.spend("coins", -1, 10));
    // A refused payment stores nothing, not even the starting amount.
    EXPECT_EQ(store.getInt("coins"), std::nullopt);
    EXPECT_TRUE(store.spend("coins", 10, 10));
    EXPECT_EQ(store.getInt("coins"), 0);
}

TEST_F(StoreTest, ThreadsLoseNoGrantAndNoPayment) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::atomic<int> spent = 0;
    {
        Store store(folder);
        // Declared after the store, so the threads are joined before it closes.
        std::vector<std::jthread> threads(kThreads);
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (int round = 0; round < kRounds; ++round) {
                    store.add("coins", 2);
                    spent += store.spend("coins", 3) ? 3 : 0;
                    EXPECT_GE(store.getInt("coins"), 0);
                }
            });
        }
    }
    EXPECT_GT(spent, 0);
    // The grants come to 4 * 50 * 2 = 400, and whatever was not spent must still be there.
    EXPECT_EQ(Store(folder).getInt("coins"), kThreads * kRounds * 2 - spent);
}

TEST_F(StoreTest, AKilledProcessLosesNoSaveThatHadReturned) {
    // The longest run goes past the point where the journal is folded into the file.
    for (const int saves : {1, 7, 40, 1100}) {
        const int returned = countUntilKilled(saves);
        ASSERT_GE(returned, saves);
        // The child may die after a save but before reporting it, hence one more is allowed. The
        // runs share a folder, so each counts on from the one before.
        EXPECT_THAT(Store(folder).getInt("count"), testing::AnyOf(returned, returned + 1));
    }
}

TEST_F(StoreTest, AnUnreadableSaveIsMovedAsideUntouched) {
    using Damage = std::function<std::string(std::string)>;
    // Nothing valid at all, a file cut in half, and 64 bytes overwritten in the middle.
    const Damage damages[] = {
        [](const std::string&) { return std::string(5000, 'x'); },
        [](const std::string& sound) { return sound.substr(0, sound.size() / 2); },
        [](std::string sound) { return sound.replace(sound.size() / 2, 64, 64, '\xff'); },
    };
    int number = 0;
    for (const Damage& damage : damages) {
        // Files set aside earlier stay, so the number rises with each round.
        const std::string aside = "save.db.unreadable-" + std::to_string(++number);
        SCOPED_TRACE(aside);
        Store(folder).setInt("coins", 500);
        const std::string damaged = damage(readFile(folder / "save.db"));
        writeFile(folder / "save.db", damaged);

        EXPECT_EQ(Store(folder).getInt("coins"), std::nullopt);
        EXPECT_THAT(takeFaults(), Contains(HasSubstr(aside)));
        EXPECT_EQ(readFile(folder / aside), damaged);
    }
}

TEST_F(StoreTest, AFullDiskLeavesTheEarlierStateWholeAndTheGameRunning) {
    Store(folder).setInt("coins", 100);
    {
        const FullDisk full;
        // Closed before the disk has room again, so closing cannot save the 105 either; in memory
        // the new value still counts.
        Store store(folder);
        store.add("coins", 5);
        EXPECT_EQ(store.getInt("coins"), 105);
    }
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("Cannot write the save")));
    EXPECT_EQ(Store(folder).getInt("coins"), 100);
}

TEST_F(StoreTest, TheNextWriteCatchesUpOnceThereIsRoomAgain) {
    Store store(folder);
    {
        const FullDisk full;
        store.setInt("coins", 100);
    }
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("Cannot write the save")));
    // This write must also bring along the coins that could not be saved before.
    store.setInt("level", 2);

    // A copy shows what a crash at this moment would leave.
    std::filesystem::copy(folder, root.path() / "copy");
    const Store copy(root.path() / "copy");
    EXPECT_EQ(copy.getInt("coins"), 100);
    EXPECT_EQ(copy.getInt("level"), 2);
}

TEST_F(StoreTest, RefusesASecondGameAndAnUnusableFolder) {
    Store first(folder);
    EXPECT_THAT([&] { Store{folder}; }, ThrowsMessage<StoreError>(HasSubstr("already using")));
    EXPECT_THAT([&] { Store{folder / "save.db" / "below a file"}; },
                ThrowsMessage<StoreError>(HasSubstr("Cannot use the save folder")));
    // The refused attempts must leave the first store working.
    EXPECT_EQ(first.add("coins", 1), 1);
}

}  // namespace
}  // namespace engine
