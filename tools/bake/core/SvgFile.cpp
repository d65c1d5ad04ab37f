/*
 * Freezes a parsed SVG tree and indexes its pictures, the ids of its elements and the style text
 * outside the pictures.
 */
#include "tools/bake/core/SvgFile.h"

namespace bake {

SvgFile::SvgFile(XmlNode root) {
    for (XmlNode& child : root.children) {
        // A picture's position only lays the file out for whoever edits it.
        if (child.tag == "svg") {
            child.attributes.erase("x");
            child.attributes.erase("y");
        }
    }
    // The tree is const from here on, so the node pointers collected below stay valid while it
    // lives.
    root_ = std::make_shared<const XmlNode>(std::move(root));

    for (const XmlNode& child : root_->children) {
        const bool isPicture = child.tag == "svg";
        if (isPicture) {
            pictures_.push_back(&child);
        }
        child.visit([&](const XmlNode& node) {
            if (node.attributes.contains("id")) {
                // emplace keeps the first element of a repeated id.
                elementsById_.emplace(node.attribute("id"), &node);
            }
            if (node.tag == "style" && !isPicture) {
                node.visit([&](const XmlNode& run) { style_ += run.text; });
            }
        });
    }
}

}  // namespace bake
