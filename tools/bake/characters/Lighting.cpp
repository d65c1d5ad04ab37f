/*
 * Rewrites an SVG tree in place, so that each shape whose class names a material becomes a group
 * of plain shapes. Lighter walks down the tree, and a lit shape takes the siblings of class
 * `inside` that directly follow it as its markings. Filled shapes are built from shifted and
 * clipped copies of their own outline, stroked ones from ever thinner strokes. The clip ids come
 * from a counter in the Lighter, so one Lighter has to do the whole drawing to keep them distinct.
 */
#include "tools/bake/characters/Lighting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <sstream>

#include "tools/bake/characters/Rig.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

/// Two points on the stage. Half of it covers the edge of the shape.
constexpr double kOutline = 4;
constexpr double kRimWidth = 2.5;
constexpr double kRimOpacity = 0.45;
/// The shadow and the highlight, as shares of a shape's thickness.
constexpr double kShadowShare = 0.3;
constexpr double kHighlightShare = 0.1;
constexpr double kDeepestShadow = 18;

/// The colours of a material, as SVG paints.
struct Tones {
    std::string dark;
    std::string base;
    std::string light;
};

bool hasClass(const XmlNode& element, const std::string& name) {
    return std::ranges::count(splitWords(element.attribute("class")), name) > 0;
}

double number(const XmlNode& element, const std::string& attribute) {
    return parseNumber(element.attribute(attribute, "0"), element.where);
}

/// The end and control points of a path that is written in absolute pairs.
std::vector<Point> controlPoints(const std::string& path) {
    // A minus sign may follow a number without a space, so it gets one; characters above '9', such
    // as the command letters, become spaces. "M10-5L20 5" is read as (10, -5) and (20, 5). Commas
    // are kept, and reading stops at the first one.
    std::string spaced;
    for (const char letter : path) {
        spaced += letter == '-' ? " -" : std::string(1, letter > '9' ? ' ' : letter);
    }
    std::istringstream numbers(spaced);
    std::vector<Point> points;
    for (Point point; numbers >> point.x >> point.y;) {
        points.push_back(point);
    }
    return points;
}

/// Twice the area over the perimeter: the radius of a disc, the width of a strip.
double thickness(const XmlNode& shape) {
    if (shape.tag != "path") {
        // A circle has only `r`, an ellipse only `rx` and `ry`. Absent radii read as 0, so the sum
        // suits both.
        return number(shape, "r") + std::min(number(shape, "rx"), number(shape, "ry"));
    }
    const std::vector<Point> points = controlPoints(shape.attribute("d"));
    double doubleArea = 0;
    double perimeter = 0;
    // The shoelace formula over the closed polygon of all points. Control points count as corners,
    // so the result for a curve is an estimate. The area's sign depends on the direction of
    // drawing, hence the abs() below. A strip of 100 by 10 gives 2000 / 220 = 9.1.
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& from = points[i];
        const Point& to = points[(i + 1) % points.size()];
        doubleArea += from.x * to.y - to.x * from.y;
        perimeter += std::hypot(to.x - from.x, to.y - from.y);
    }
    return perimeter > 0 ? std::abs(doubleArea) / perimeter : 0;
}

// The returned reference holds only until the parent gets its next child, because the children lie
// in a vector.
XmlNode& append(XmlNode& parent, const std::string& tag) {
    return parent.children.emplace_back(XmlNode{tag, "", {}, {}, parent.where});
}

// Overwrites the copy's own style and transform, so a transform that matters must be moved to a
// group first, as light() does.
void paint(XmlNode& parent, const XmlNode& outline, const std::string& style, Point shift = {}) {
    XmlNode& copy = parent.children.emplace_back(outline);
    copy.attributes["style"] = style;
    copy.attributes["transform"] = fmt::format("translate({:.2f} {:.2f})", shift.x, shift.y);
}

std::string stroke(const std::string& colour, double width) {
    return fmt::format("fill:none;stroke:{};stroke-width:{:.2f}", colour, width);
}

class Lighter {
public:
    Lighter(const XmlNode& root, const Palette& palette) : root_(root), palette_(palette) {}

    // Takes the children out and puts them back one by one, either lit or with their own children
    // treated the same way. Nodes without a tag are dropped, except where they are content: a
    // blank between a shape and its marking would otherwise end the run of markings.
    void lightChildren(XmlNode& parent) {
        std::vector<XmlNode> sources = std::move(parent.children);
        if (parent.tag != "style" && parent.tag != "text") {
            std::erase_if(sources, [](const XmlNode& node) { return node.tag.empty(); });
        }
        parent.children.clear();
        for (auto source = sources.begin(); source != sources.end();) {
            auto next = source + 1;
            if (const std::optional<Tones> tones = materialOf(*source)) {
                next = std::find_if(next, sources.end(),
                                    [](const XmlNode& node) { return !hasClass(node, "inside"); });
                parent.children.push_back(light(*source, *tones, {source + 1, next}));
            } else {
                lightChildren(parent.children.emplace_back(std::move(*source)));
            }
            source = next;
        }
    }

private:
    std::string paintOf(const std::string& name) const {
        const Pixel pixel = palette_.colour(name, root_.where);
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    // Tries the class words in order; the first that leads to a colour with both tones wins, and
    // other words are passed over.
    std::optional<Tones> materialOf(const XmlNode& element) const {
        for (const std::string& word : splitWords(element.attribute("class"))) {
            const std::string name = root_.attribute("data-" + word, word);
            if (palette_.contains(name + "-dark") && palette_.contains(name + "-light")) {
                return Tones{paintOf(name + "-dark"), paintOf(name), paintOf(name + "-light")};
            }
        }
        return std::nullopt;
    }

    XmlNode light(const XmlNode& shape, const Tones& tones, std::span<const XmlNode> markings) {
        XmlNode group{"g", "", {}, {}, shape.where};
        XmlNode outline = shape;
        outline.attributes.erase("class");
        // These belong to the group as a whole. The outline is copied several times, which would
        // repeat the id, fade each layer by itself and lose the transform to paint(). Extracting
        // an absent name gives an empty node, and inserting that does nothing.
        for (const char* name : {"id", "transform", "opacity"}) {
            group.attributes.insert(outline.attributes.extract(name));
        }
        if (const double width = number(shape, "stroke-width"); width > 0) {
            paintRod(group, outline, tones, width);
            return group;
        }
        XmlNode& surface = clipTo(group, outline, {});
        paintSurface(surface, outline, tones);
        for (const XmlNode& marking : markings) {
            // Each in a group of its own, so that one marking does not claim the next.
            XmlNode& wrapper = append(surface, "g");
            wrapper.children.push_back(marking);
            lightChildren(wrapper);
        }
        // Painted last, and into the group instead of the clipped surface: the line covers the
        // edges of the markings, and its outer half is not cut away.
        if (!hasClass(shape, "soft")) {
            paint(group, outline, stroke(paintOf("ink"), kOutline));
        }
        return group;
    }

    /// A stroked line as something round: a bone, a shaft, a tail.
    void paintRod(XmlNode& group, const XmlNode& line, const Tones& tones, double width) const {
        // Each stroke covers the middle of the one before. A width of 20 gives ink 28, dark 20,
        // base 13.6 moved by 2.2 and light 3.6 moved by 4.6 on both axes. The base then reaches
        // 6.8 + 3.1 = 9.9 from the centre line, just inside the dark stroke's 10.
        paint(group, line, stroke(paintOf("ink"), width + 2 * kOutline));
        paint(group, line, stroke(tones.dark, width));
        paint(group, line, stroke(tones.base, width * 0.68), {-width * 0.11, -width * 0.11});
        paint(group, line, stroke(tones.light, width * 0.18), {-width * 0.23, -width * 0.23});
    }

    /// Each tone is the shape itself, slid towards or away from the light at the upper left.
    void paintSurface(XmlNode& surface, const XmlNode& outline, const Tones& tones) {
        // A disc of radius 40 gets a shadow of 40 * 0.3 + 1 = 13 and a highlight of 4 + 2 = 6. The
        // shadow stops growing at a thickness of about 57.
        const double size = thickness(outline);
        const double shadow = std::min(size * kShadowShare + 1, kDeepestShadow);
        const double highlight = size * kHighlightShare + kOutline / 2;

        paint(surface, outline, "fill:" + tones.dark);
        // Thin shapes, with a thickness up to about 13, get no rim. The rim colour first fills the
        // whole shape; the dark tone, slid 4.5 to the left, then covers all but a strip at the
        // right edge. The outline hides 2 of that, which leaves kRimWidth.
        if (shadow > 2 * kRimWidth) {
            paint(surface, outline, fmt::format("fill:{};opacity:{}", paintOf("rim"), kRimOpacity));
            paint(surface, outline, "fill:" + tones.dark, {-kRimWidth - kOutline / 2, 0});
        }
        // The clip, slid to the upper left, leaves the dark tone showing at the lower right.
        // Inside it the base slides back down over the light tone, which remains as an edge at the
        // upper left.
        XmlNode& litSide = clipTo(surface, outline, {-shadow, -shadow * 0.8});
        paint(litSide, outline, "fill:" + tones.light);
        paint(litSide, outline, "fill:" + tones.base, {highlight * 0.7, highlight});
    }

    // Whatever is added to the returned group is cut to the shifted outline, and also to any clip
    // that the parent already lies in.
    XmlNode& clipTo(XmlNode& parent, const XmlNode& outline, Point shift) {
        const std::string id = fmt::format("lit-{}", clipCount_++);
        XmlNode& clip = append(parent, "clipPath");
        clip.attributes["id"] = id;
        paint(clip, outline, "", shift);
        XmlNode& clipped = append(parent, "g");
        clipped.attributes["clip-path"] = fmt::format("url(#{})", id);
        return clipped;
    }

    // The very node that is being rewritten. Only its children change, so its attributes stay
    // readable throughout.
    const XmlNode& root_;
    const Palette& palette_;
    int clipCount_ = 0;
};

}  // namespace

void lightShapes(XmlNode& root, const Palette& palette) {
    Lighter(root, palette).lightChildren(root);
}

}  // namespace bake
