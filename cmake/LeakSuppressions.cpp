/// Linked into every sanitized program.

/// Fontconfig keeps its configuration for the life of the process and links it by offsets, which
/// the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// The address sanitizer watches `__tls_get_addr` to learn each thread's dynamic TLS blocks, and
/// takes a block that starts 16 bytes into a page for one with the header an old C library put
/// before it. Today's C library allocates the blocks with malloc, so what it reads there is the
/// allocator's own chunk header: the leak checker then scans a range from near address zero and
/// crashes at exit ("Tracer caught signal 11"), about once in thirty runs of a test that draws with
/// a GL driver loaded at run time. Without the watch nothing is missed, because those blocks are
/// heap blocks that the checker reaches from each thread's block table.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
