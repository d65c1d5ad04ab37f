#include "engine/graphics/GpuResource.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

/// In the order they were made. Resources rarely die, so the erase's cost does not matter.
std::vector<GpuResource*>& living() {
    static std::vector<GpuResource*> resources;
    return resources;
}

}  // namespace

GpuResource::GpuResource() {
    living().push_back(this);
}

GpuResource::~GpuResource() {
    std::erase(living(), this);
}

void GpuResource::remakeAll() {
    // By index, so that a resource that a remake brings about is remade in turn.
    for (std::size_t i = 0; i < living().size(); ++i) {
        living()[i]->remake();
    }
}

}  // namespace engine
