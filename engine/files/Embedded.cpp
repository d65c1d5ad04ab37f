/*
 * Turns embedded text back into bytes in two independent steps: decodeBase64 undoes the text
 * encoding, and unpackEmbedded inflates the result if its first bytes look like gzip or zlib. Both
 * return nothing on bad input, never a partial result.
 */
#include "engine/files/Embedded.h"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned kBitsPerLetter = 6;

bool isGzip(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

/// A zlib stream begins with a byte of method 8 and a check that makes the first two a multiple of
/// 31.
bool isZlib(std::string_view bytes) {
    constexpr unsigned kDeflate = 8;
    constexpr unsigned kCheck = 31;
    // The common start 0x78 0x9C makes 30876, which is 996 times 31.
    return bytes.size() >= 2 && (static_cast<unsigned char>(bytes[0]) & 0xFU) == kDeflate &&
           (static_cast<unsigned char>(bytes[0]) * 256U + static_cast<unsigned char>(bytes[1])) %
                   kCheck ==
               0;
}

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    unsigned pending = 0;
    bool ended = false;
    for (const char letter : text) {
        if (letter == ' ' || letter == '\n' || letter == '\r' || letter == '\t') {
            continue;
        }
        if (letter == '=') {
            ended = true;
            continue;
        }
        const std::size_t value = kAlphabet.find(letter);
        // Once padding has begun, only more padding or white space may follow.
        if (value == std::string_view::npos || ended) {
            return std::nullopt;
        }
        // Old bits run off the top of the word harmlessly, as only the lowest pending bits are
        // still to be used.
        bits = bits << kBitsPerLetter | static_cast<unsigned>(value);
        pending += kBitsPerLetter;
        // For "TW", 19 and 22 make the 12 bits 1238; shifting out the lowest 4 gives 77, the
        // letter M, and those 4 bits wait for the next letter.
        if (pending >= 8) {
            pending -= 8;
            bytes += static_cast<char>(bits >> pending & 0xFFU);
        }
    }
    return bytes;
}

std::optional<std::string> unpackEmbedded(std::string bytes, std::size_t limit) {
    if (!isGzip(bytes) && !isZlib(bytes)) {
        return bytes;
    }
    z_stream stream{};
    constexpr int kAnyHeader = MAX_WBITS + 32;  // Lets zlib tell gzip from zlib by itself.
    if (inflateInit2(&stream, kAnyHeader) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string unpacked;
    std::array<char, 16384> chunk{};
    int result = Z_OK;
    // The limit is checked after each chunk, so a small input that unpacks to a huge one stops at
    // most one chunk beyond it. Truncated input ends the loop too, since inflate then reports an
    // error for lack of progress.
    while (result == Z_OK && unpacked.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || unpacked.size() > limit) {
        return std::nullopt;
    }
    return unpacked;
}

}  // namespace engine
