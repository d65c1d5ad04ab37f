/*
 * Builds a tree of tagged values and writes it as indented XML. Dictionaries, arrays and scalars
 * are all one kind of node with a tag, a text and children; what a node holds decides the form in
 * which it is written.
 */
#include "tools/bake/core/PropertyList.h"

#include <fmt/format.h>

#include "tools/bake/core/Strings.h"

namespace bake {

PropertyList::PropertyList(std::string tag, std::string text)
    : tag_(std::move(tag)), text_(std::move(text)) {}
PropertyList::PropertyList(std::string text) : PropertyList("string", std::move(text)) {}
// Without this overload a literal would convert to bool rather than to std::string.
PropertyList::PropertyList(const char* text) : PropertyList("string", text) {}
PropertyList::PropertyList(int number) : PropertyList("integer", std::to_string(number)) {}
PropertyList::PropertyList(double number) : PropertyList("real", fmt::format("{}", number)) {}
// The tag itself carries the value; the empty text makes it a self-closing element.
PropertyList::PropertyList(bool flag) : PropertyList(flag ? "true" : "false", "") {}

PropertyList PropertyList::dictionary() {
    return {"dict", ""};
}

PropertyList PropertyList::array() {
    return {"array", ""};
}

// A key and its value are two neighbouring children. Keys are not compared, so a repeated one is
// written twice.
PropertyList& PropertyList::set(std::string key, PropertyList value) {
    return append({"key", std::move(key)}).append(std::move(value));
}

PropertyList& PropertyList::append(PropertyList value) {
    children_.push_back(std::move(value));
    return *this;
}

std::string PropertyList::toXml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(out, 0);
    return out + "</plist>\n";
}

void PropertyList::write(std::string& out, size_t depth) const {
    const std::string indent(depth, '\t');
    if (!children_.empty()) {
        out += fmt::format("{}<{}>\n", indent, tag_);
        for (const PropertyList& child : children_) {
            child.write(out, depth + 1);
        }
        out += fmt::format("{}</{}>\n", indent, tag_);
    } else if (text_.empty()) {
        // Empty dictionaries, arrays and strings also end up here.
        out += fmt::format("{}<{}/>\n", indent, tag_);
    } else {
        out += fmt::format("{0}<{1}>{2}</{1}>\n", indent, tag_, escapeXml(text_));
    }
}

}  // namespace bake
