/*
 * Parses XML with libxml2 into a tree of plain values, and writes such a tree back as text.
 * Parsing copies what it keeps, the elements and runs of text, out of the library's document,
 * which is freed on return. Attributes are written sorted by name, so their order in the source
 * makes no difference to the text.
 */
#include "tools/bake/core/Xml.h"

#include <libxml/parser.h>

#include <memory>

#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

XmlNode convert(const xmlNode& source, const std::string& fileName) {
    XmlNode node;
    node.where = {fileName, int(xmlGetLineNo(&source))};
    if (source.type != XML_ELEMENT_NODE) {
        node.text = toString(source.content);
        return node;
    }
    node.tag = toString(source.name);
    for (const xmlAttr* attribute = source.properties; attribute; attribute = attribute->next) {
        // libxml2 leaves the prefix in the name if its namespace is not declared, so "xlink:href"
        // is cut to "href" here. Without a colon, find gives npos, and npos + 1 is 0, which keeps
        // the whole name.
        const std::string name = toString(attribute->name);
        node.attributes[name.substr(name.find(':') + 1)] =
            attribute->children ? toString(attribute->children->content) : "";
    }
    for (const xmlNode* child = source.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE || child->type == XML_TEXT_NODE) {
            node.children.push_back(convert(*child, fileName));
        }
    }
    return node;
}

void write(const XmlNode& node, std::string& out) {
    if (node.tag.empty()) {
        out += escapeXml(node.text);
        return;
    }
    out += "<" + node.tag;
    for (const auto& [name, value] : node.attributes) {
        out += " " + name + "=\"" + escapeXml(value) + "\"";
    }
    out += ">";
    // No white space is added between the children, since it would become part of a text's
    // content.
    for (const XmlNode& child : node.children) {
        write(child, out);
    }
    out += "</" + node.tag + ">";
}

/// The parser goes on after an error; only the first one says what is really wrong.
struct FirstError {
    int line = 0;
    std::string message;

    static void note(void* parser, xmlError* error) {
        auto& first = *static_cast<FirstError*>(static_cast<xmlParserCtxt*>(parser)->_private);
        // Lesser errors, such as an undeclared prefix, do not make the parsing fail and must not
        // pass for its cause.
        if (first.message.empty() && error->level == XML_ERR_FATAL) {
            first = {error->line, trim(error->message)};
        }
    }
};

}  // namespace

std::string XmlNode::attribute(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

std::string XmlNode::toString() const {
    std::string out;
    write(*this, out);
    return out;
}

XmlNode parseXml(std::string_view text, const std::string& fileName) {
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
    FirstError error;
    // Has to be set before reading starts, since note finds its target through this field.
    parser->_private = &error;
    parser->sax->serror = FirstError::note;
    // NOCDATA turns CDATA sections into text nodes, which convert keeps; BIG_LINES lets line
    // numbers go beyond 65535.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), int(text.size()), nullptr, "UTF-8",
                          XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    if (!document) {
        throw BakeError({fileName, error.line}, "not well-formed XML: " + error.message);
    }
    return convert(*xmlDocGetRootElement(document.get()), fileName);
}

}  // namespace bake
