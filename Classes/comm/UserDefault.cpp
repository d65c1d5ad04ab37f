#include "Classes/comm/UserDefault.h"

#include <cmath>

#include "engine/Services.h"

namespace {

engine::Store& store() {
    return *engine::services().store;
}

}  // namespace

UserDefault::Transaction::Transaction() : engine::Store::Transaction(store()) {}

void UserDefault::saveBoolCf(const std::string& key, bool value) {
    store().setBool(key, value);
}

void UserDefault::saveIntCf(const std::string& key, int value) {
    store().setInt(key, value);
}

void UserDefault::saveFloatCf(const std::string& key, float value) {
    store().setFloat(key, value);
}

bool UserDefault::getBoolCfgByKey(const std::string& key, bool fallback) {
    return store().getBool(key).value_or(fallback);
}

int UserDefault::getIntCfgByKey(const std::string& key, int fallback) {
    return store().getInt(key).value_or(fallback);
}

float UserDefault::getFloatCfgByKey(const std::string& key, float fallback) {
    const float value = store().getFloat(key).value_or(fallback);
    return std::isfinite(value) ? value : fallback;
}

int UserDefault::addIntCf(const std::string& key, int amount, int fallback) {
    return store().add(key, amount, fallback);
}

bool UserDefault::spendIntCf(const std::string& key, int amount, int fallback) {
    return store().spend(key, amount, fallback);
}
