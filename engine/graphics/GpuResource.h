/// What the engine keeps in graphics memory, which a new GL context must be given again.
#pragma once

namespace engine {

/// Registers itself for as long as it lives, so that all of them can be made anew when the host's
/// GL context has been replaced and took the old objects with it. GL thread only.
class GpuResource {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    /// Makes every living resource anew in the current context, in the order they were made.
    static void remakeAll();

protected:
    GpuResource();
    ~GpuResource();

    /// Makes the GL objects again, as they were. The old names belong to the lost context: they
    /// are dropped, not deleted, since the new context may already use the same ones.
    virtual void remake() = 0;
};

}  // namespace engine
