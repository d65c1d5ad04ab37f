/*
 * Measures a bare GL context that compiles one small program, uploads one screen-sized texture and
 * draws it with blending. BareScreen does the setup once, in its constructor, and both
 * measurements go through its draw. measureFloorStart counts the setup in its time, while
 * measureFloor leaves it out and takes the median of many frames.
 */
#include "tools/bench/Floor.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <numeric>

#include "hosts/headless/HeadlessGame.h"
#include "tools/bench/Measure.h"

namespace {

constexpr int kFrames = 1000;
constexpr int kWidth = HeadlessGame::kWidth;
constexpr int kHeight = HeadlessGame::kHeight;
constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};

constexpr std::pair<GLenum, const char*> kShaders[] = {{GL_VERTEX_SHADER, R"(
        attribute vec2 corner;
        varying vec2 texel;
        void main() {
            gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
            texel = corner;
        })"},
                                                       {GL_FRAGMENT_SHADER, R"(
        precision mediump float;
        uniform sampler2D picture;
        varying vec2 texel;
        void main() { gl_FragColor = texture2D(picture, texel); })"}};

class BareScreen {
public:
    BareScreen() {
        const GLuint program = glCreateProgram();
        for (const auto& [type, source] : kShaders) {
            const GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
        glEnableVertexAttribArray(0);
        // No buffer is bound, so GL reads the corners from this array at each draw; it has static
        // storage and outlives the screen.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());

        std::vector<std::uint8_t> pixels(std::size_t{4} * kWidth * kHeight);
        // The bytes wrap after 255, so alpha runs through 3, 7 and so on up to 255, and blending
        // has partly transparent pixels to mix.
        std::iota(pixels.begin(), pixels.end(), 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // The default filter wants mipmaps; without them the texture would be incomplete and
        // sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size() / 2);
        context_.finish();
    }

private:
    HeadlessContext context_{kWidth, kHeight};
};

}  // namespace

double measureFloorStart() {
    const Stopwatch watch;
    const BareScreen screen;
    screen.draw();
    return watch.milliseconds();
}

FloorFigures measureFloor() {
    const BareScreen screen;
    std::vector<double> frames;
    for (int i = 0; i < kFrames; ++i) {
        const Stopwatch watch;
        screen.draw();
        frames.push_back(watch.milliseconds());
    }
    // The peak is that of the whole process, so earlier work in it would count too.
    return {percentile(frames, 0.5), peakMegabytes()};
}
