/// Reads each SCML file once and keeps its model for every node that plays it.
#pragma once

#include <map>
#include <memory>
#include <string>

struct _SpriterCache;

class SpriterDataManager {
public:
    static SpriterDataManager* sharedSpriterDataManager();

    /// Does nothing for a file that is cached. One that cannot be read gives a fault.
    void addSpriterCache(const std::string& scmlFile);

    /// Null for a file that is not cached.
    std::shared_ptr<const _SpriterCache> getSpriterCache(const std::string& scmlFile) const;

    /// Forgets every file. Nodes keep the models that they play.
    void clear();

private:
    SpriterDataManager() = default;

    std::map<std::string, std::shared_ptr<const _SpriterCache>> models_;
};
