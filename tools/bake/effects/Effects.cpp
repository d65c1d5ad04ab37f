/*
 * Registers a picture for each frame of each clip, and draws it when the plan calls the stored
 * function. The frames share one Paints, kept alive by the pointer in each function, but have a
 * canvas and a Brush of their own.
 */
#include "tools/bake/effects/Effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "tools/bake/effects/Clip.h"

namespace bake {
namespace {

using namespace effects;

/// How far a drawing may reach from its anchor.
constexpr int kReachX = 320;
// Makes the canvas 640 by 720; ink beyond it is lost.
constexpr int kReachY = 360;

/// Cuts away the clear margin, equally on opposite sides, so that the anchor stays in the middle.
Image croppedAboutAnchor(const Image& image) {
    const Box ink = image.visibleBox();
    if (ink.width == 0) {
        return {2, 2};
    }
    // The farther side decides: ink from 300 to 400 reaches 20 left and 80 right of 320, so 240 to
    // 400 is kept.
    const int x = std::max(kReachX - ink.x, ink.x + ink.width - kReachX);
    const int y = std::max(kReachY - ink.y, ink.y + ink.height - kReachY);
    return image.cropped({kReachX - x, kReachY - y, 2 * x, 2 * y});
}

Image drawFrame(const Clip& clip, int number, const Paints& paints) {
    Canvas canvas(2 * kReachX, 2 * kReachY);
    cairo_translate(canvas.context(), kReachX - clip.anchor.x, kReachY - clip.anchor.y);
    Brush brush(canvas, paints);
    // With six frames, t runs from 0.083 to 0.917; a single frame gets 0.5.
    clip.draw(brush, (number - clip.first + 0.5) / (clip.last - clip.first + 1));
    return croppedAboutAnchor(canvas.toImage());
}

}  // namespace

void planEffects(Plan& plan) {
    const auto paints = std::make_shared<const Paints>(plan);
    std::vector<ClipSheet> sheets = {
        {"game_scene_list1.plist", blowClips()},
        {"game_scene_3d.plist", strikeClips()},
        {"win_scene_bao.plist", rewardClips()},
    };
    std::ranges::move(auraSheets(), std::back_inserter(sheets));
    std::ranges::move(spellSheets(), std::back_inserter(sheets));
    for (const auto& [sheet, clips] : sheets) {
        for (const Clip& clip : clips) {
            for (int number = clip.first; number <= clip.last; ++number) {
                // Captures by value, because `sheets` is gone once planning returns.
                plan.addPicture({.name = fmt::format(fmt::runtime(clip.name), number),
                                 .where = {"effects"},
                                 .sheet = sheet,
                                 .fingerprint = paints->fingerprint,
                                 .draw = [=] { return drawFrame(clip, number, *paints); }});
            }
        }
    }
}

}  // namespace bake
