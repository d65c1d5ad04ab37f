/// The picture of one body part. It is drawn when first asked for, and only once, however many
/// sheets and skeletons need it.
#pragma once

#include <mutex>

#include "tools/bake/characters/Rig.h"
#include "tools/bake/core/SvgRenderer.h"

namespace bake {

/// Characters are drawn at twice their size on the stage, which keeps turned parts sharp.
constexpr double kUnitsPerPoint = 2;

class BodyPart {
public:
    struct Cutout {
        Image image;
        Point corner;  ///< Of the image's upper left, in the drawing.
    };

    /// `corner` is where the document's upper left lies in the drawing.
    /// A far part is on the side away from the viewer, and is dimmed.
    BodyPart(std::string name, SvgDocument document, Point corner, bool isFar);

    const std::string& name() const { return name_; }
    const SvgDocument& document() const { return document_; }
    /// Safe on any thread.
    const Cutout& cutout() const;

private:
    Cutout draw() const;

    std::string name_;
    SvgDocument document_;
    Point corner_;
    bool isFar_;
    mutable std::mutex drawing_;
    mutable Cutout cutout_;
};

}  // namespace bake
