/*
 * Passes each call to the engine's store and supplies the caller's fallback where a key is absent.
 */
#include "Classes/comm/UserDefault.h"

#include <cmath>

#include "engine/Services.h"

namespace {

engine::Store& store() {
    return *engine::services().store;
}

}  // namespace

UserDefault::Transaction::Transaction() : engine::Store::Transaction(store()) {}

void UserDefault::saveBoolCf(keys::BoolKey key, bool value) {
    store().setBool(key, value);
}

void UserDefault::saveIntCf(keys::IntKey key, int value) {
    store().setInt(key, value);
}

void UserDefault::saveFloatCf(keys::FloatKey key, float value) {
    store().setFloat(key, value);
}

bool UserDefault::getBoolCfgByKey(keys::BoolKey key, bool fallback) {
    return store().getBool(key).value_or(fallback);
}

int UserDefault::getIntCfgByKey(keys::IntKey key, int fallback) {
    return store().getInt(key).value_or(fallback);
}

float UserDefault::getFloatCfgByKey(keys::FloatKey key, float fallback) {
    const float value = store().getFloat(key).value_or(fallback);
    // A stored NaN or infinity also gives the fallback, which is itself returned unchecked.
    return std::isfinite(value) ? value : fallback;
}

int UserDefault::addIntCf(keys::IntKey key, int amount, int fallback) {
    // The store gets the fallback too, as the value that an absent key starts from: adding 0 with
    // a fallback of 200 stores 200, which the first start relies on for the coins.
    return store().add(key, amount, fallback);
}

bool UserDefault::spendIntCf(keys::IntKey key, int amount, int fallback) {
    return store().spend(key, amount, fallback);
}
