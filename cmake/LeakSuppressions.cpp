/// Linked into every sanitized program.

/// Fontconfig keeps its configuration for the life of the process and links it by offsets, which
/// the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
