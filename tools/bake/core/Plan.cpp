/*
 * Gathers pictures and jobs from the modules and turns them into the list that runJobs takes. The
 * constructor loads the shared sources; after that, pictures with a sheet wait until jobs() groups
 * them, while those without one become jobs at once. Fingerprints are digests of the inputs and
 * the current code version, so a change in either makes a job due.
 */
#include "tools/bake/core/Plan.h"

#include <fmt/format.h>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/ImageFormats.h"
#include "tools/bake/core/Packer.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string encodeTexture(const Image& image, const std::string& fileName) {
    return fileName.ends_with(".pvr.ccz") ? encodePvrCcz(image) : encodePng(image);
}

// The pictures must not be empty, as the first supplies the location for errors. addPicture has
// already mixed the code version into their fingerprints, so it is not added here.
Job sheetJob(const std::string& name, const std::vector<Picture>& pictures) {
    fs::path texture = fs::path(name).replace_extension(".png");
    std::string fingerprint;
    for (const Picture& picture : pictures) {
        fingerprint += fmt::format("{} {} {}\n", picture.name, picture.trim, picture.fingerprint);
        if (!picture.texture.empty()) {
            texture.replace_filename(fs::path(picture.texture).filename());
        }
    }
    const Location where = pictures.front().where;
    return {{name, texture}, where, digest(fingerprint), [pictures, texture, where] {
                std::vector<Frame> frames;
                frames.reserve(pictures.size());
                for (const Picture& picture : pictures) {
                    frames.push_back({picture.name, picture.draw(), picture.trim});
                }
                const Sheet sheet = packSheet(frames, texture.filename(), where);
                // The order must match the outputs above: property list, then texture.
                return std::vector{sheet.index.toXml(), encodeTexture(sheet.texture, texture)};
            }};
}

}  // namespace

Plan::Plan(fs::path sources) : sources_(std::move(sources)) {
    if (const fs::path path = sources_ / "palette.txt"; fs::exists(path)) {
        errors_.attempt([&] { palette_.load(path); });
    }
    forEachSource("texts", ".txt", [&](const fs::path& path) {
        for (const Block& block : readBlocks(path)) {
            // A bad block is noted alone, so that the rest of its file is still read.
            errors_.attempt([&] { texts_.add(block); });
        }
    });
    forEachSource("parts", ".css", [&](const fs::path& path) { svg_.addStyleSheet(path); });
    forEachSource("parts", ".svg", [&](const fs::path& path) { svg_.addParts(svg_.load(path)); });
}

void Plan::forEachSource(const std::string& folder, std::string_view extension,
                         const std::function<void(const fs::path&)>& read) {
    for (const fs::path& path : listFiles(sources_ / folder, extension)) {
        errors_.attempt([&] { read(path); });
    }
}

void Plan::addPicture(Picture picture) {
    picture.fingerprint = digest(codeVersion_ + picture.fingerprint);
    if (picture.sheet.empty()) {
        // The lambda copies the picture, as the original is moved into pictures_ below.
        addJob({{picture.name}, picture.where, picture.fingerprint, [picture] {
                    return std::vector{encodeTexture(picture.draw(), picture.name)};
                }});
    } else if (const auto [owner, isNew] = frameOwners_.emplace(picture.name, picture.where);
               !isNew) {
        // Frame names are unique across all sheets, not just within one; repeated file names are
        // found later, by runJobs.
        throw BakeError(picture.where, fmt::format("the frame \"{}\" is already drawn at {}",
                                                   picture.name, owner->second.toString()));
    }
    pictures_.push_back(std::move(picture));
}

void Plan::addJob(Job job) {
    job.fingerprint = digest(codeVersion_ + job.fingerprint);
    jobs_.push_back(std::move(job));
}

void Plan::addFile(std::string name, std::string data, Location where) {
    std::string fingerprint = digest(data);
    addJob({{std::move(name)}, std::move(where), std::move(fingerprint), [data = std::move(data)] {
                return std::vector{data};
            }});
}

std::vector<Job> Plan::jobs() const {
    std::map<std::string, std::vector<Picture>> sheets;
    for (const Picture& picture : pictures_) {
        if (!picture.sheet.empty()) {
            // Grouping keeps the order in which pictures were added, which also decides the order
            // of the frames and so the sheet's fingerprint.
            sheets[picture.sheet].push_back(picture);
        }
    }
    // Sheets take longest, so they start first.
    std::vector<Job> all;
    all.reserve(sheets.size() + jobs_.size());
    for (const auto& [name, pictures] : sheets) {
        all.push_back(sheetJob(name, pictures));
    }
    all.insert(all.end(), jobs_.begin(), jobs_.end());
    return all;
}

}  // namespace bake
