/// The two things that a module can ask the baker for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/core/Errors.h"
#include "tools/bake/core/Image.h"

namespace bake {

/// Makes some files. It runs later and on any thread, so it owns all that it needs.
struct Job {
    std::vector<std::string> outputs;  ///< Paths inside the baked folder.
    Location where;
    std::string fingerprint;  ///< All its inputs, as text. It runs again when this changes.
    std::function<std::vector<std::string>()> run;  ///< Gives each output's bytes, in order.
};

/// An image that becomes a PNG file or a frame of a sheet, and appears on contact sheets.
struct Picture {
    std::string name;  ///< The file's or frame's name.
    Location where;
    std::string sheet = {};    ///< The sheet's property list; empty for a file of its own.
    std::string texture = {};  ///< The sheet's .png or .pvr.ccz, if it is not named like the sheet.
    bool trim = true;
    std::string fingerprint = {};  ///< As for a job.
    std::function<Image()> draw;   ///< Runs later and on any thread.
};

}  // namespace bake
