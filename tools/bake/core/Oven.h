/// Brings the baked folder up to date with a list of jobs.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/core/Job.h"

namespace bake {

struct BakeSummary {
    int baked = 0;     ///< Jobs that ran and succeeded.
    int upToDate = 0;  ///< Jobs that did not need to run.
    int removed = 0;   ///< Files of an earlier bake that nothing makes any longer.
};

/// Runs, in parallel, the jobs whose fingerprint has changed or whose files are gone.
BakeSummary runJobs(const std::vector<Job>& jobs, const std::filesystem::path& folder,
                    ErrorLog& errors);

}  // namespace bake
