/*
 * Lays out the credits as rows of text and one picture, then moves the whole layer upward in an
 * endless loop.
 */
#include "Classes/world/AboutScrollLayer.h"

#include <fmt/core.h>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr int kCreditRows = 28;
/// This row names a picture, and the rows after it are the small print.
constexpr int kPictureRow = 24;
constexpr float kRowPitch = 60;
constexpr Vec2 kFirstRow{220, 10};
constexpr float kRollSeconds = 20;

enum CreditField : std::size_t { kText, kLarge, kParchment, kOffsetX, kOffsetY };

float creditSize(int index, bool large) {
    // The first row and the small print have fixed sizes, so their large flag has no effect.
    if (index == 0) {
        return 60;
    }
    if (index > kPictureRow) {
        return 26;
    }
    return large ? 40 : 30;
}

}  // namespace

AboutScrollLayer::AboutScrollLayer() {
    for (int index = 0; index < kCreditRows; ++index) {
        addRow(index);
    }
    // All 28 rows take 1680, so in a window 960 high the layer rises 2640 before it jumps back to
    // the start.
    const Vec2 pastTheTop{0, kRowPitch * kCreditRows + height()};
    run(forever(sequence(moveTo(kRollSeconds, pastTheTop), moveTo(0, {0, 0}))));
}

void AboutScrollLayer::addRow(int index) {
    const DataRow row(CommFunc::getLocalString(fmt::format("about_{}", index)), "/");
    // Both the row number and the offset push a row down: row 2 with an offset of 5 lies at 10 -
    // 120 - 5 = -115.
    const Vec2 position{kFirstRow.x + row.decimal(kOffsetX),
                        kFirstRow.y - kRowPitch * index - row.decimal(kOffsetY)};
    if (index == kPictureRow) {
        add(make<Sprite>(assets().picture(row.text(kText))))->setPosition(position);
        return;
    }
    addLabel(*this, row.text(kText),
             {creditSize(index, row.integer(kLarge) == 1),
              row.integer(kParchment) == 1 ? colours::kText : colours::kGold},
             position);
}
