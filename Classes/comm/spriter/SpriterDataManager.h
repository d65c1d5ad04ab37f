/// Reads each SCML file once and keeps its model for every node that plays it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/files/Loader.h"

struct _SpriterCache;

class SpriterDataManager {
public:
    static SpriterDataManager* sharedSpriterDataManager();

    /// Does nothing for a file that is cached. One that cannot be read gives a fault. Takes the
    /// model that a prefetch has read, waiting for it if it must.
    void addSpriterCache(const std::string& scmlFile);
    /// Starts reading a file on the loader's workers, for `addSpriterCache`. Does nothing for one
    /// that is cached or on its way.
    void prefetchSpriterCache(const std::string& scmlFile);
    /// Adds a file, and has the loader decode the pictures that its parts show when they are
    /// not sprite-sheet frames.
    void prefetchPictures(const std::string& scmlFile);

    /// Whether a read of the file was asked for ahead and nothing has taken it yet.
    bool isPrefetched(const std::string& scmlFile) const { return prefetched_.contains(scmlFile); }
    /// Null for a file that is not cached.
    std::shared_ptr<const _SpriterCache> getSpriterCache(const std::string& scmlFile) const;

    /// Forgets a file, and its prefetch once that has read it and reported its faults; nodes keep
    /// the models that they play. A prefetch still being read is forgotten by a later call.
    void forget(const std::string& scmlFile);
    /// Forgets every file, and every prefetch once it has reported its faults. Nodes keep the
    /// models that they play.
    void clear();

private:
    using Model = std::shared_ptr<const _SpriterCache>;

    SpriterDataManager() = default;

    std::map<std::string, Model> models_;
    /// Null for a file that cannot be read.
    std::map<std::string, engine::Job<Model>> prefetched_;
};
