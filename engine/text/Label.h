/// Nodes that show a text: in an outline font, in a bitmap font, or from a strip of characters.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class BitmapFont;
class Font;

/// What all labels share. A label has a centred anchor unless it says otherwise.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    /// Costs nothing when the text is unchanged.
    void setText(std::string_view text);
    /// True when the text does not fit the box that the label was given.
    virtual bool isClipped() const { return false; }

protected:
    explicit TextNode(std::string_view text);
    /// Arranges the text and sets the node's size.
    virtual void layOut() = 0;

private:
    std::string text_;
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// A text in an outline font, white until given a colour. It has the size of its text, or its box.
class Label : public TextNode {
public:
    /// A font that is not installed, like the empty name, stands for the default font.
    Label(std::string_view text, std::string_view fontName, float fontSize);

    /// Wraps the text to the box's width. A width or height of 0 grows with the text.
    void setBox(Vec2 box, Align align = Align::Centre,
                VerticalAlign verticalAlign = VerticalAlign::Top);
    void setFontSize(float fontSize);
    bool isClipped() const override;

protected:
    void layOut() final;
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    float textHeight() const;

    Font& font_;
    float fontSize_;
    Vec2 box_{0, 0};
    Align align_ = Align::Centre;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    TextLayout layout_;
};

/// A text in a bitmap font. Its lines are centred.
class BitmapLabel : public TextNode {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);
    ~BitmapLabel() override;

protected:
    void layOut() final;
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    Ref<BitmapFont> font_;
    TextLayout layout_;
};

/// A text cut from a row of equal cells that hold consecutive characters. Its anchor is
/// its lower left corner.
class StripLabel : public TextNode {
public:
    StripLabel(std::string_view text, std::string_view pictureFile, Vec2 cellSize,
               char firstCharacter = '0');

protected:
    void layOut() final;
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    Frame strip_;
    Vec2 cellSize_;
    char firstCharacter_;
};

}  // namespace engine
