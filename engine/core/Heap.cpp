#include "engine/core/Heap.h"

#include <cstdlib>  // says which C library this is

// Under a sanitizer the C library's arenas hold nothing: they are not even set up until the first
// call that tunes or trims them, and two threads making that call at once race the set-up and
// read an arena that is not there yet.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define STORMHOLLOW_GLIBC_HEAP 1
#include <malloc.h>
#endif

namespace engine {

void mapBlocksFrom([[maybe_unused]] int bytes) {
#if defined(STORMHOLLOW_GLIBC_HEAP)
    mallopt(M_MMAP_THRESHOLD, bytes);
#endif
}

void returnFreedMemory() {
#if defined(STORMHOLLOW_GLIBC_HEAP)
    malloc_trim(0);
#endif
}

}  // namespace engine
