/*
 * Drives a director without a window: the constructor sets up an empty scene, step and the touch
 * helpers move it on, and shot draws it and reads the pixels back. Pictures are written and read
 * as grids of letters, so that a test can state both in the same form. The record of faults is
 * shared with the engine: it is emptied at the start and has to be empty again at the end.
 */
#include "tests/engine/EngineTest.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/Log.h"

using namespace engine;

// The graphics context and the content folder are declared ahead of the director, so they exist
// before it and outlive it.
EngineTest::EngineTest(int loaderWorkers)
    : director({.contentFolder = content.path(), .dateUrl = {}, .loaderWorkers = loaderWorkers}) {
    // The record of faults lies outside the fixture, so one left from earlier would be charged to
    // this test.
    forgetFaults();
    director.setDesignSize({kSide, kSide});
    director.resize(kSide, kSide);
    director.runScene(make<Scene>());
    // This is a plain pointer into what the director holds. It keeps nothing alive itself.
    scene = director.scene();
}

EngineTest::~EngineTest() {
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        director.step(1.0F / 60);
    }
}

Screenshot EngineTest::shot() {
    director.draw();
    return context.capture();
}

void EngineTest::tap(Vec2 point) {
    director.touchDown(point);
    director.touchUp(point);
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    director.touchDown(from);
    for (int i = 1; i <= 10; ++i) {
        // A drag from 0 to 50 moves to 5, 10 and so on up to 50. The last move ends at the target,
        // so that letting go adds no jump.
        director.touchMove(from + (to - from) * static_cast<float>(i) / 10.0F);
    }
    director.touchUp(to);
}

void EngineTest::writeFile(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the caller loads it.
    std::ofstream(content.path() / name, std::ios::binary) << bytes;
}

std::string EngineTest::png(const std::vector<std::string>& rows, int zoom) {
    using Rgba = std::array<std::uint8_t, 4>;
    const std::map<char, Rgba> colours{{'R', {255, 0, 0, 255}}, {'G', {0, 255, 0, 255}},
                                       {'B', {0, 0, 255, 255}}, {'W', {255, 255, 255, 255}},
                                       {'r', {255, 0, 0, 128}}, {'.', {0, 0, 0, 0}}};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    // The first row sets the width. There must be at least one row, and no other may be shorter,
    // as it would be read past its end.
    image.width = rows[0].size() * zoom;
    image.height = rows.size() * zoom;
    std::vector<Rgba> pixels;
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            // At a zoom of 10, the pixel at x 13 and y 4 takes the second letter of the first row.
            // An unknown letter throws.
            pixels.push_back(colours.at(rows[y / zoom][x / zoom]));
        }
    }
    // This is an upper bound for the file. Writing sets the size to the real length, and the
    // string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    file.resize(size);
    return file;
}

std::string EngineTest::plist(const std::string& dictionaryBody) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + dictionaryBody +
           "</dict></plist>";
}

void EngineTest::expectDamageReported(const std::string& bytes,
                                      const std::function<Ref<Node>(const std::string&)>& load) {
    const auto show = [&](const std::string& version) {
        // Each version gets a new name, so nothing cached from an earlier one can answer for it,
        // and a fault can be matched to its file.
        std::string name = fmt::format("file{}.bin", ++damagedFiles_);
        writeFile(name, version);
        scene->removeChildren();
        scene->add(load(name));
        step(2);
        director.draw();
        return name;
    };
    show(bytes);
    EXPECT_THAT(takeFaults(), testing::ElementsAre());

    std::vector<std::string> ruined{std::string(bytes.rbegin(), bytes.rend())};
    // Of 100 bytes this keeps 0, 25, 50 and 75, so the empty file is among them.
    for (const std::size_t quarters : {0, 1, 2, 3}) {
        ruined.push_back(bytes.substr(0, bytes.size() * quarters / 4));
    }
    for (const std::string& version : ruined) {
        const std::string name = show(version);
        // Other faults may come along with it, as long as one names the file.
        EXPECT_THAT(takeFaults(), testing::Contains(testing::HasSubstr(name)));
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string version = bytes;
        // The fixed seed garbles the same bytes on every run. The intact file must not be empty,
        // as its size is the divisor here.
        version[noise_() % version.size()] = static_cast<char>(noise_());
        show(version);
    }
    // Garbled versions may or may not have left faults; they are dropped, or the destructor would
    // fail on them.
    forgetFaults();
}

int largestDifference(const Screenshot& a, const Screenshot& b) {
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    int largest = 0;
    // Shots of different sizes have already failed above. The pixels that both have are still
    // compared, without reading past the shorter one. Alpha is left out.
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        const Pixel& x = a.pixels[i];
        const Pixel& y = b.pixels[i];
        largest =
            std::max({largest, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return largest;
}

char letterOf(Pixel pixel) {
    // Red counts 1, green 2 and blue 4, and the sum picks the letter: blue alone gives 4 and so B,
    // all three give 7 and so W. Mixtures of two, such as yellow at 3, give a question mark.
    const int bits = (pixel.r > 127 ? 1 : 0) | (pixel.g > 127 ? 2 : 0) | (pixel.b > 127 ? 4 : 0);
    return ".RG?B??W"[bits];
}

std::vector<std::string> lettersOf(const Screenshot& shot, int columns, int rows, int zoom) {
    std::vector<std::string> letters;
    for (int row = rows - 1; row >= 0; --row) {
        std::string& line = letters.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // Samples the middle of a square, away from blended edges: with a zoom of 10, column 2
            // of the lowest row is read at (25, 5). Rows are counted from the bottom in the shot,
            // so the loop runs downwards to list the top one first.
            line += letterOf(shot.at(column * zoom + zoom / 2, row * zoom + zoom / 2));
        }
    }
    return letters;
}
