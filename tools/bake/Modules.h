/// The list of the baker's modules: each turns one kind of source into jobs.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

/// Lets every module add its pictures and jobs to the plan.
void planEverything(Plan& plan);

}  // namespace bake
