/*
 * Decides which jobs are due by comparing their fingerprints with a manifest kept in the baked
 * folder, runs those on worker threads and writes what they return. The manifest ties one bake to
 * the next: it is read first, saved with the due files marked before any work starts, and saved
 * again at the end. Claims on file names are settled before the threads start, so no two jobs
 * write the same file.
 */
#include "tools/bake/core/Oven.h"

#include <fmt/format.h>

#include <map>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Each baked file with the fingerprint that it was made from.
using Manifest = std::map<std::string, std::string>;
constexpr const char* kManifestName = ".manifest";

Manifest readManifest(const fs::path& folder) {
    Manifest manifest;
    if (fs::exists(folder / kManifestName)) {
        // The text ends in a newline, so the last piece is empty; it has no tab and is skipped, as
        // is any line without exactly two fields.
        for (const std::string& line : split(readFile(folder / kManifestName), '\n')) {
            if (const auto fields = split(line, '\t'); fields.size() == 2) {
                manifest[fields[0]] = fields[1];
            }
        }
    }
    return manifest;
}

void writeManifest(const fs::path& folder, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, fingerprint] : manifest) {
        text += fmt::format("{}\t{}\n", name, fingerprint);
    }
    writeFile(folder / kManifestName, text);
}

void claimOutputs(const Job& job, std::map<std::string, Location>& owners) {
    for (const std::string& name : job.outputs) {
        if (const auto [owner, isNew] = owners.emplace(name, job.where); !isNew) {
            throw BakeError(job.where, fmt::format("the file \"{}\" is already made from {}", name,
                                                   owner->second.toString()));
        }
    }
}

bool isUpToDate(const Job& job, const fs::path& folder, const Manifest& manifest) {
    // A job without outputs counts as up to date and does not run.
    return std::ranges::all_of(job.outputs, [&](const std::string& name) {
        const auto made = manifest.find(name);
        return made != manifest.end() && made->second == job.fingerprint &&
               fs::exists(folder / name);
    });
}

void record(const Job& job, const std::string& fingerprint, Manifest& manifest) {
    for (const std::string& name : job.outputs) {
        manifest[name] = fingerprint;
    }
}

void run(const Job& job, const fs::path& folder) {
    const std::vector<std::string> files = job.run();
    // Bytes are matched to names by position; at() throws if the job returned too few.
    for (size_t i = 0; i < job.outputs.size(); ++i) {
        writeFile(folder / job.outputs[i], files.at(i));
    }
}

// Only files listed in the manifest are deleted, so anything else in the folder stays.
int removeStale(const fs::path& folder, const std::map<std::string, Location>& owners,
                Manifest& manifest) {
    return int(std::erase_if(manifest, [&](const auto& made) {
        const bool stale = !owners.contains(made.first);
        if (stale) {
            fs::remove(folder / made.first);
        }
        return stale;
    }));
}

}  // namespace

BakeSummary runJobs(const std::vector<Job>& jobs, const fs::path& folder, ErrorLog& errors) {
    BakeSummary summary;
    Manifest manifest = readManifest(folder);
    std::map<std::string, Location> owners;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (!errors.attempt([&] { claimOutputs(job, owners); })) {
            continue;
        }
        if (isUpToDate(job, folder, manifest)) {
            ++summary.upToDate;
        } else {
            due.push_back(&job);
            // Plan's fingerprints are hexadecimal digests, so none can equal this word, and a job
            // that fails stays due for the next bake.
            record(job, "unfinished", manifest);
        }
    }
    // Should the bake be interrupted, the next one must not trust the files that were due.
    writeManifest(folder, manifest);

    std::mutex mutex;
    inParallel(due.size(), [&](size_t index) {
        const Job& job = *due[index];
        if (errors.attempt([&] { run(job, folder); })) {
            // Workers share the manifest and the count, but the slow run above needs no lock.
            const std::lock_guard lock(mutex);
            record(job, job.fingerprint, manifest);
            ++summary.baked;
        }
    });

    // After an error the list of jobs may be incomplete, and what looks stale may not be.
    if (errors.empty()) {
        summary.removed = removeStale(folder, owners, manifest);
    }
    // Saved after errors too, so that the jobs that succeeded are not run again.
    writeManifest(folder, manifest);
    return summary;
}

}  // namespace bake
