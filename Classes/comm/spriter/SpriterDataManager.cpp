#include "Classes/comm/spriter/SpriterDataManager.h"

#include "Classes/comm/spriter/SCMLHelper.h"
#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"

SpriterDataManager* SpriterDataManager::sharedSpriterDataManager() {
    static SpriterDataManager instance;
    return &instance;
}

void SpriterDataManager::addSpriterCache(const std::string& scmlFile) {
    engine::log("scmlFilename = {}", scmlFile);
    if (models_.contains(scmlFile)) {
        return;
    }
    if (const auto text = engine::readContentFile(scmlFile)) {
        models_[scmlFile] = std::make_shared<const _SpriterCache>(parseScml(*text, scmlFile));
    }
}

std::shared_ptr<const _SpriterCache> SpriterDataManager::getSpriterCache(
    const std::string& scmlFile) const {
    const auto found = models_.find(scmlFile);
    return found == models_.end() ? nullptr : found->second;
}

void SpriterDataManager::clear() {
    models_.clear();
}
