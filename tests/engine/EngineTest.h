/// A director on a small headless surface, with an empty scene and a content folder of its own.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/HeadlessContext.h"
#include "hosts/headless/TemporaryFolder.h"

class EngineTest : public testing::Test {
protected:
    static constexpr int kSide = 200;

    /// `loaderWorkers` as the host's services give it: 0 loads on the test's own thread.
    explicit EngineTest(int loaderWorkers = -1);
    /// Fails on any fault that the test has not taken.
    ~EngineTest() override;

    void step(int frames = 1);
    Screenshot shot();
    void tap(engine::Vec2 point);
    /// In ten even moves.
    void drag(engine::Vec2 from, engine::Vec2 to);

    void writeFile(const std::string& name, const std::string& bytes) const;
    /// A PNG drawn in letters, from the top row: R, G, B, W, '.' for clear and 'r' for half-clear
    /// red. Each letter is a square of `zoom` pixels.
    static std::string png(const std::vector<std::string>& rows, int zoom = 10);
    static std::string plist(const std::string& dictionaryBody);
    /// Such a picture, in a file of its own, and a node that shows it with its lower left corner
    /// at the origin.
    template <class T = engine::Sprite, class... Args>
    engine::Ref<T> picture(const std::vector<std::string>& rows, int zoom = 10, Args... args) {
        const std::string name = std::to_string(++pictures_) + ".png";
        writeFile(name, png(rows, zoom));
        auto node = engine::make<T>(engine::assets().picture(name), args...);
        node->setAnchor({0, 0});
        return node;
    }

    /// Shows the file that `load` makes a node of, as it is and damaged. As it is, it is no fault.
    /// Reversed or cut short, it is a fault that names it. With one byte garbled it may still be
    /// well-formed, so then it only must not crash.
    void expectDamageReported(
        const std::string& bytes,
        const std::function<engine::Ref<engine::Node>(const std::string&)>& load);

    HeadlessContext context{kSide, kSide};
    TemporaryFolder content;
    engine::Director director;
    engine::Scene* scene = nullptr;

private:
    int damagedFiles_ = 0;
    int pictures_ = 0;
    std::mt19937 noise_{1};
};

/// A sanitizer's allocator holds freed memory back, so the heap's figures say nothing under one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizedHeap = true;
#else
constexpr bool kSanitizedHeap = false;
#endif

/// The largest difference of a colour channel between two shots of one size.
int largestDifference(const Screenshot& a, const Screenshot& b);
/// What a picture in 16-bit colour may be off by from the straight drawing: a step of five bits,
/// as each blend into it rounds to half a step.
constexpr int kSixteenBitRounding = 8;

/// The letter of the nearest colour: R, G, B, W, or '.' for black.
char letterOf(Pixel pixel);

/// A grid of squares of `zoom` pixels from the lower left corner, in letters, from the top row.
std::vector<std::string> lettersOf(const Screenshot& shot, int columns, int rows, int zoom = 10);
