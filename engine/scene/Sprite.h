/// Nodes that show one picture: plain, stretched by nine slices, or cut to a percentage.
#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Has the size of its picture and a centred anchor. With a missing picture it has no size and
/// draws nothing.
class Sprite : public Node {
public:
    /// From a frame of a loaded sheet.
    explicit Sprite(std::string_view frameName);
    /// From any frame, such as `assets().picture(file)`.
    explicit Sprite(Frame frame);

    const Frame& frame() const { return frame_; }
    /// Shows another picture and takes its size.
    void setFrame(std::string_view frameName);
    void setFrame(Frame frame);
    /// Shows only the left part of the picture, and takes that width.
    void cropToWidth(float width);
    /// Adds the picture's light to what lies behind it, in place of covering it.
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;
    /// Draws the part `source` of the picture into the part `target` of the node's box.
    void drawPart(Renderer& renderer, const Transform& toWindow, const Rect& source,
                  const Rect& target) const;

private:
    Frame frame_;
    bool additive_ = false;
};

/// Fills whatever size it is given: the corners of the picture keep their size, the rest stretches.
class Scale9Sprite : public Sprite {
public:
    /// `centre` is the part that stretches both ways, measured from the picture's upper left.
    /// An empty one stands for the middle third.
    explicit Scale9Sprite(std::string_view frameName, const Rect& centre = {});
    explicit Scale9Sprite(Frame frame, const Rect& centre = {});

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    Rect centre_;
};

/// Shows its picture from the left edge up to a percentage, at first 0.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Kept within 0 and 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    float percent_ = 0;
};

/// A parent for sprites of one texture, which it keeps loaded. They draw in a single call.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view textureFile);

private:
    Ref<Texture> texture_;
};

}  // namespace engine
