/// Cel shading. A character's shapes name only their material; this gives each of them its shadow,
/// highlight, rim light and outline, so that the whole cast is lit alike.
#pragma once

#include "tools/bake/core/Palette.h"
#include "tools/bake/core/Xml.h"

namespace bake {

/// Replaces every shape whose class names a material by plain SVG that draws it lit.
/// A material is a palette colour that has a `-dark` and a `-light` tone. `data-NAME` on the root
/// makes the class NAME stand for another material.
void lightShapes(XmlNode& root, const Palette& palette);

}  // namespace bake
