/// Pixels read back from a GL surface.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Pixel&) const = default;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row, from the bottom.

    /// The origin is at the lower left, as in the game.
    Pixel at(int x, int y) const { return pixels.at(y * width + x); }

    /// Throws std::runtime_error if the file cannot be written.
    void writePng(const std::filesystem::path& file) const;
};
