/// Files that other files carry inside them: base64 text, often of gzip'd bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes that a base64 text stands for; white space is skipped. Nothing when it is malformed.
std::optional<std::string> decodeBase64(std::string_view text);

/// Unpacks gzip'd or zlib'd bytes, and leaves any others as they are. Nothing when they are
/// malformed, or larger than `limit` unpacked.
std::optional<std::string> unpackEmbedded(std::string bytes, std::size_t limit);

}  // namespace engine
