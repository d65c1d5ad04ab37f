/// Everything that is to be baked. Modules read their sources and add pictures and jobs to it;
/// the slow work is left to those, which run only when they are out of date.
#pragma once

#include <filesystem>
#include <map>

#include "tools/bake/core/Job.h"
#include "tools/bake/core/SvgLibrary.h"

namespace bake {

class Plan {
public:
    /// Reads what all modules share: the palette, the texts and the parts.
    explicit Plan(std::filesystem::path sources);

    const std::filesystem::path& sources() const { return sources_; }
    const Palette& palette() const { return palette_; }
    const Texts& texts() const { return texts_; }
    SvgLibrary& svg() { return svg_; }
    ErrorLog& errors() { return errors_; }

    /// Calls `read` with each such file in and below a source folder. An error in one file is
    /// noted, and the others are still read.
    void forEachSource(const std::string& folder, std::string_view extension,
                       const std::function<void(const std::filesystem::path&)>& read);

    /// Becomes part of the fingerprint of everything added from now on.
    void setCodeVersion(std::string version) { codeVersion_ = std::move(version); }

    /// Two frames or two files of one name are an error.
    void addPicture(Picture picture);
    /// A picture that appears on contact sheets but is not baked.
    void addPreview(Picture picture) { pictures_.push_back(std::move(picture)); }
    void addJob(Job job);
    /// For a file that is quick to make.
    void addFile(std::string name, std::string data, Location where);

    const std::vector<Picture>& pictures() const { return pictures_; }
    /// The jobs that were added, and one for each sheet.
    std::vector<Job> jobs() const;

private:
    std::filesystem::path sources_;
    ErrorLog errors_;
    Palette palette_;
    Texts texts_;
    SvgLibrary svg_{palette_, texts_};
    std::string codeVersion_;
    std::vector<Picture> pictures_;
    std::vector<Job> jobs_;
    std::map<std::string, Location> frameOwners_;
};

}  // namespace bake
