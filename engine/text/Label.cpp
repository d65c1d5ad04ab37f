/*
 * Gives strings a size as scene nodes and draws them one glyph or cell at a time. The
 * constructors, and the setters for text, box and font size, end in layOut(), which measures the
 * text and sets the node's size; draw() then works from those results without measuring again.
 * Label and BitmapLabel keep a TextLayout between the two steps, while StripLabel needs only its
 * cell size. Node coordinates have y growing upwards, so lines are placed from height() downwards.
 */
#include "engine/text/Label.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/Assets.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// A text that overhangs its box by less than this still counts as fitting.
constexpr float kFitTolerance = 1;

/// The share of the spare room that lies before the text: 0, a half or all of it.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: the first gives 0, the second 0.5 and the third 1.
    return static_cast<float>(alignment) / 2;
}

// Compares the two axis columns exactly, so a transform passes only if it does no more than move.
bool isUnscaled(const Transform& transform) {
    return Vec2(transform[0]) == Vec2{1, 0} && Vec2(transform[1]) == Vec2{0, 1};
}

}  // namespace

// Does not lay out the text: layOut() is pure here and needs members of the derived class, so each
// derived constructor calls it once those are set.
TextNode::TextNode(std::string_view text) : text_(text) {
    setAnchor({0.5F, 0.5F});
}

void TextNode::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

Label::Label(std::string_view text, std::string_view fontName, float fontSize)
    : TextNode(text), font_(assets().fonts().font(fontName)), fontSize_(fontSize) {
    layOut();
}

void Label::setBox(Vec2 box, Align align, VerticalAlign verticalAlign) {
    box_ = box;
    align_ = align;
    verticalAlign_ = verticalAlign;
    layOut();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    layOut();
}

// Counts the lines in layout_, so layout_ must be up to date. With a line height of 1.2, a font
// size of 20 and 3 lines, it gives 72.
float Label::textHeight() const {
    return font_.lineHeight() * fontSize_ * static_cast<float>(layout_.lines.size());
}

// A side left at 0 in the box was sized to the text and rounded up, so it never counts as clipped.
bool Label::isClipped() const {
    return layout_.width > width() + kFitTolerance || textHeight() > height() + kFitTolerance;
}

void Label::layOut() {
    // Advances are scaled by the font size here, which puts them in the same unit as the box
    // width. This must come before setSize(), which reads the new width and line count.
    layout_ = layOutText(text(), box_.x, [this](char32_t character) {
        return font_.advance(character) * fontSize_;
    });
    setSize({box_.x > 0 ? box_.x : std::ceil(layout_.width),
             box_.y > 0 ? box_.y : std::ceil(textHeight())});
    // Rendered now, the glyphs reach graphics memory before the next frame draws anything.
    const float pixelSize = fontSize_ * assets().fonts().pixelsPerPoint();
    // The results are dropped because draw() asks for each glyph again by character and pixel
    // size.
    for (const TextLayout::Line& line : layout_.lines) {
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            font_.glyph(glyph.character, pixelSize);
        }
    }
}

void Label::draw(Renderer& renderer, const Transform& toWindow) {
    // Glyphs are rendered for the surface's pixels, and set on whole ones, to stay sharp.
    const float density = renderer.pixelsPerPoint();
    const bool snaps = isUnscaled(toWindow);
    const Vec2 origin(toWindow[2]);

    // Finds the first baseline: down from the top by the leading share of the spare height, then
    // by the ascent. With a height of 100, a text height of 60, centred, and a scaled ascent of
    // 16, it is 100 - 20 - 16 = 64.
    float baseline = height() - (height() - textHeight()) * leadingShare(verticalAlign_) -
                     font_.ascent() * fontSize_;
    for (const TextLayout::Line& line : layout_.lines) {
        // In a width of 200, a line of 140 starts at 0, 30 or 60 for left, centre or right.
        const float left = (width() - line.width) * leadingShare(align_);
        for (const auto& [character, x] : line.glyphs) {
            const Font::Glyph& glyph = font_.glyph(character, fontSize_ * density);
            Vec2 pen{left + x, baseline};
            if (snaps) {
                // Rounds the position in the window, not in the node, then takes the origin off
                // again because toWindow will add it. At density 2, a window coordinate of 10.3
                // becomes 20.6, then 21, then 10.5.
                pen = glm::round((origin + pen) * density) / density - origin;
            }
            const Rect box = Rect::at(pen + glyph.offset / density, glyph.texels.size() / density);
            renderer.drawTexels(glyph.texture, glyph.texels, box, toWindow, {colour(), opacity()});
        }
        baseline -= font_.lineHeight() * fontSize_;
    }
    // Only a surface of another size needs new glyphs here. Its quads wait in the batch, so the
    // texture still has its pixels in time.
    assets().fonts().uploadGlyphs();
}

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : TextNode(text), font_(assets().bitmapFont(fontFile)) {
    layOut();
}

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::layOut() {
    // A maximum width of 0 means that only line feeds break the text. Kerning depends on pairs,
    // which this callback cannot see, so it is added afterwards.
    layout_ = layOutText(text(), 0,
                         [this](char32_t character) { return font_->glyph(character).advance; });
    // The width measured without kerning is discarded; negative kerning would otherwise leave it
    // too large.
    layout_.width = 0;
    for (TextLayout::Line& line : layout_.lines) {
        float shift = 0;
        for (std::size_t i = 1; i < line.glyphs.size(); ++i) {
            // The shift adds up along the line: kernings of -1 and -2 move the second glyph by -1,
            // and the third glyph and the line's width by -3.
            shift += font_->kerning(line.glyphs[i - 1].character, line.glyphs[i].character);
            line.glyphs[i].x += shift;
        }
        line.width += shift;
        layout_.width = std::max(layout_.width, line.width);
    }
    setSize({layout_.width, font_->lineHeight() * static_cast<float>(layout_.lines.size())});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWindow) {
    float top = height();
    for (const TextLayout::Line& line : layout_.lines) {
        const float left = (width() - line.width) / 2;
        for (const auto& [character, x] : line.glyphs) {
            const BitmapFont::Glyph& glyph = font_->glyph(character);
            // The glyph's offset runs down from the line's top, but the box needs its lower
            // corner: top 40, offset 5 and height 20 give 15.
            const Vec2 corner{left + x + glyph.offset.x, top - glyph.offset.y - glyph.size.y};
            renderer.drawTexels(glyph.texture, glyph.texels, Rect::at(corner, glyph.size), toWindow,
                                {colour(), opacity()});
        }
        top -= font_->lineHeight();
    }
}

StripLabel::StripLabel(std::string_view text, std::string_view pictureFile, Vec2 cellSize,
                       char firstCharacter)
    : TextNode(text),
      strip_(assets().picture(pictureFile)),
      cellSize_(cellSize),
      firstCharacter_(firstCharacter) {
    setAnchor({0, 0});
    layOut();
}

void StripLabel::layOut() {
    // Counts bytes, as the loop in draw() does, so each byte of the text takes one cell.
    setSize({cellSize_.x * static_cast<float>(text().size()), cellSize_.y});
}

void StripLabel::draw(Renderer& renderer, const Transform& toWindow) {
    Rect box = Rect::at({0, 0}, cellSize_);
    for (const char character : text()) {
        // A character beyond the strip's ends has an empty cell.
        const Vec2 corner{static_cast<float>(character - firstCharacter_) * cellSize_.x,
                          strip_.size.y - cellSize_.y};
        renderer.drawPicture(strip_, Rect::at(corner, cellSize_), box, toWindow,
                             {colour(), opacity()});
        box.x += cellSize_.x;
    }
}

}  // namespace engine
