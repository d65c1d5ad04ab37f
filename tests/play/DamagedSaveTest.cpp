/// Each stored value far out of range, or of another type, on every screen.
#include <climits>
#include <cmath>

#include "tests/play/PlayTest.h"
#include "tests/play/Visits.h"

using namespace monkey;
using engine::Store;
using engine::StoredValue;
using Keys = std::vector<std::string>;

namespace {

/// Keys that differ only in their numbers, such as the states of all entries.
struct Family {
    Keys keys;
    // The value of the last key added. It stands for the whole family, whose keys are taken to
    // share one type.
    StoredValue sound;
};

/// The last of each list is of the wrong type.
std::vector<StoredValue> wrongValuesFor(const StoredValue& sound) {
    if (std::holds_alternative<int>(sound)) {
        // NAN is a float and so the wrong type for an int. In the same way `true` stands in for a
        // float, and INT_MAX for a bool.
        return {INT_MIN, -1, INT_MAX, NAN};
    }
    if (std::holds_alternative<float>(sound)) {
        return {-3e38F, 3e38F, INFINITY, NAN, true};
    }
    // Throws for a value that is no bool, so a further type of stored value cannot slip through
    // unnoticed.
    return {!std::get<bool>(sound), INT_MAX};
}

void visitEveryScreen(Device& device) {
    for (const Screen& screen : everyScreen()) {
        // One device goes through all the screens, so damage that one screen spreads in the store
        // meets the next ones.
        screen.visits.front()(device);
        EXPECT_THAT(device.sights.layers, testing::Contains(screen.layer));
        // Emptied after each screen, so that a misfit is blamed on the screen that showed it.
        EXPECT_THAT(std::exchange(device.sights.misfits, {}), testing::IsEmpty()) << screen.layer;
    }
}

class DamagedSave : public PlayTestInParts {
protected:
    DamagedSave() {
        useLightContent();
        prepareSave(Save::Late);
        const TemporaryFolder copy;
        Device device(onCopyOfSave(copy));
        // Some keys may be stored only once a screen is opened, so all screens are visited before
        // the keys are collected.
        for (const Screen& screen : everyScreen()) {
            screen.visits.front()(device);
        }
        for (const auto& [key, value] : device.store().values()) {
            std::string name = key;
            // Without digits, "a1_2" and "a10_3" both become "a_" and fall into one family.
            std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
            Family& family = families[name];
            family.keys.push_back(key);
            family.sound = value;
        }
    }

    void playWith(const engine::StoredValues& damage) {
        const TemporaryFolder copy;
        const GameOptions damaged = onCopyOfSave(copy);
        {
            // The inner block ends the transaction and then closes the store, before the device
            // opens the same folder.
            Store store(damaged.saveFolder);
            const Store::Transaction oneSave(store);
            for (const auto& [key, value] : damage) {
                store.set(key, value);
            }
        }
        Device device(damaged);
        visitEveryScreen(device);
        engine::forgetFaults();  // A level that no table has is a fault, and that is in order.
    }

    /// Every key that play stores, by its name without the numbers.
    std::map<std::string, Family> families;
};

TEST_F(DamagedSave, EveryNumberAtOnceIsSurvived) {
    for (const int extreme : {INT_MIN, INT_MAX}) {
        engine::StoredValues damage;
        for (const auto& [name, family] : families) {
            for (const std::string& key : family.keys) {
                if (std::holds_alternative<int>(family.sound)) {
                    damage[key] = extreme;
                } else if (std::holds_alternative<float>(family.sound)) {
                    // The product is about 2.1e38 either way, close to the limit of a float,
                    // 3.4e38, but still finite.
                    damage[key] = 1e29F * static_cast<float>(extreme);
                }
            }
        }
        playWith(damage);
    }
}

constexpr int kParts = 12;

TEST_P(DamagedSave, EachValueAloneIsSurvived) {
    int number = 0;
    for (const auto& [name, family] : families) {
        for (const StoredValue& value : wrongValuesFor(family.sound)) {
            // Skipped values are counted too, so the parts share out all values without overlap:
            // part 3 takes numbers 3, 15 and 27.
            if (number++ % kParts != GetParam()) {
                continue;
            }
            std::cout << name << " = " << testing::PrintToString(value) << std::endl;
            engine::StoredValues damage;
            // The value is alone in that only one family is damaged, but all keys of that family
            // get it.
            for (const std::string& key : family.keys) {
                damage[key] = value;
            }
            playWith(damage);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LongSanitized, DamagedSave, testing::Range(0, kParts));

}  // namespace
