/// The few things the game asks of the C library's allocator. Where it is not glibc's, or where a
/// sanitizer brings an allocator of its own, each is a no-op.
#pragma once

namespace engine {

/// Blocks of `bytes` or more are mapped from the system on their own and given back when freed,
/// whatever the allocator would otherwise learn from the sizes it sees freed.
void mapBlocksFrom(int bytes);

/// Gives the system back what the calling thread's arena holds free.
void returnFreedMemory();

}  // namespace engine
