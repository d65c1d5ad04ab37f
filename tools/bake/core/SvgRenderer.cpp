/*
 * Draws an SVG document with librsvg, after shrinking the texts that are too wide. The document is
 * parsed into a tree only if it mentions such a text; librsvg then measures each candidate within
 * the whole document, and those too wide get an extra transform. Failures in librsvg are reported
 * at the picture's place in its source, not in the composed text.
 */
#include "tools/bake/core/SvgRenderer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/bake/core/Strings.h"
#include "tools/bake/core/Xml.h"

namespace bake {
namespace {

/// How far above the baseline the middle of a capital lies, as a share of the line's height.
constexpr double kLetterMiddle = 0.3;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Copies the message before freeing the error that owns it. A null error is allowed and gives the
// general message.
[[noreturn]] void fail(GError* error, const Location& where) {
    const std::string message = error ? error->message : "cannot draw the picture";
    g_clear_error(&error);
    throw BakeError(where, message);
}

Handle open(const std::string& text, const Location& where) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                            text.size(), &error),
                  g_object_unref);
    if (!handle) {
        fail(error, where);
    }
    return handle;
}

// The collected pointers stay valid because the later steps change attributes only, not the lists
// of children.
void findTextsToFit(XmlNode& node, std::vector<XmlNode*>& found) {
    if (node.attributes.contains("data-fit")) {
        found.push_back(&node);
    }
    for (XmlNode& child : node.children) {
        findTextsToFit(child, found);
    }
}

/// The box of an element in its own units, as it is when it has no transformation of its own.
RsvgRectangle measure(const XmlNode& root, XmlNode& element, const Location& where) {
    // The element lies inside root, so the changes below show up in root.toString(); they are
    // undone once that text is parsed.
    const auto attributes = element.attributes;
    element.attributes["id"] = "measured";
    element.attributes.erase("transform");
    const Handle handle = open(root.toString(), where);
    element.attributes = attributes;

    GError* error = nullptr;
    RsvgRectangle ink{}, logical{};
    if (!rsvg_handle_get_geometry_for_element(handle.get(), "#measured", &ink, &logical, &error)) {
        fail(error, where);
    }
    return logical;
}

std::string withTextsFitted(const SvgDocument& document) {
    if (document.text.find("data-fit=") == std::string::npos) {
        return document.text;
    }
    XmlNode root = parseXml(document.text, document.where.file);
    // The tree from parseXml has no namespace declarations, and without this one librsvg would not
    // recognise the root as SVG.
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    std::vector<XmlNode*> texts;
    findTextsToFit(root, texts);
    for (XmlNode* text : texts) {
        const auto number = [&](const char* name) {
            return parseNumber(text->attribute(name, "0"), document.where);
        };
        const RsvgRectangle box = measure(root, *text, document.where);
        if (box.width <= number("data-fit")) {
            continue;
        }
        const double scale = number("data-fit") / box.width;
        // The text shrinks about x and the middle of its capitals, so it stays centred in its
        // line. With y 40 and a height of 20 the middle is 34; at a scale of 0.8 the baseline
        // moves from 40 to 38.8.
        const double middle = number("y") - box.height * kLetterMiddle;
        text->attributes["transform"] +=
            fmt::format(" translate({} {}) scale({}) translate({} {})", number("x"), middle, scale,
                        -number("x"), -middle);
    }
    return root.toString();
}

}  // namespace

Image renderSvg(const SvgDocument& document) {
    const Handle handle = open(withTextsFitted(document), document.where);
    const Canvas canvas(document.width, document.height);
    const RsvgRectangle viewport{0, 0, double(document.width), double(document.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error)) {
        fail(error, document.where);
    }
    return canvas.toImage();
}

}  // namespace bake
