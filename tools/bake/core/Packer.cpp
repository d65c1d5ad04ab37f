/*
 * Trims frames, packs the images into one texture and describes where each landed. Packing tries a
 * series of widths, laying out boxes without touching pixels, and copies pixels only for the
 * cheapest layout. Tall images are placed first, but boxes are stored under the index of their
 * image, so frames, images and boxes stay matched by position throughout.
 */
#include "tools/bake/core/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

namespace bake {
namespace {

constexpr int kExtrusion = 1;
/// What every graphics chip that the game runs on can load.
constexpr int kLargestTexture = 4096;
// All are multiples of four, so rounding a layout's width up cannot pass the limit it was made
// for.
constexpr int kWidthsToTry[] = {64, 128, 256, 384, 512, 768, 1024, 1536, 2048, 3072, 4096};

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;

    /// The area, with a toll on the longer side that keeps textures from becoming ribbons.
    long cost() const {
        const long longer = std::max(width, height);
        // 1024 x 1024 costs 1048576 + 131072 = 1179648, while 2048 x 512, of equal area, costs
        // 1048576 + 524288 = 1572864.
        return long(width) * height + longer * longer / 8;
    }
};

/// Keeps the rows of a 16-bit texture aligned to words.
int roundUpToFour(int size) {
    // 22 becomes 25 / 4 * 4 = 24, and 0 becomes 4, so even an empty atlas has a texture.
    return std::max(4, (size + 3) / 4 * 4);
}

/// Drops each image, in the given order, onto the lowest place of the skyline built so far.
std::optional<Layout> layOut(const std::vector<Image>& images, const std::vector<size_t>& order,
                             int maxWidth) {
    Layout layout{.boxes = std::vector<Box>(images.size())};
    // The skyline holds the lowest free row of each column. Only the left side and the right edges
    // of images already placed are tried as positions. With a 12 x 22 box at the left, a 12 x 10
    // box finds level 22 at edge 0 and level 0 at edge 12, so it goes to 12.
    std::vector<int> skyline(maxWidth);
    std::set<int> edges = {0};
    for (const size_t index : order) {
        const int width = images[index].width + 2 * kExtrusion;
        const int height = images[index].height + 2 * kExtrusion;
        // If no edge leaves enough width, y keeps this value and the height check below gives the
        // layout up.
        int x = 0, y = kLargestTexture;
        for (const int edge : edges) {
            // Edges are sorted, so those after this one cannot fit either.
            if (edge + width > maxWidth) {
                break;
            }
            const auto first = skyline.begin() + edge;
            // An image rests on the highest column beneath it; the strict comparison keeps the
            // leftmost of equal places.
            if (const int level = *std::max_element(first, first + width); level < y) {
                x = edge;
                y = level;
            }
        }
        if (y + height > kLargestTexture) {
            return std::nullopt;
        }
        std::fill_n(skyline.begin() + x, width, y + height);
        edges.insert(x + width);
        layout.boxes[index] = {x + kExtrusion, y + kExtrusion, images[index].width,
                               images[index].height};
    }
    layout.width = roundUpToFour(*edges.rbegin());
    layout.height = roundUpToFour(std::ranges::max(skyline));
    return layout;
}

// The border repeats the nearest pixel: with a width of 10, column -1 reads column 0 and column 10
// reads column 9. layOut has left room for it.
void copyExtruded(const Image& image, const Box& box, Image& texture) {
    if (image.pixels.empty()) {
        return;
    }
    for (int y = -kExtrusion; y < box.height + kExtrusion; ++y) {
        for (int x = -kExtrusion; x < box.width + kExtrusion; ++x) {
            texture.at(box.x + x, box.y + y) =
                image.at(std::clamp(x, 0, box.width - 1), std::clamp(y, 0, box.height - 1));
        }
    }
}

/// What is kept of a frame. One transparent pixel stays around it, to keep scaled edges smooth.
Box keptBox(const Frame& frame) {
    const Image& image = frame.image;
    const Box visible = image.visibleBox();
    if (!frame.trim || visible.width == 0) {
        return {0, 0, image.width, image.height};
    }
    // A visible box of {10,10,30,40} in a 100 x 80 image gives {9,9,32,42}; at the image's edge
    // the extra pixel is left out.
    const int left = std::max(0, visible.x - 1);
    const int top = std::max(0, visible.y - 1);
    return {left, top, std::min(image.width, visible.x + visible.width + 1) - left,
            std::min(image.height, visible.y + visible.height + 1) - top};
}

std::string toText(const Box& box) {
    return fmt::format("{{{{{},{}}},{{{},{}}}}}", box.x, box.y, box.width, box.height);
}

std::string toText(double x, double y) {
    return fmt::format("{{{},{}}}", x, y);
}

PropertyList describeFrame(const Image& source, const Box& kept, const Box& placed) {
    // The offset leads from the centre of the whole picture to that of the kept part, y up.
    const double offsetX = kept.x + (kept.width - source.width) / 2.0;
    // With {9,9,32,42} kept of 100 x 80, the offsets are 9 - 34 = -25 and 19 - 9 = 10. Dividing by
    // 2.0 keeps the halves of odd differences.
    const double offsetY = (source.height - kept.height) / 2.0 - kept.y;
    return PropertyList::dictionary()
        .set("frame", toText(placed))
        .set("offset", toText(offsetX, offsetY))
        .set("rotated", false)
        .set("sourceColorRect", toText(kept))
        .set("sourceSize", toText(source.width, source.height));
}

}  // namespace

Atlas packImages(const std::vector<Image>& images, const Location& where) {
    std::vector<size_t> tallestFirst(images.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Equal heights keep their given order, so the same input packs the same way each time.
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [&](size_t index) { return images[index].height; });

    std::optional<Layout> best;
    for (const int width : kWidthsToTry) {
        std::optional<Layout> layout = layOut(images, tallestFirst, width);
        if (layout && (!best || layout->cost() < best->cost())) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw BakeError(where, fmt::format("the pictures do not fit into a texture of {0} x {0}",
                                           kLargestTexture));
    }

    Atlas atlas{Image(best->width, best->height), best->boxes};
    for (size_t i = 0; i < images.size(); ++i) {
        copyExtruded(images[i], atlas.boxes[i], atlas.texture);
    }
    return atlas;
}

Sheet packSheet(const std::vector<Frame>& frames, const std::string& textureFileName,
                const Location& where) {
    std::vector<Box> kept;
    std::vector<Image> images;
    for (const Frame& frame : frames) {
        kept.push_back(keptBox(frame));
        images.push_back(frame.image.cropped(kept.back()));
    }
    Atlas atlas = packImages(images, where);

    PropertyList described = PropertyList::dictionary();
    for (size_t i = 0; i < frames.size(); ++i) {
        described.set(frames[i].name, describeFrame(frames[i].image, kept[i], atlas.boxes[i]));
    }
    PropertyList index = PropertyList::dictionary();
    index.set("frames", std::move(described));
    index.set("metadata", PropertyList::dictionary()
                              .set("format", 2)
                              .set("size", toText(atlas.texture.width, atlas.texture.height))
                              .set("textureFileName", textureFileName));
    return {std::move(atlas.texture), std::move(index)};
}

}  // namespace bake
