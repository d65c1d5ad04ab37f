/// The game's one door to the persistent store. Every save is durable when it returns, and every
/// function may be called on any thread. The keys are in Keys.h.
#pragma once

#include <string>

#include "engine/platform/Store.h"

class UserDefault {
public:
    static void saveBoolCf(const std::string& key, bool value);
    static void saveIntCf(const std::string& key, int value);
    static void saveFloatCf(const std::string& key, float value);

    static bool getBoolCfgByKey(const std::string& key, bool fallback);
    static int getIntCfgByKey(const std::string& key, int fallback = 0);
    static float getFloatCfgByKey(const std::string& key, float fallback = 0.0f);

    /// Adds to a stored int in one atomic step, stopping at the limits of int. Returns the sum.
    static int addIntCf(const std::string& key, int amount, int fallback = 0);
    /// Takes from a stored int in one atomic step, if it holds that much.
    static bool spendIntCf(const std::string& key, int amount, int fallback = 0);

    /// Makes the saves of a scope one save, durable when the scope ends. It belongs round whatever
    /// must not be cut in two by a killed game, such as a price and what it buys.
    class Transaction : engine::Store::Transaction {
    public:
        Transaction();
    };
};

/// Whether the guide or tutorial with this flag runs. The start scene stores every such flag;
/// one that is absent counts as set.
inline bool isFlagSet(const std::string& key) {
    return UserDefault::getBoolCfgByKey(key, true);
}
