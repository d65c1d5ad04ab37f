#include "Classes/comm/spriter/SpriterDataManager.h"

#include "Classes/comm/spriter/SCMLHelper.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"

SpriterDataManager* SpriterDataManager::sharedSpriterDataManager() {
    static SpriterDataManager instance;
    return &instance;
}

namespace {

/// The model of a file, or null when it cannot be read. Touches nothing shared, so that it may run
/// on a worker.
std::shared_ptr<const _SpriterCache> readModel(const std::string& scmlFile) {
    // The document that a file is read into takes about 14 times the file.
    engine::Loader::returnFreedMemoryAfterThisJob();
    const auto text = engine::readContentFile(scmlFile);
    return text ? std::make_shared<const _SpriterCache>(parseScml(*text, scmlFile)) : nullptr;
}

}  // namespace

void SpriterDataManager::addSpriterCache(const std::string& scmlFile) {
    engine::log("scmlFilename = {}", scmlFile);
    if (models_.contains(scmlFile)) {
        return;
    }
    Model model;
    if (const auto prefetch = prefetched_.find(scmlFile); prefetch != prefetched_.end()) {
        model = prefetch->second.take();
        prefetched_.erase(prefetch);
    } else {
        engine::assets().countReadOnTheSpot(scmlFile);
        model = readModel(scmlFile);
    }
    if (model) {
        models_[scmlFile] = std::move(model);
    }
}

void SpriterDataManager::prefetchSpriterCache(const std::string& scmlFile) {
    if (!models_.contains(scmlFile) && !prefetched_.contains(scmlFile)) {
        prefetched_[scmlFile] =
            engine::loader().run<Model>([scmlFile] { return readModel(scmlFile); });
    }
}

void SpriterDataManager::prefetchPictures(const std::string& scmlFile) {
    addSpriterCache(scmlFile);
    if (const auto model = getSpriterCache(scmlFile)) {
        for (const SCMLHelper::Folder& folder : model->folders) {
            for (const SCMLHelper::File& file : folder.files) {
                if (!file.name.empty() && !file.isSound) {
                    engine::assets().prefetchTexture(file.name);
                }
            }
        }
    }
}

std::shared_ptr<const _SpriterCache> SpriterDataManager::getSpriterCache(
    const std::string& scmlFile) const {
    const auto found = models_.find(scmlFile);
    return found == models_.end() ? nullptr : found->second;
}

void SpriterDataManager::forget(const std::string& scmlFile) {
    models_.erase(scmlFile);
    // Waiting for a read would hold up the frame.
    if (const auto prefetch = prefetched_.find(scmlFile);
        prefetch != prefetched_.end() && prefetch->second.isDone()) {
        prefetch->second.take();
        prefetched_.erase(prefetch);
    }
}

void SpriterDataManager::clear() {
    models_.clear();
    // A file that was asked for and never shown still tells what is wrong with it.
    for (auto& [name, job] : prefetched_) {
        job.take();
    }
    prefetched_.clear();
}
