/// The game's one door to the persistent store. Every save is durable when it returns, and every
/// function may be called on any thread. The keys are in Keys.h, each with the type of its value.
#pragma once

#include "Classes/comm/Keys.h"
#include "engine/platform/Store.h"

class UserDefault {
public:
    static void saveBoolCf(keys::BoolKey key, bool value);
    static void saveIntCf(keys::IntKey key, int value);
    static void saveFloatCf(keys::FloatKey key, float value);

    static bool getBoolCfgByKey(keys::BoolKey key, bool fallback);
    static int getIntCfgByKey(keys::IntKey key, int fallback = 0);
    static float getFloatCfgByKey(keys::FloatKey key, float fallback = 0.0f);

    /// Adds to a stored int in one atomic step, stopping at the limits of int. Returns the sum.
    static int addIntCf(keys::IntKey key, int amount, int fallback = 0);
    /// Takes from a stored int in one atomic step, if it holds that much.
    static bool spendIntCf(keys::IntKey key, int amount, int fallback = 0);

    /// Makes the saves of a scope one save, durable when the scope ends. It belongs round whatever
    /// must not be cut in two by a killed game, such as a price and what it buys.
    class Transaction : engine::Store::Transaction {
    public:
        Transaction();
    };
};

/// Whether the guide or tutorial with this flag runs. The start scene stores every such flag;
/// one that is absent counts as set.
inline bool isFlagSet(keys::BoolKey key) {
    return UserDefault::getBoolCfgByKey(key, true);
}
