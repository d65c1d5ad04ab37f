/// Paints shapes in the flat tones of one kind of light, and stamps the props.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/bake/core/Plan.h"
#include "tools/bake/effects/Shapes.h"

namespace bake::effects {

enum class Glow { Steel, Fire, Holy, Blood, Night, Storm, Mana, Curse, Cleansing, Smoke };

/// All that effects take from the sources.
struct Paints {
    /// Takes the tones from the palette and the props from content/effects.
    explicit Paints(Plan& plan);

    /// The outline's colour, then those of a shape's three layers.
    std::map<Glow, std::array<Pixel, 4>> tones;
    std::map<std::string, SvgDocument> props;
    std::string fingerprint;
};

class Brush {
public:
    Brush(Canvas& canvas, const Paints& paints) : canvas_(canvas), paints_(paints) {}

    /// Paints the shapes layer by layer, so that they melt into one mass with one outline.
    void paint(Glow glow, const std::vector<Shape>& shapes);
    void paint(Glow glow, const Shape& shape) { paint(glow, std::vector{shape}); }
    /// A veil of light: no outline, and each layer adds this much opacity.
    void wash(Glow glow, const Shape& shape, double opacity);
    /// Shows a picture of content/effects, `size` wide and turned by `angle`.
    void stamp(const std::string& prop, Point centre, double size, double angle = 0);

    /// Shows whatever `draw` paints at this opacity.
    void faded(double opacity, const std::function<void()>& draw);
    /// Shows only what `draw` paints inside the outline.
    void within(const Outline& outline, const std::function<void()>& draw);

private:
    void trace(const Outline& outline);
    void setColour(Pixel colour, double opacity = 1);

    Canvas& canvas_;
    const Paints& paints_;
    std::map<std::string, Image> renderedProps_;
};

}  // namespace bake::effects
