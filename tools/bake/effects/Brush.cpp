/*
 * Turns palette tones and outlines into Cairo strokes and fills. Paints loads colours and props
 * from the plan once; each Brush only refers to them, so the Paints and the Canvas must outlive
 * it. Outlines reach Cairo through trace, and flat colours through setColour, which leaves its
 * colour in the context for whatever is drawn next. The methods that take a `draw` callback
 * bracket it with Cairo state, so they can be nested.
 */
#include "tools/bake/effects/Brush.h"

#include <fmt/format.h>

#include <glm/trigonometric.hpp>

namespace bake::effects {
namespace {

// Each row is in the order that paint relies on: the outline, then the layers from the outermost
// in. A new Glow needs a row here, or the lookups with at() throw.
constexpr std::pair<Glow, std::array<const char*, 4>> kToneNames[] = {
    {Glow::Steel, {"steel-deep", "rim", "steel-light", "white"}},
    {Glow::Fire, {"fire-deep", "fire", "fire-light", "gold-shine"}},
    {Glow::Holy, {"gold-deep", "gold", "gold-light", "white"}},
    {Glow::Blood, {"blood-deep", "blood", "blood-light", "parchment-light"}},
    {Glow::Night, {"blood-shine", "ink", "ink-soft", "blood"}},
    {Glow::Storm, {"mana-dark", "mana-light", "ice-light", "white"}},
    {Glow::Mana, {"mana-deep", "mana", "mana-light", "ice-light"}},
    {Glow::Curse, {"curse-deep", "curse-dark", "curse", "curse-light"}},
    {Glow::Cleansing, {"teal-dark", "teal-light", "ice-light", "white"}},
    {Glow::Smoke, {"ink", "slate-dark", "stone-dark", "stone"}},
};

/// Half of it is covered by the shape. What is left keeps light readable against a bright sky.
constexpr double kOutlineWidth = 2.6;

}  // namespace

Paints::Paints(Plan& plan) {
    for (const auto& [glow, names] : kToneNames) {
        for (size_t tone = 0; tone < names.size(); ++tone) {
            const Pixel colour = plan.palette().colour(names.at(tone), {"palette.txt"});
            tones[glow].at(tone) = colour;
            // Records the colour and not its name, so retuning a palette entry changes the
            // fingerprint, while renaming one does not.
            fingerprint += fmt::format("{} {} {}\n", colour.r, colour.g, colour.b);
        }
    }
    plan.forEachSource("effects", ".svg", [&](const std::filesystem::path& path) {
        const SvgFile file = plan.svg().load(path);
        for (const XmlNode* prop : file.pictures()) {
            const std::string name = prop->attribute("id");
            props[name] = plan.svg().compose(file, *prop);
            fingerprint += name + props[name].text;
        }
    });
}

// The first line_to after new_path acts as a move, so no separate start is needed. Closing the
// path gives the stroke a round join at the seam instead of two loose ends.
void Brush::trace(const Outline& outline) {
    cairo_new_path(canvas_.context());
    for (const Point& point : outline) {
        cairo_line_to(canvas_.context(), point.x, point.y);
    }
    cairo_close_path(canvas_.context());
}

void Brush::setColour(Pixel colour, double opacity) {
    cairo_set_source_rgba(canvas_.context(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0,
                          opacity);
}

void Brush::paint(Glow glow, const std::vector<Shape>& shapes) {
    cairo_t* context = canvas_.context();
    const auto& tones = paints_.tones.at(glow);
    cairo_set_line_width(context, kOutlineWidth);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    setColour(tones.front());
    for (const Shape& shape : shapes) {
        trace(shape.front());
        cairo_stroke(context);
    }
    // One layer is finished for all shapes before the next begins. Shape by shape, the outer tone
    // of a later ball would cut into the hot middle of its neighbour. Layers 0 to 2 take tones 1
    // to 3, as tone 0 is the outline.
    for (size_t layer = 0; layer + 1 < tones.size(); ++layer) {
        setColour(tones.at(layer + 1));
        for (const Shape& shape : shapes) {
            trace(shape.at(layer));
            cairo_fill(context);
        }
    }
}

// Opacity builds up inwards: at 0.25, one layer covers 25%, two 44% and all three about 58%.
void Brush::wash(Glow glow, const Shape& shape, double opacity) {
    for (size_t layer = 0; layer < shape.size(); ++layer) {
        setColour(paints_.tones.at(glow).at(layer + 1), opacity);
        trace(shape.at(layer));
        cairo_fill(canvas_.context());
    }
}

void Brush::stamp(const std::string& prop, Point centre, double size, double angle) {
    if (!paints_.props.contains(prop)) {
        throw BakeError({"effects"}, fmt::format("there is no prop \"{}\"", prop));
    }
    // Comes after the lookup, so a misspelt prop is reported even in a frame where its size is 0.
    if (size < 1) {
        return;  // Cairo gives up for good on a scale of 0.
    }
    if (!renderedProps_.contains(prop)) {
        renderedProps_[prop] = renderSvg(paints_.props.at(prop));
    }
    const Image& image = renderedProps_.at(prop);
    cairo_t* context = canvas_.context();
    cairo_save(context);
    cairo_translate(context, centre.x, centre.y);
    cairo_rotate(context, glm::radians(angle));
    // Both axes use the width, which keeps the proportions: a 200 by 100 image at size 50 becomes
    // 50 by 25.
    cairo_scale(context, size / image.width, size / image.width);
    canvas_.paint(image, -image.width / 2.0, -image.height / 2.0);
    cairo_restore(context);
}

void Brush::faded(double opacity, const std::function<void()>& draw) {
    // The group is blended as one picture, so overlapping parts do not show through each other.
    cairo_push_group(canvas_.context());
    draw();
    cairo_pop_group_to_source(canvas_.context());
    cairo_paint_with_alpha(canvas_.context(), opacity);
}

void Brush::within(const Outline& outline, const std::function<void()>& draw) {
    // A clip can only shrink, so restoring the saved state is what ends it.
    cairo_save(canvas_.context());
    trace(outline);
    cairo_clip(canvas_.context());
    draw();
    cairo_restore(canvas_.context());
}

}  // namespace bake::effects
